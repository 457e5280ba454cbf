/*
 * Carries events from whoever raises them to the listeners subscribed under the event's text. A
 * subscription fills a slot in that event's chain; dispatch orders the slots, walks a copy and
 * lets NResponder::call decide whether each listener runs. Events of display nodes come in through
 * a tap, which raises them on the bus with the node as target. One core holds all this state, and
 * its current and stopped fields serve the running dispatch, so a nested dispatch has to put
 * current back.
 */
#include "shell/NResponder.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/display/Node.h"
#include "shell/LogManager.h"

class NResponderCore final : public Object {
public:
    /// A place in an event's order. It keeps its place when its responder is replaced, and is emptied on removal.
    struct Slot {
        Ref<NResponder> responder;
        u64 number;  // in the order of registration
    };
    using Chain = std::vector<std::shared_ptr<Slot>>;

    /// Passes one kind of event of one node on to the bus.
    struct Tap : Object {
        std::string action;
        Weak<Node> node;
        void forward(Event& event) { NResponder::dispatchTo(node, BusEvent<Event*>{action}, &event); }
    };

    NResponderCore() {
        Loop::setAfterDestroying({forever, [this] { forgetEnded(); }});
    }

    /// Drops the responders whose owner or target has died, with whatever their listeners hold, which would
    /// otherwise wait for the next subscription to the same event.
    void forgetEnded() {
        for (auto& [action, chain] : chains)
            std::erase_if(chain, [](const auto& slot) { return !slot->responder || hasEnded(*slot->responder); });
    }

    void add(NResponder* responder) {
        Chain& chain = chains[responder->action_];
        std::erase_if(chain, [](const auto& slot) { return hasEnded(*slot->responder); });
        for (const auto& slot : chain) {
            if (slot->responder->target() == responder->target() &&
                *slot->responder->listener_.callback == *responder->listener_.callback) {
                // Only the responder changes: the slot keeps its number, while the new replies,
                // delay and order count from here on.
                slot->responder = responder;
                return;
            }
        }
        chain.push_back(std::make_shared<Slot>(Slot{responder, ++lastNumber}));
    }

    Chain select(const NResponder::Selection& wanted) const {
        Chain selected;
        if (wanted.action.empty() && !wanted.listener && !wanted.target && !wanted.owner) return selected;
        for (const auto& [action, chain] : chains) {
            if (!wanted.action.empty() && action != wanted.action) continue;
            std::ranges::copy_if(chain, std::back_inserter(selected), [&](const auto& slot) {
                const CallbackBase& callback = *slot->responder->listener_.callback;
                return !hasEnded(*slot->responder) && (!wanted.listener || callback == *wanted.listener) &&
                       (!wanted.target || slot->responder->target() == wanted.target) &&
                       (!wanted.owner || callback.isOwnedBy(wanted.owner));
            });
        }
        return selected;
    }

    void remove(const std::shared_ptr<Slot>& slot) {
        // Emptying the shared slot first tells a running dispatch, which walks its own copy of the
        // chain, to skip it. The local reference keeps the responder alive to the end, and a
        // second removal finds nothing to do.
        const Ref<NResponder> responder = std::exchange(slot->responder, nullptr);
        if (!responder) return;
        std::erase(chains[responder->action_], slot);
        if (!responder->isNative_) return;
        // One tap serves every subscription to its event on a node, so it goes only when the last
        // of them or the node has gone.
        std::erase_if(taps, [&](const auto& tap) {
            return !tap->node || select({tap->action, {}, tap->node}).empty();
        });
    }

    void dispatch(std::string_view action, NResponder::Values values, const Object* target) {
        const auto found = chains.find(action);
        if (found == chains.end()) return;
        stopped = false;
        Chain candidates = target ? select({action, {}, target}) : Chain{};
        std::ranges::sort(candidates, {}, &Slot::number);
        // Without a target the stored chain itself is sorted, so its exchanges carry over to the
        // next dispatch. With a target only the selection is sorted, each time starting from the
        // order of registration.
        sortByOrder(target ? candidates : found->second);
        // A copy, so that listeners may subscribe and remove while it is walked; one added now is
        // first called by a later dispatch.
        if (!target) candidates = found->second;

        // Puts the outer dispatch's responder back on every way out, also when a listener throws.
        struct Restore {
            Ref<NResponder>& current;
            Ref<NResponder> outer = current;
            ~Restore() { current = outer; }
        } restore{current};
        for (const auto& slot : candidates) {
            const Ref<NResponder> responder = current = slot->responder;
            if (!responder || responder->targeted_ != (target != nullptr) || !responder->call(values, true)) continue;
            // Only calls that took place count. The test for 1 comes before the decrement: with
            // replies of 2, the first call leaves 1 and the second removes, whereas the other
            // order would remove at the first. A listener that subscribed again during its call
            // has a new responder in the slot, which must stay.
            if (responder->replies == 1 && slot->responder == responder) remove(slot);
            if (responder->replies > 1) --responder->replies;
            // The flag stays set on return, so the dispatch around this one ends as well, unless a
            // further dispatch clears it first.
            if (stopped) return;
        }
    }

