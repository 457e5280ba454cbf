/*
 * Calls the senders of client messages and compares the bytes that go out with bytes written by
 * hand. The first test reads a real loopback socket and so sees the whole stream with its headers.
 * The others take what the fixture recorded with `sent()` and compare it with `frames()`, a list
 * of message numbers and bodies. A message that cannot be framed must leave a line in the log and
 * no bytes.
 */
#include "net/message/c2s/ChatCGMessage.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/c2s/DiamondCGMessage.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "net/message/c2s/SilveroreCGMessage.h"
#include "support/Connection.h"

using Senders = Connected;

TEST_F(Senders, TheHeaderCountsItselfAndEverythingIsBigEndian) {
    LoopbackServer peer;
    Ref<TcpSocket> socket;
    ByteArray stream;
    // The accepted socket is held in `socket`, so that it outlives this callback and can go on
    // receiving.
    peer.accepted.connect(&peer, [&](TcpSocket* accepted) {
        socket = accepted;
        socket->received.connect(&peer, [&](std::span<const u8> bytes) { stream.writeBytes(bytes); });
    });
    connection->connect("127.0.0.1", peer.port());
    // The connection must be made before the first message is sent.
    Platform::settle();

    PlayerCGMessage::CG_PLAYER_ENTER(Long(7));
    PlayerCGMessage::CG_ENTER_SCENE();
    Platform::settle();
    // The length covers the header's own four bytes: 4 + 8 for the `Long` gives 000C, and a
    // message without a body has 0004. 03F4 is message 1012.
    EXPECT_EQ(stream, hexBytes("00 0C 03 F4 00 00 00 00 00 00 00 07  00 04 03 F6"));
}

TEST_F(Senders, NumbersTravelInTheWidthOfTheirMessage) {
    // Sent in 16 bits below, 0x12345 keeps its low half, 2345.
    int tooWide = 0x12345;
    HumanCGMessage::CG_KILL_CD_TIME(2, 1);
    HumanCGMessage::CG_ADD_CD(2, 1);
    DistrictCGMessage::CG_CLICK_DISTRICT_FUNC(3, 2, 16, 7);
    SilveroreCGMessage::CG_SHOW_SILVERORE_DLG(1, 2, 5);
    EscortCGMessage::CG_ESCORT_CALL_MESSENGER(tooWide);
    CompanyCGMessage::CG_BRANCH_UPGRADE_ONE_KEY_INFO(Long(9, 7), 1, 0);
    DiamondCGMessage::CG_SWAP_DIAMOND(6, -1, Long(8), 5, 1);
    // The same arguments 2 and 1 take four bytes each in 1808 and two each in 1809, so a width
    // belongs to the message and not to the value.
    EXPECT_EQ(sent(), frames({{1808, "00000002 00000001"},
                              {1809, "0002 0001"},
                              {5005, "00000003 00000002 00000010 0007"},
                              {6203, "00000001 0002 0005"},
                              {5406, "2345"},
                              {2020, "00000009 00000007 00000001 00000000"},
                              {8403, "0006 FFFF 0000000000000008 0005 0001"}}));
}

TEST_F(Senders, StringsCountTheirBytesAndListsTheirElements) {
    PlayerCGMessage::CG_CREATE_ROLE("ab", 101, 1);
    ChatCGMessage::CG_CHAT_MSG(1, "Al", Long(), "", Long(), "你好", 0);
    ItemCGMessage::CG_LEVEL_UP_EQUIP("u", 0);
    HuntCGMessage::CG_SELL_HUNT_ITEM({5, 2});
    CommonCGMessage::CG_SET_CONSUME_CONFIRM({{3, 1}, {4, 0}});
    CommonCGMessage::CG_SET_CONSUME_CONFIRM({});
    // The count before a string is of UTF-8 bytes: the two Chinese characters give 0006. The count
    // before the pairs is of pairs, so two pairs give 0002 before four numbers.
    EXPECT_EQ(sent(), frames({{1010, "0002 'ab' 00000065 00000001"},
                              {2601, "00000001 0002 'Al' 0000000000000000 0000 0000000000000000 0006 E4BDA0E5A5BD 00"},
                              {2220, "0001 'u' 00"},
                              {4008, "0002 0005 0002"},
                              {1405, "0002 00000003 00000001 00000004 00000000"},
                              {1405, "0000"}}));
}

TEST_F(Senders, AMessageTooLongForACountOrForItsFrameIsLoggedAndNotSentAtAll) {
    PrizeCGMessage::CG_PRIZE_ACTIVATIONCODE(std::string(65536, 'x'));
    HuntCGMessage::CG_SELL_HUNT_ITEM(std::vector<s16>(65536));
    // This length still fits its 16-bit count, but the frame would be 4 + 2 + 65530 = 65536 bytes,
    // one more than its length field holds.
    PrizeCGMessage::CG_PRIZE_ACTIVATIONCODE(std::string(65530, 'x'));
    EXPECT_THAT(log, testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("Not sent: CG_"))));

    // The longest that fits: 4 + 2 + 65529 = 65535.
    const std::string longest(65529, 'x');
    PrizeCGMessage::CG_PRIZE_ACTIVATIONCODE(longest);
    EXPECT_TRUE(sent() == frames({{3601, "FFF9 '" + longest + "'"}}));
}
