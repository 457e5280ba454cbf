#pragma once

#include "platform/Signal.h"

/// A value that announces every write, even of an equal value, unless it is told to announce only real changes.
template <class T>
class Observable {
public:
    enum class Announce { EveryWrite, ChangesOnly };

    Observable() = default;
    explicit Observable(Announce announce) : announce_(announce) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    void set(T value) {
        if (announce_ == Announce::ChangesOnly && value == value_) return;
        value_ = std::move(value);
        changed.emit(value_);
    }

    Signal<const T&> changed;

private:
    T value_{};
    Announce announce_ = Announce::EveryWrite;
};

namespace BindingUtils {

/// Calls the setter with the value now and after every write, for as long as the setter's owner lives.
template <class T>
void bindSetter(const typename Signal<const T&>::Listener& setter, const Observable<T>& source) {
    setter(source.get());
    source.changed.connect(setter);
}

}  // namespace BindingUtils