    std::map<std::string, Chain, std::less<>> chains;
    // The callback of the command added last for each event, by which removeCommand finds the
    // subscription.
    std::map<std::string, CallbackBase, std::less<>> commands;
    std::vector<Ref<Tap>> taps;
    Ref<NResponder> current;
    bool stopped = false;
    u64 lastNumber = 0;

private:
    static bool hasEnded(const NResponder& responder) {
        // The targeted_ flag tells a subscription whose target has died from one that never had a
        // target.
        return responder.listener_.callback->ownerDestroyed() || (responder.targeted_ && !responder.target_.address());
    }

    /// A selection sort on purpose: how its exchanges move listeners of equal order is part of the bus's behaviour.
    static void sortByOrder(Chain& chain) {
        for (auto place = chain.begin(); place != chain.end(); ++place) {
            // With orders 2, 2, 1 for A, B, C, the first exchange gives C, B, A; min_element then
            // picks the first of equals, so B stays ahead of A.
            std::iter_swap(place, std::ranges::min_element(place, chain.end(), {},
                                                           [](const auto& slot) { return slot->responder->order; }));
        }
    }
};

namespace {

NResponderCore& core() { return *singleton<NResponderCore>(); }

}  // namespace

NResponder::Listener NResponder::plainListener(Callback<> callback) {
    const auto invoke = [](const CallbackBase& stored, const void*) { static_cast<const Callback<>&>(stored)(); };
    // A null needs makes call accept any payload, which invoke then ignores.
    return {std::make_shared<Callback<>>(std::move(callback)), nullptr, invoke};
}

Ref<NResponder> NResponder::subscribe(std::string_view action, Listener listener, const ResponderOptions& options) {
    auto responder = make<NResponder>();
    responder->action_ = action;
    responder->listener_ = std::move(listener);
    responder->target_ = Lifeline(options.target);
    responder->targeted_ = options.target != nullptr;
    responder->replies = options.replies;
    responder->delay = options.delay;
    responder->order = options.order;
    // Comes last, since add files the responder by its action and compares its target and listener
    // with those already there.
    core().add(responder);
    return responder;
}

Ref<NResponder> NResponder::subscribeNative(Node* target, EventType type, Listener listener, ResponderOptions options) {
    if (!target) {
        logDebug("Target can`t be null to native NResponders.");
        return nullptr;
    }
    // The target keeps this subscription out of dispatches without one; the tap raises the event
    // with the same node.
    options.target = target;
    const auto responder = subscribe("native_" + std::to_string(int(type)), std::move(listener), options);
    responder->isNative_ = true;
    // A second tap for the same node and event would run the listeners twice for each event.
    if (std::ranges::none_of(
            core().taps, [&](const auto& tap) { return tap->node == target && tap->action == responder->action_; })) {
        const auto tap = core().taps.emplace_back(make<NResponderCore::Tap>());
        tap->action = responder->action_;
        tap->node = target;
        // The connection takes the order of the subscription that created the tap; later ones on
        // the same node and event are ordered among themselves by dispatch.
        target->on(type).connect(tap, &NResponderCore::Tap::forward, -int(options.order));
    }
    return responder;
}

Ref<NResponder> NResponder::rememberCommand(Ref<NResponder> responder) {
    core().commands[responder->action_] = *responder->listener_.callback;
    return responder;
}

bool NResponder::has(const Selection& selection) { return !core().select(selection).empty(); }

bool NResponder::remove(const Selection& selection) {
    // The selection is a list of its own, so removing slots from the chains does not disturb the
    // loop.
    const auto selected = core().select(selection);
    for (const auto& slot : selected) core().remove(slot);
    return !selected.empty();
}

bool NResponder::removeCommand(std::string_view action, const Object* target) {
    const auto command = core().commands.find(action);
    return command != core().commands.end() && remove({action, command->second, target});
}

void NResponder::raise(std::string_view action, Values values, const Object* target) {
    core().dispatch(action, values, target);
}
void NResponder::stopPropagate() { core().stopped = true; }
NResponder* NResponder::currentNResponder() { return core().current; }
std::string NResponder::currentAction() { return core().current ? core().current->action() : ""; }
const Object* NResponder::currentTarget() { return core().current ? core().current->target() : nullptr; }

bool NResponder::call(Values values, bool respectPause) {
    if (!*listener_.callback || (respectPause && paused)) return false;
    // The types must match exactly, because invoke casts the tuple without a check. Through
    // perform there is no type, so a listener that needs a payload is not called.
    if (listener_.needs && (!values.type || *values.type != *listener_.needs)) return false;
    // The delay is in seconds and the clock in milliseconds: with a delay of 0.5, a call 300 ms
    // after the last one is refused.
    if (lastCall_ && double(Clock::now() - *lastCall_) < delay * 1000) return false;
    listener_.invoke(*listener_.callback, values.tuple);
    // Taken after the listener returns, so the delay runs from its end, and a listener that throws
    // does not start it.
    lastCall_ = Clock::now();
    return true;
}
