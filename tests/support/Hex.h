#pragma once

#include <gtest/gtest.h>

#include "net/base/WireBytes.h"

/// Bytes written by hand: pairs of hexadecimal digits, and texts between single quotes, which stand for their own
/// bytes without a count. Blanks outside quotes mean nothing: "0002 'Al' FF".
ByteArray hexBytes(std::string_view listing);

/// Decodes a body written by hand, and fails the test when the layout leaves some of it unread.
template <class Message>
Message decodeHex(std::string_view listing) {
    ByteArray body = hexBytes(listing);
    auto message = decodeBody<Message>(body);
    EXPECT_EQ(body.bytesAvailable(), 0u) << "bytes left over";
    return message;
}
