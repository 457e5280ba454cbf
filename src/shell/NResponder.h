#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>

#include "platform/Callback.h"
#include "platform/Numbers.h"

class Node;
struct Event;
enum class EventType;

/// The name of a bus event and the types that it carries. The texts are protocol: tutorial steps name them.
template <class... Payload>
struct BusEvent {
    std::string_view text;
};

struct ResponderOptions {
    unsigned replies = 0;  // calls until it is removed; 0 is unlimited
    double delay = 0;      // the least seconds between two calls
    unsigned order = 0;    // lower is called first
    const Object* target = nullptr;
};

/// One subscription to the event bus, and in its static members the bus itself. A subscription ends with its owner.
///
///     NResponder::add(ApplicationCMD::COMPANY_INFO, this, &CompanyPanel::redraw);
///     NResponder::dispatch(ApplicationCMD::CD_ITEM_COUNT_OVER, CDType::EQUIP_UPGRADE);
///
/// A listener takes the whole payload or none of it. `BusEvent<>{text}` raises or awaits an event by its text alone;
/// such a raise passes by the listeners that need a payload.
class NResponder final : public Object {
public:
    /// Replaces a subscription of the same listener to the same event and target, and takes its place in the order.
    template <class... Payload, class Owner, class Function>
    static Ref<NResponder> add(BusEvent<Payload...> event, const Owner& owner, Function function,
                               const ResponderOptions& options = {}) {
        return subscribe(event.text, listenerOf<Payload...>(owner, function), options);
    }
    /// Subscribes to an event of the display tree on one node.
    template <class Owner, class Function>
    static Ref<NResponder> addNative(Node* target, EventType type, const Owner& owner, Function function,
                                     const ResponderOptions& options = {}) {
        return subscribeNative(target, type, listenerOf<Event*>(owner, function), options);
    }
    /// Runs `Command().execute(payload...)` at each dispatch.
    template <class Command, class... Payload>
    static Ref<NResponder> addCommand(BusEvent<Payload...> event, const ResponderOptions& options = {}) {
        return rememberCommand(add(
            event, forever, [](const Payload&... payload) { Command().execute(payload...); }, options));
    }

    /// Each field that is set narrows the selection; with none set, nothing is selected.
    struct Selection {
        std::string_view action;
        std::optional<CallbackBase> listener;
        const Object* target = nullptr;
        const Object* owner = nullptr;
    };
    static bool has(const Selection& selection);
    static bool remove(const Selection& selection);
    template <class... Payload, class Owner, class Function>
    static bool remove(BusEvent<Payload...> event, const Owner& owner, Function function) {
        return remove({event.text, *listenerOf<Payload...>(owner, function).callback});
    }
    /// Removes the command that was added last for the event.
    static bool removeCommand(std::string_view action, const Object* target = nullptr);

    /// Calls the listeners that have no target. A failure in one ends the dispatch and reaches the caller.
    template <class... Payload>
    static void dispatch(BusEvent<Payload...> event, const std::type_identity_t<Payload>&... payload) {
        dispatchTo(nullptr, event, payload...);
    }
    template <class... Payload>
    static void dispatchTo(const Object* target, BusEvent<Payload...> event,
                           const std::type_identity_t<Payload>&... payload) {
        const std::tuple<const Payload&...> values(payload...);
        raise(event.text, {&typeid(BusEvent<Payload...>), &values}, target);
    }

    /// Ends the running dispatch, and any around it, after the present listener.
    static void stopPropagate();
    // These have a value only while a dispatch runs.
    static NResponder* currentNResponder();
    static std::string currentAction();
    static const Object* currentTarget();

    /// Calls the listener without a payload, unless its delay holds it back.
    bool perform(bool respectPause = false) { return call({}, respectPause); }
    const std::string& action() const { return action_; }
    const Object* target() const { return target_.object(); }
    bool isNative() const { return isNative_; }

    unsigned replies = 0, order = 0;
    double delay = 0;
    bool paused = false;

private:
    friend class NResponderCore;

    struct Values {
        const std::type_info* type = nullptr;
        const void* tuple = nullptr;
    };
    struct Listener {
        std::shared_ptr<const CallbackBase> callback;
        const std::type_info* needs;  // null when it takes no payload
        void (*invoke)(const CallbackBase& callback, const void* tuple);
    };

    template <class... Payload, class Owner, class Function>
    static Listener listenerOf(const Owner& owner, Function function) {
        if constexpr (std::is_constructible_v<Callback<>, const Owner&, Function>) {
            return plainListener({owner, function});
        } else {
            using Typed = Callback<void(const Payload&...)>;
            const auto invoke = [](const CallbackBase& callback, const void* tuple) {
                std::apply(static_cast<const Typed&>(callback),
                           *static_cast<const std::tuple<const Payload&...>*>(tuple));
            };
            return {std::make_shared<Typed>(owner, function), &typeid(BusEvent<Payload...>), invoke};
        }
    }
    static Listener plainListener(Callback<> callback);
    static Ref<NResponder> subscribe(std::string_view action, Listener listener, const ResponderOptions& options);
    static Ref<NResponder> subscribeNative(Node* target, EventType type, Listener listener, ResponderOptions options);
    static Ref<NResponder> rememberCommand(Ref<NResponder> responder);
    static void raise(std::string_view action, Values values, const Object* target);
    bool call(Values values, bool respectPause);

    std::string action_;
    Listener listener_;
    Lifeline target_;
    bool targeted_ = false, isNative_ = false;
    std::optional<s64> lastCall_;
};
