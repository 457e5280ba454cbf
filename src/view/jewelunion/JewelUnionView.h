#pragma once

#include <array>

#include "net/message/s2c/JewelryallanceGCMessage.h"
#include "platform/display/Sprite.h"
#include "view/jewelunion/FloorContiner.h"
#include "view/jewelunion/GuanQiaContiner.h"

class Button;
class ButtonWithTips;
class CheckBox;
class DropDownMenu;
class Scroller;
class TextField;

/// What the jewel alliance shows on both trees: the stage bar, the floor tower, and beside them either the floor's
/// information with the auto-sell choice or the log of the newest fights since the screen was last opened. The server
/// sends every state of its buttons; the screen sends the player's four commands, and while automatic fighting goes on
/// and the screen is shown, one more fight for each record that says it goes on.
class JewelUnionView final : public Sprite {
public:
    static constexpr int infoRows = 4;  // location, NPC, bag, stones; the rewards follow
    /// The blocks that the log keeps, the newest; the older ones are dropped as new ones come.
    static constexpr std::size_t recordsKept = 30;

    struct Look {
        const char *box, *gate;
        Rect boxPlace;
        Point gateAt;
        Point tower;
        const FloorContiner::Look* floors;
        Point stages;
        const GuanQiaContiner::Look* stageBar;
        Rect stageName;
        std::array<Rect, infoRows + 1> captions;  // one a line, the last of the rewards; or the block in the first
        const char* captionBlock;                 // one text of all the captions; none writes them a line each
        std::array<int, infoRows + 1> captionTexts;
        std::array<Rect, infoRows> values;
        Rect rewards;
        Rect status;
        Rect log;
        double logTextWidth;
        Rect bagLine, allPassed;
        Point autoSell, sellMenu;
        Rect challenging;
        double buttonsY, centreX, fightX, refreshX;
        int textSize, titleSize, blockSize;
        const char* fightSkin;  // of Start, Auto-challenge and Next Stage, which share one place
        int fightSize;          // of their labels; 0 for the tree's usual size
        int stageTipWidth;
        std::string (*practiceLine)(int practice);  // the last line of the rewards; empty for none
        bool onFace;  // the screen counts as shown while its face is the current one, else while its window is open
    };

    explicit JewelUnionView(const Look& look) : look_(look) {}
    JewelUnionView(Look&&) = delete;

    void showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor);
    void showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record);

    int sellJewelType() const { return sellJewelType_; }
    bool showsInformation() const { return currentShowIsFloorMessage_; }
    const std::vector<std::string>& battleRecords() const { return battleRecordsArray_; }

    Ref<Button> start, autoFight;
    Ref<ButtonWithTips> next, refresh;
    Ref<CheckBox> autoSellBox;
    Ref<DropDownMenu> sellMenu;
    Ref<TextField> status, challenging, allPassed, logText, bagCount, stageName;
    Ref<FloorContiner> floors;
    Ref<GuanQiaContiner> stageBar;

private:
    void build() override;
    void besideBlock(const TextField& block);
    void showFloorMsgInfo();
    void showRecordsPanel();
    void showGuanQiaInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor);
    void showBtnsState(int fight, int refreshState);
    void clickCheckBoxHandler();
    void changeMenuHandler(int index);
    bool screenShown() const;

    const Look& look_;
    std::vector<JewelryAllanceCrossingInfoData> guanQiaArray_;
    std::vector<JewelryAllanceMapInfoData> floorArray_;
    int sellJewelType_ = 0;
    bool currentShowIsFloorMessage_ = true;
    std::vector<std::string> battleRecordsArray_;
    Ref<Sprite> infoSprite_, recordsSprite_;
    std::array<Ref<TextField>, infoRows> values_;
    Ref<TextField> rewards_;
    Ref<Scroller> log_;
};
