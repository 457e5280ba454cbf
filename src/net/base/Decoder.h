#pragma once

#include "net/MessageType.h"
#include "net/base/AbstractMessageReceiver.h"
#include "net/base/WireBytes.h"

/// Declares the decoder of a family as the list of its messages, which are structs of `gc` named after their ids.
///
/// - `make<Decoder::Bound<Handler>>()` is the receiver that decodes each body whole and hands it to the static
///   function of the same name in `Handler`; a message without its function does not compile.
/// - `gc::idOf(message)` is a message's id.
/// - `Decoder::forEachMessage(visit)` calls `visit(message)` with a default value of each message.
#define GC_DECODER(Decoder, ...)                                                   \
    namespace gc {                                                                 \
    GC_FOR_EACH(GC_DECLARE_ID, __VA_ARGS__)                                        \
    }                                                                              \
    struct Decoder {                                                               \
        template <class Visit>                                                     \
        static void forEachMessage(Visit visit) {                                  \
            GC_FOR_EACH(GC_VISIT, __VA_ARGS__)                                     \
        }                                                                          \
        template <class Handler>                                                   \
        class Bound final : public DecoderBase {                                   \
            void collectObservers() override { GC_FOR_EACH(GC_BIND, __VA_ARGS__) } \
        };                                                                         \
    }

class DecoderBase : public AbstractMessageReceiver {
protected:
    template <class Message>
    void bind(int id, void (*handle)(const Message&)) {
        registerObserver(id, {this, [handle](ByteArray& body) { handle(decodeBody<Message>(body)); }});
    }
};

/// The base of a message whose body is empty.
struct EmptyBody {
    void wire(Wire&) {}
};

#define GC_DECLARE_ID(Name) \
    constexpr int idOf(const Name&) { return MessageType::Name; }
#define GC_VISIT(Name) visit(gc::Name{});
#define GC_BIND(Name) bind<gc::Name>(MessageType::Name, &Handler::Name);

// Applies a macro to each of up to 64 arguments; the preprocessor has to be made to rescan once for each.
#define GC_FOR_EACH(apply, ...) GC_RESCAN64(GC_APPLY_NEXT(apply, __VA_ARGS__))
#define GC_APPLY_NEXT(apply, first, ...) apply(first) __VA_OPT__(GC_APPLY_LATER GC_PARENTHESES(apply, __VA_ARGS__))
#define GC_APPLY_LATER() GC_APPLY_NEXT
#define GC_PARENTHESES ()
#define GC_RESCAN64(...) GC_RESCAN16(GC_RESCAN16(GC_RESCAN16(GC_RESCAN16(__VA_ARGS__))))
#define GC_RESCAN16(...) GC_RESCAN4(GC_RESCAN4(GC_RESCAN4(GC_RESCAN4(__VA_ARGS__))))
#define GC_RESCAN4(...) GC_RESCAN(GC_RESCAN(GC_RESCAN(GC_RESCAN(__VA_ARGS__))))
#define GC_RESCAN(...) __VA_ARGS__
