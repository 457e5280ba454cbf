/*
 * Runs sample bodies of the known messages through the real decoders and checks which ids are
 * covered, that a truncated body is refused, and that a whole one arrives intact. The fixture
 * binds each decoder to Recorder and gathers their observers into one map by id. A test then calls
 * receive(), which clears the shared record, runs the observer for that id, and leaves the handled
 * messages, encoded again, to be compared with the bytes that went in.
 */
#include "net/message/s2c/AllDecoders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/SampleWire.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A handler for every family, which notes each message that reaches it as its id and its bytes.
struct Recorder {
    // Static because the handlers are static functions; receive() empties it, so it holds the
    // outcome of one call.
    static inline std::vector<std::pair<int, ByteArray>> handled;

// Encoding the message again turns a lost or altered field into different bytes, so no message
// type needs a comparison of its own.
#define MESSAGE_ID(name, value)                           \
    template <class Message>                              \
    static void name(const Message& message) {            \
        handled.emplace_back(value, encodeBody(message)); \
    }
#include "net/MessageIds.def"
#undef MESSAGE_ID
};

class EveryMessage : public testing::Test {
protected:
    EveryMessage() {
        AllDecoders::forEachDecoder(
            [this]<class Decoder>(Decoder) { add(make<typename Decoder::template Bound<Recorder>>()); });
    }

    /// A body of each message, by id.
    static std::map<int, ByteArray> bodies(SampleWire values) {
        std::map<int, ByteArray> made;
        AllDecoders::forEachMessage([&]<class Message>(const Message& message) {
            made[gc::idOf(message)] = encodeBody(values.sample<Message>());
        });
        return made;
    }

    // The body is taken by value, so reading it cannot disturb the caller's sample. An id without
    // a decoder makes at() throw.
    void receive(int id, ByteArray body) {
        Recorder::handled.clear();
        observers.at(id)(body);
    }

    std::map<int, AbstractMessageReceiver::Observer> observers;

private:
    void add(AbstractMessageReceiver* decoder) {
        decoders_.emplace_back(decoder);
        // insert() refuses an id that is already present, which exposes two decoders claiming the
        // same message.
        for (const auto& entry : decoder->getObservers())
            EXPECT_TRUE(observers.insert(entry).second) << entry.first << " has two decoders";
    }

    // Keeps the decoders alive for as long as the fixture.
    std::vector<Ref<AbstractMessageReceiver>> decoders_;
};

}  // namespace

TEST_F(EveryMessage, ThatTheClientReadsHasOneDecoder) {
    constexpr int familySpan = 200;
    // Ids are grouped by division: 1000 to 1199 all give 5. Naming one message of a family
    // therefore excludes the whole family.
    const std::set<int> neverRead = {
        MessageType::GC_MAIL_LIST / familySpan, MessageType::GC_WALLOW_OPEN_PANEL / familySpan,
        MessageType::CG_SHOW_ITEM / familySpan, MessageType::GC_SUMMIT_PK_TEAM_PANAL / familySpan};
    for (int id = 0; id <= std::numeric_limits<s16>::max(); ++id) {
        const std::string_view name = MessageType::nameOf(id);
        // The answer to an account query has an id, but no known layout and no handler.
        const bool isRead = !neverRead.contains(id / familySpan) && id != MessageType::GC_PLAYER_QUERY_ACCOUNT;
        // The check runs both ways: a readable message without a decoder fails, and so does a
        // decoder for an id that should have none.
        EXPECT_EQ(observers.contains(id), name.starts_with("GC_") && isRead) << name;
    }
}

TEST_F(EveryMessage, CutShortNeverReachesItsHandler) {
    for (const auto& [id, body] : bodies(SampleWire())) {
        for (std::size_t size = 0; size < body.size(); ++size) {
            SCOPED_TRACE(fmt::format("{} cut to {} bytes", MessageType::nameOf(id), size));
            // Sizes stop one short of the whole body, so a message with an empty body has no cuts.
            // ASSERT ends the test at the first failure.
            ASSERT_THROW(receive(id, ByteArray(body.bytes().first(size))), std::out_of_range);
            ASSERT_THAT(Recorder::handled, IsEmpty());
        }
    }
}

TEST_F(EveryMessage, ReachesItsHandlerWholeWhateverBytesFollow) {
    using enum SampleWire::Values;
    for (const SampleWire& values : {SampleWire(Tame), SampleWire(Wild, 1), SampleWire(Wild, 2)}) {
        for (const auto& [id, body] : bodies(values)) {
            for (const std::string_view extra : {"", "\xFF\xFF and more"}) {
                ByteArray longer = body;
                longer.writeBytes(ByteArray(extra).bytes());
                receive(id, longer);
                // The bytes appended after the body must be ignored: the message encodes to the
                // original body, not to the longer one.
                EXPECT_THAT(Recorder::handled, ElementsAre(std::pair(id, body))) << MessageType::nameOf(id);
            }
        }
    }
}
