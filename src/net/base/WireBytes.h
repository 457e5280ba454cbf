#pragma once

#include "net/base/Wire.h"
#include "platform/ByteArray.h"

/// Sets fields from bytes. Throws `std::out_of_range` when the bytes run out.
class WireReader final : public Wire {
public:
    explicit WireReader(ByteArray& bytes) : bytes_(bytes) {}

    bool filling() const override { return true; }
    std::size_t count(std::size_t size, Count kind) override;

private:
    void carry(s8& value) override;
    void carry(s16& value) override;
    void carry(u16& value) override;
    void carry(s32& value) override;
    void carry(f32& value) override;
    void carry(Long& value) override;
    void carry(std::string& value) override;

    ByteArray& bytes_;
};

/// Appends fields to bytes. Throws `std::length_error` for a string or a list that its count cannot hold.
class WireWriter final : public Wire {
public:
    explicit WireWriter(ByteArray& bytes) : bytes_(bytes) {}

    bool filling() const override { return false; }
    std::size_t count(std::size_t size, Count kind) override;

private:
    void carry(s8& value) override;
    void carry(s16& value) override;
    void carry(u16& value) override;
    void carry(s32& value) override;
    void carry(f32& value) override;
    void carry(Long& value) override;
    void carry(std::string& value) override;

    ByteArray& bytes_;
};

template <class Message>
Message decodeBody(ByteArray& body) {
    Message message{};
    WireReader reader(body);
    message.wire(reader);
    return message;
}

template <class Message>
ByteArray encodeBody(Message message) {
    ByteArray body;
    WireWriter writer(body);
    message.wire(writer);
    return body;
}
