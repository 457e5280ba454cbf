#pragma once

#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"

class Button;
class Effect;
class GameImage;
class TextField;

/// A bar of the server's or the chamber's event list: the event's icon, name, time, description, and either its
/// state or a Join button that glows while the event calls for the player.
class ActivityBar final : public Sprite {
public:
    struct Look {
        const char* ground;
        const char* iconFrame;  // or none
        Size size;
        int textSize;
        const char* joinSkin;
        double joinHit;  // the Join button takes touches over this much of its size
        const char* strip;
    };
    /// What a bar shows.
    struct Content {
        int icon;
        std::string name, time, stateDesc, desc;
        std::string state;      // shown in place of Join
        std::string joinLabel;  // empty hides Join
        bool glows = false;
    };

    ActivityBar(const Look& look, Callback<void(int activityId)> join) : look_(look), join_(std::move(join)) {}
    ActivityBar(Look&&, Callback<void(int)>) = delete;

    /// The bars of an event window, four in view and 3 px apart; `owner` keeps the list's callbacks.
    static Ref<RowList<ActivityBar>> makeList(const Object* owner, const Look& look, void (*join)(int activityId),
                                              Callback<void(ActivityBar& bar, int index)> fill);

    void setData(int activityId, const Content& content);
    bool glowing() const { return glowing_; }

    Ref<Button> joinBtn;
    Ref<TextField> stateTxt;

private:
    void build() override;
    void showJoinEffect();
    void hideJoinEffect();
    void onCompleteHandler();

    const Look& look_;
    const Callback<void(int)> join_;
    int activityId_ = 0;
    Ref<GameImage> icon_;
    Ref<TextField> name_, time_, stateDesc_, desc_;
    Ref<Effect> effect_;
    bool pending_ = false, glowing_ = false;
};
