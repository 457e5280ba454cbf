#pragma once

#include <optional>

#include "components/MoneyItem.h"
#include "view/contracts/IGameSceneUI.h"

class Button;
class ButtonWithPopNum;
class ButtonWithTips;
class CompanyImage;
class GameLoader;
class PopEffect;
class SecretaryImageItem;
class VipButton;

/// What the HUDs of both trees share: the player's status, the chief secretary, and the shop, ranking and settings
/// buttons. A HUD is no node: it puts its parts into the home face, each above the one before.
class GameSceneBase : public Object, public IGameSceneUI {
public:
    ~GameSceneBase() override;

    Ref<SecretaryImageItem> secretaryBodyImage;
    Ref<VipButton> vipButton;
    Ref<ButtonWithPopNum> packBadge;  // on the VIP button, where the tree shows it
    Ref<ButtonWithTips> shopBtn;
    Ref<MoneyItem> moneyItem, diamondItem;

protected:
    struct Piece {
        const char* skin;
        Point place;
    };
    /// Places are on the design canvas.
    struct Look {
        Piece strip, vip, shop, rank, settings, addPower;
        double addPowerHitFactor;
        Point head;
        double headScale;
        std::string (*headPath)(int imageId);
        Rect name, level;
        int textSize;
        Color levelColor;              // the name is white
        std::optional<Color> outline;  // of the name and the level
        MoneyLook amounts;
        Point power, gold, diamonds;
        const char* questFlag;
        bool everyChannelIcon = false;   // else only the channels' icons that the tablet shows
        bool packsWaitForVip = false;    // the mall opens on its packs only while VIP is shown
        std::optional<Point> packBadge;  // the count of the mall's packs on the VIP button, from its corner
    };
    /// The secretary's picture lies in a frame of this size.
    static constexpr Size secretaryFrame{325, 466};

    GameSceneBase(Sprite*, Look&&) = delete;
    GameSceneBase(Sprite* container, const Look& look);

    /// Adds a part of the design canvas to the face, at the device's scale.
    template <class T>
    Ref<T> add(Ref<T> part, Point place = {}) {
        addPart(part, place);
        return part;
    }
    void addPicture(const Piece& piece);
    /// The lowest parts: the secretary and the status strip.
    void addStatus();
    /// Subscribes, and shows the quest flag when it is due.
    void followPlayer();
    /// Downloads the icon of the channel's own page, if it has one, and then calls `addChannelButton`.
    void loadChannelIcon();

    virtual bool isCurrent() const = 0;
    virtual void placeQuestFlag() = 0;
    virtual void questFlagToggled(bool /*shown*/) {}
    virtual void addChannelButton(Button* button) = 0;

    Sprite* const container_;  // it holds the HUD
    Ref<MoneyItem> powerItem_;
    Ref<ButtonWithTips> addPowerButton_;
    Ref<PopEffect> questFlag_;

private:
    void addPart(Node* part, Point place);
    void addIdentity();
    void addCurrencies();
    /// Shows the player's name and amounts from the record, at once or as soon as it comes.
    void followRecord();
    Ref<ButtonWithTips> addButton(const Piece& piece, int index, int tipsId, void (*action)(), double hitFactor = 1);
    void showName();
    void showLevel(int level);
    void showVipLevel();
    void showPackCount(int count);
    void showSecretary(int imageId);
    void questFinishPop(int state);

    const Look& look_;
    Ref<CompanyImage> head_;
    Ref<TextField> name_, level_;
    Ref<GameLoader> channelIcon_;
};
