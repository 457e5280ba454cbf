#pragma once

#include "platform/Ref.h"

/// A strong reference that passes its holder's constness on to its object: through a const `Held` the object is
/// const, and a copy is made only from a writable one. A model keeps its records so, and a model read through its
/// const `getInstance()` hands out only records that cannot be written, down to the records inside them.
template <class T>
class Held {
public:
    Held() = default;
    Held(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Held(U* object) : ref_(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Held(const Ref<U>& object) : ref_(object) {}
    Held(Held& other) : ref_(other.ref_) {}
    Held(Held&& other) noexcept = default;
    Held& operator=(Held& other) {
        ref_ = other.ref_;
        return *this;
    }
    Held& operator=(Held&& other) noexcept = default;
    ~Held() = default;

    const T* get() const { return ref_.get(); }
    T* get() { return ref_.get(); }
    operator const T*() const { return ref_.get(); }
    operator T*() { return ref_.get(); }
    operator Ref<const T>() const { return Ref<const T>(ref_); }
    operator Ref<T>() { return ref_; }
    const T* operator->() const { return ref_.operator->(); }
    T* operator->() { return ref_.operator->(); }
    const T& operator*() const { return *ref_; }
    T& operator*() { return *ref_; }

private:
    Ref<T> ref_;
};
