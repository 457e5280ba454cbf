#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "platform/Ref.h"

/// The owner of callbacks that belong to static code and never end.
extern const Object* const forever;

/// What every `Callback` has, whatever its signature: an owner and an identity.
class CallbackBase {
public:
    /// True when it is set and its owner is alive.
    explicit operator bool() const { return owner() != nullptr; }
    const Object* owner() const { return owner_.object(); }
    bool isOwnedBy(const Object* owner) const { return owner_.address() == owner; }
    bool ownerDestroyed() const { return isOwnedBy(nullptr); }

    /// Equal for the same method or function of the same owner. A lambda equals only copies of its callback.
    bool operator==(const CallbackBase& other) const {
        return isOwnedBy(other.owner_.address()) && code_ == other.code_;
    }

protected:
    template <class Code>
    void identify(const Object* owner, Code code) {
        static_assert(sizeof code <= sizeof code_);
        owner_ = Lifeline(owner);
        std::memcpy(code_.data(), &code, sizeof code);
    }

    std::shared_ptr<void> function_;

private:
    Lifeline owner_;
    std::array<std::size_t, 2> code_{};
};

template <class Signature = void()>
class Callback;

/// A function that names its owner and ends with it: `{this, &Screen::close}`, `{this, [this] { ... }}` or
/// `{forever, &staticFunction}`. The function may take all of the arguments or none. Calling a callback that is unset
/// or has ended does nothing. Capture `this` plainly, never as a `Ref`: that would keep the owner alive.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>) &&
        (!std::is_member_function_pointer_v<Function>)Callback(const Object* owner, Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            store(function);
        } else {
            store([function](Args...) mutable { return function(); });
        }
        if constexpr (std::is_pointer_v<Function>) {
            identify(owner, function);
        } else {
            identify(owner, function_.get());
        }
    }

    template <class Owner, class Method, class Class>
    requires std::is_invocable_v<Method Class::*, Class*, Args...> || std::is_invocable_v<Method Class::*, Class*>
    Callback(const Owner& owner, Method Class::*method) {
        auto* object = &*owner;
        store([self = static_cast<Class*>(object), method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
                return (self->*method)(std::forward<Args>(args)...);
            } else {
                return (self->*method)();
            }
        });
        identify(object, method);
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<void> running = function_;  // the call may replace this very callback
        return (*static_cast<Stored*>(running.get()))(std::forward<Args>(args)...);
    }

private:
    using Stored = std::function<Result(Args...)>;
    void store(Stored function) { function_ = std::make_shared<Stored>(std::move(function)); }
};
