#pragma once

#include <vector>

#include "standin/StandInServer.h"

/// The sample data and the answers of one feature. Each server makes one of every registered script, before any client
/// is connected: `build` adds the answers, and texts are chosen (`server.text`) only once a client is there.
///
///     class BagScript final : public Script {
///     public:
///         using Script::Script;
///
///     private:
///         void build() override { server.on(MessageType::CG_SELL_ITEM, {this, &BagScript::sell}); }
///         void sell(Request& request);
///     };
///     const Script::Registration<BagScript> registration;
class Script : public Object {
public:
    using Kind = Ref<Script> (*)(StandInServer&);

    template <class T>
    struct Registration {
        Registration() {
            kinds().push_back([](StandInServer& server) -> Ref<Script> { return make<T>(server); });
        }
    };

    explicit Script(StandInServer& server) : server(server) {}
    static std::vector<Kind>& kinds();

protected:
    StandInServer& server;
};
