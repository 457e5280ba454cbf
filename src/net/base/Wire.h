#pragma once

#include <string>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Ref.h"
#include "shell/Long.h"

/// Carries the fields of a message in one direction or the other, so that a layout is written down once:
///
///     void wire(Wire& io) { io(level, name, as<s8>(flag), rewards, each(items, &CommonItem::wireBag)); }
///
/// A field travels as its type says: s8, s16, u16, s32, f32, `std::string`, `Long`, a record (by value or as a `Ref`)
/// in its `wire` form, or a `std::vector` of any of these behind a u16 count. The helpers below say otherwise.
class Wire {
public:
    enum class Count { Unsigned, Signed };

    virtual ~Wire() = default;

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (carry(fields), ...);
    }

    /// True when the fields are being set, false when they are being written out and must stay as they are.
    virtual bool filling() const = 0;
    /// Carries the count of a list that now holds `size` elements, and answers how many follow.
    virtual std::size_t count(std::size_t size, Count kind) = 0;

    /// Carries a list, each element by `carryOne`. It grows with the bytes that are really there, whatever the count.
    template <class T, class CarryOne>
    void list(std::vector<T>& elements, Count kind, CarryOne carryOne) {
        const std::size_t size = count(elements.size(), kind);
        if (filling()) elements.clear();
        for (std::size_t i = 0; i < size; ++i) carryOne(filling() ? elements.emplace_back() : elements[i]);
    }

    /// The record behind a field. A shared one is made when it is missing, and always anew when filling.
    template <class T>
    T& record(T& field) {
        return field;
    }
    template <class T>
    T& record(Ref<T>& field) {
        if (filling() || !field) field = make<T>();
        return *field;
    }

protected:
    virtual void carry(s8& value) = 0;
    virtual void carry(s16& value) = 0;
    virtual void carry(u16& value) = 0;
    virtual void carry(s32& value) = 0;
    virtual void carry(f32& value) = 0;
    virtual void carry(Long& value) = 0;
    virtual void carry(std::string& value) = 0;

private:
    template <class T>
    void carry(std::vector<T>& elements) {
        list(elements, Count::Unsigned, [this](T& element) { carry(element); });
    }
    template <class T>
    void carry(T& field) {
        if constexpr (std::is_invocable_v<T&, Wire&>) {
            field(*this);
        } else {
            record(field).wire(*this);
        }
    }
};

/// A number that travels in another width than its field has.
template <class OnWire, class Field>
auto as(Field& field) {
    return [&field](Wire& io) {
        auto value = static_cast<OnWire>(field);
        io(value);
        if (io.filling()) field = static_cast<Field>(value);
    };
}

/// A record in one of its named forms.
template <class Field, class Record>
auto form(Field& field, void (Record::*wire)(Wire&)) {
    return [&field, wire](Wire& io) { (io.record(field).*wire)(io); };
}

/// A list of records in one of their named forms.
template <class Element, class Record>
auto each(std::vector<Element>& elements, void (Record::*wire)(Wire&), Wire::Count kind = Wire::Count::Unsigned) {
    return [&elements, wire, kind](Wire& io) { io.list(elements, kind, [&](Element& one) { io(form(one, wire)); }); };
}

/// A list behind an s16 count, where a negative count means none.
template <class Element>
auto signedList(std::vector<Element>& elements) {
    return [&elements](Wire& io) { io.list(elements, Wire::Count::Signed, [&](Element& one) { io(one); }); };
}
