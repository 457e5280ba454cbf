#pragma once

#include "net/message/data/EscortData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Effect;

/// The crossed swords over the convoy under the mouse: a tap intercepts it, at most once in two seconds. There is one
/// for all the convoys.
class FightEffect final : public Sprite, public IComponentTouch, public IMouseOut {
public:
    static FightEffect* getInstance();

    /// Plays over that convoy until `stop`.
    void show(const EscortorBaseInfoData* record);
    void stop();
    const EscortorBaseInfoData* data() const { return data_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void mouseOut(Event&) override;

private:
    void build() override;

    Ref<Effect> effect_;
    Ref<const EscortorBaseInfoData> data_;
    bool isInTimeOut_ = false;
};
