#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "utils/TextUtils.h"

#include "components/TipsTextField.h"

/// The strip over a single battle: the two sides' names and first-strike values beside a versus picture.
class BattleUIBase : public Sprite {
public:
    void updateData(const std::string& attackName, const std::string& defenceName, int attackXianGong,
                    int defenceXianGong);

    TextField* attackName() const { return attackName_; }
    TextField* defenceName() const { return defenceName_; }
    TipsTextField* attackXianGong() const { return attackXianGong_; }
    TipsTextField* defenceXianGong() const { return defenceXianGong_; }

protected:
    struct Field {
        Label label;
        Point at;
        bool glow = false;
    };

public:
    struct Look {
        std::string vs;
        Point vsAt;
        Field attackName, attackXianGong, defenceName, defenceXianGong;
    };

protected:
    explicit BattleUIBase(Look look) : look_(std::move(look)) {}
    void build() override;
    /// After the texts change.
    virtual void arrange() {}

    Look look_;
    Ref<Bitmap> vs_;
    Ref<TextField> attackName_, defenceName_;
    Ref<TipsTextField> attackXianGong_, defenceXianGong_;
};

/// The phone's.
class BattleUI final : public BattleUIBase {
public:
    BattleUI();
};

/// The tablet's and the web's: the first-strike values stand beside the names.
class WebBattleUI final : public BattleUIBase {
public:
    WebBattleUI();

protected:
    void arrange() override;
};
