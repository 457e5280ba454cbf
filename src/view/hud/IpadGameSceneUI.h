/*
 * Fills in the hooks of `GameSceneBase` for the tablet; `build` makes the two function lists, and
 * `isCurrent` and `dropOtherHint` then work on them.
 */
#pragma once

#include "view/hud/GameSceneBase.h"

class WebMainSceneDownButtonList;
class WebMainSceneUpButtonList;
class WebSmallMessagePackage;

/// The tablet's HUD.
class IpadGameSceneUI final : public GameSceneBase {
public:
    explicit IpadGameSceneUI(Sprite* container);
    ~IpadGameSceneUI() override;

    // Null until `build` has run, like the two below.
    Ref<WebMainSceneUpButtonList> mainUp;
    Ref<WebMainSceneDownButtonList> mainDown;
    Ref<WebSmallMessagePackage> smallMessage;

private:
    static const Look look;

    void build() override;
    bool isCurrent() const override;
    void placeQuestFlag() override;
    void questFlagToggled(bool shown) override;
    void addChannelButton(Button* button) override;
    void dropOtherHint();
};
