#pragma once

#include "platform/display/Sprite.h"
#include "view/common/tutorial/Side.h"

class GuidePen;
class TextField;

/// A hint in the look of the phone's tutorial, outside any guide. The next tap anywhere takes it down.
class MainSceneGuideBubble final : public Sprite {
public:
    static MainSceneGuideBubble* instance() { return singleton<MainSceneGuideBubble>(); }
    MainSceneGuideBubble();

    /// The target lies somewhere inside the container.
    void show(Sprite* container, const Node* target, Side side, std::string_view markup);
    void hide();

private:
    void build() override;

    Ref<Node> background_;
    Ref<TextField> text_;
    Ref<GuidePen> pen_;
};
