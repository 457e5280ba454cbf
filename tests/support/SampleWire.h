#pragma once

#include <random>

#include "net/base/Wire.h"

/// Fills any message or record with made-up values; the same seed gives the same values.
class SampleWire final : public Wire {
public:
    enum class Values {
        /// Small positive numbers, short words, and no empty list, so that every field of a layout is reached.
        Tame,
        /// What a broken or hostile server might send: extremes and numbers just past them, mark-up nested deep,
        /// entities, players' links, broken encodings, paths, addresses, empty texts, lists just past the screens'
        /// tables and, once in a message at most, a list of hundreds or thousands.
        Wild,
        /// Tame, with every number 1: the "yes" of every flag, such as a reward that waits to be collected.
        Ones,
        /// Tame, with numbers of a minute to an hour in milliseconds (as far as the type holds them): the times that
        /// start a screen's countdowns, and amounts of some size.
        Lasting,
        /// Tame, with one list long (`longList`, counted from 0 in the order that the message carries its lists) and
        /// every other list of one: a message's lists filled long one at a time, as a list that scrolls needs.
        Long,
    };
    /// The length of the long list.
    static constexpr std::size_t longListLength = 64;

    explicit SampleWire(Values values = Values::Tame, u32 seed = 1) : values_(values), random_(seed) {}

    template <class Message>
    Message sample() {
        Message message{};
        hugeListLeft_ = values_ == Values::Wild;
        listsCarried_ = 0;
        message.wire(*this);
        return message;
    }
    /// Which list the next samples make long, with `Values::Long`.
    void setLongList(int list) { longList_ = list; }
    /// How many lists the last sample carried, nested ones too.
    int listsCarried() const { return listsCarried_; }

    bool filling() const override { return true; }
    /// How many texts the wild values choose among.
    static std::size_t wildTextCount();
    std::size_t count(std::size_t size, Count kind) override;

private:
    void carry(s8& value) override;
    void carry(s16& value) override;
    void carry(u16& value) override;
    void carry(s32& value) override;
    void carry(f32& value) override;
    void carry(Long& value) override;
    void carry(std::string& value) override;

    template <class T>
    T number();
    template <class T>
    T oneOf(std::initializer_list<T> choices);

    Values values_;
    bool hugeListLeft_ = false;
    int longList_ = 0, listsCarried_ = 0;
    std::mt19937 random_;
};
