#pragma once

#include "net/message/data/RankingData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class TextField;

/// A player of a ranking: the place, the name, the company level, the chamber and the ranking's value. A tap opens
/// the player menu of the rankings.
class RankRow final : public Sprite, public IComponentTouch {
public:
    struct Look {
        const char* background;
        const char* namePlate;  // the phone's, under the name
        Rect place, name, level, chamber, value;
        int textSize;
        bool captioned;       // the phone writes what each value is
        bool menuAtRowPoint;  // the phone's menu opens at a point of the row, the tablet's at the pointer
    };
    static const Look& look();

    void setData(const SortData& entry, int valueCaptionId);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    bool isEventTerminator() const override { return !look().captioned; }

private:
    void build() override;

    SortData entry_;
    Ref<TextField> place_, name_, level_, chamber_, value_;
};
