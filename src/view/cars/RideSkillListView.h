#pragma once

#include "net/message/s2c/MycarGCMessage.h"
#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"

#include "view/cars/RideSkillRow.h"

/// The car's skills, open ones first, then the locked places: three rows at most. Enhance leads to the skill's
/// upgrade; leaving asks again for the car.
class RideSkillListView final : public Sprite {
public:
    static constexpr int ROWS = 3;

    struct Look {
        const char* area;
        Rect areaBox;
        Point firstRow;
        double pitch;
        const RideSkillRow::Look* row;
        void (*enhance)(int skillId);
    };

    const Look& look() const;
    void clear();

    Ref<RowList<RideSkillRow>> rows;

private:
    void build() override;
    void setData(const gc::GC_CAR_SKILL_PANAL& list);
    Ref<RideSkillRow> newRow();
    void fill(RideSkillRow& row, int index);
    void enhance(RideSkillRow* row);

    gc::GC_CAR_SKILL_PANAL list_;
};
