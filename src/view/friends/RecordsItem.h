#pragma once

#include <string>

#include "net/message/data/FlowerData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/contracts/ScreenKeys.h"

class TextField;

/// A gift of flowers received: the giver's name, a link to the player menu, what was given and when.
class RecordsItem final : public Sprite, public IComponentTouch {
public:
    struct Look {
        double width;
        int textSize;
        double timeWidth;
        bool timeBelow;     // the tablet's narrow list writes the time under the gift
        bool turnsItsPage;  // a swipe that starts on the record turns the page that it lies on
    };
    static const Look& look();

    /// `holder` is the window that the player-inspection window returns to.
    explicit RecordsItem(PanelType holder) : holder_(holder) {}

    void setData(const FlowersLogInfoData& gift);
    /// What a tap on the giver's name does.
    void openGiver(const std::string& link);
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look().turnsItsPage; }

private:
    void build() override;

    const PanelType holder_;
    Ref<TextField> gift_, time_;
    std::string giverName_;  // whole, however it shows
};
