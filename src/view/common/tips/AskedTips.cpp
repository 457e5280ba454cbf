/*
 * Matches a tooltip's request with the reply that brings its text, through one map keyed by the
 * reply's id. Both answer and pendingAt look entries up through live, which passes one on only
 * while its asker exists and is on the stage. An answered entry stays until the next ask under its
 * id overwrites it.
 */
#include "view/common/tips/AskedTips.h"

#include <map>

namespace {

struct Ask {
    Weak<const Node> asker;
    Point at;
    AskedTips::Buttons buttons;
};

std::map<int, Ask>& asks() {
    static std::map<int, Ask> pending;
    return pending;
}

const Ask* live(int reply) {
    const auto found = asks().find(reply);
    if (found == asks().end()) return nullptr;
    const Node* asker = found->second.asker.get();
    return asker && asker->onStage() ? &found->second : nullptr;
}

}  // namespace

void AskedTips::ask(int reply, const Node* asker, Point at, Buttons buttons) {
    asks()[reply] = {asker, at, std::move(buttons)};
}

bool AskedTips::answer(int reply, const std::string& markup, TipsOptions options) {
    const Ask* ask = live(reply);
    if (!ask) return false;
    options.left = ask->buttons.left;
    options.right = ask->buttons.right;
    TipsPanel::getInstance()->show(markup, ask->at, options);
    return true;
}

std::optional<Point> AskedTips::pendingAt(int reply) {
    const Ask* ask = live(reply);
    return ask ? std::optional(ask->at) : std::nullopt;
}
