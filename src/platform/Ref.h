#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

template <class T>
class Ref;

/// The base of everything that is shared or that owns callbacks. Made with `make<T>()` and held by `Ref<T>`; when
/// the last `Ref` goes, the object is destroyed after the current event. An object may also be a static, a local or a
/// plain member, as long as no `Ref` outlives it. A copy is a new object: nothing that held the source holds it.
class Object {
public:
    Object() { ++live_; }
    Object(const Object&) : Object() {}
    // The count and the holders belong to each object itself, so an assignment copies nothing of them, itself included.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    /// Destroys the objects that nothing holds any more. The loop calls it between events.
    static void collect();
    static int liveCount() { return live_; }

protected:
    /// Called by `make` once the whole object is constructed, so that overrides are reached.
    virtual void build() {}

private:
    template <class T>
    friend class Ref;
    friend class Lifeline;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void retain() const { ++holders_; }
    void release() const {
        if (--holders_ == 0) doom();
    }
    void doom() const;

    static inline int live_ = 0;
    mutable int holders_ = 1;  // whoever constructs it holds it
    mutable bool doomed_ = false;
    mutable std::shared_ptr<const Object*> watched_;
};

[[noreturn]] void throwEmptyRef();

/// A strong reference. `T` may be incomplete where the `Ref` is only stored, and may be an interface that an `Object`
/// implements (see `cast`). Converts to and from a plain pointer: functions that do not keep an object take `T*`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : Ref(object, objectOf(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) object_->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    operator T*() const { return pointer_; }
    T* operator->() const {
        if (!pointer_) throwEmptyRef();
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    Ref(T* pointer, const Object* object) : pointer_(object ? pointer : nullptr), object_(object) {
        if (object_) object_->retain();
    }
    template <class U>
    static const Object* objectOf(U* pointer) {
        if constexpr (std::is_convertible_v<U*, const Object*>) {
            return pointer;
        } else {
            return dynamic_cast<const Object*>(pointer);
        }
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// Counts the live objects that `make` has built, by class, once it is started: a round that leaves objects behind
/// can then tell which.
class Census {
public:
    static void start() { taking_ = true; }
    /// The classes' names and their counts.
    static std::map<std::string, int> count();

private:
    friend class Object;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    static void note(const Object* object, const std::type_info& type);
    static void forget(const Object* object);

    static inline bool taking_ = false;
};

/// Constructs a `T`, runs its build hook and returns the first reference to it.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    if (Census::taking_) Census::note(made, typeid(T));
    Ref<T> ref(made);
    Object* object = made;
    object->release();
    object->build();
    return ref;
}

/// The same object as a `T` (a subclass or an interface), or an empty `Ref` when it is none.
template <class T, class U>
Ref<T> cast(U* object) {
    return dynamic_cast<T*>(object);
}
template <class T, class U>
Ref<T> cast(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

/// Watches an object without holding it.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* object);

    /// The object while something still holds it, else null.
    const Object* object() const { return address() && address()->holders_ > 0 ? address() : nullptr; }
    /// The object until it is destroyed, which is a little later.
    const Object* address() const { return watched_ ? *watched_ : nullptr; }

private:
    std::shared_ptr<const Object*> watched_;
};

/// A reference that does not hold its object and reads as empty once the last `Ref` has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* object) : pointer_(object), lifeline_(Ref<T>::objectOf(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : pointer_(ref.pointer_), lifeline_(ref.object_) {}

    Ref<T> lock() const { return Ref<T>(pointer_, lifeline_.object()); }
    T* get() const { return lifeline_.object() ? pointer_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!lifeline_.object()) throwEmptyRef();
        return pointer_;
    }

private:
    T* pointer_ = nullptr;
    Lifeline lifeline_;
};

/// The one instance of a singleton, made on first use and never destroyed: `getInstance()` returns this.
template <class T>
T* singleton() {
    static const auto* const instance = new Ref<T>(make<T>());
    return instance->get();
}
