#pragma once

#include <array>

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"

class MoneyItem;
class TextField;
struct BranchModel;

/// The Revenue tab: a branch's figures as the server sends them. It computes nothing.
class SubCompanyIncomeInfoBase : public Sprite {
public:
    void setData(const BranchModel& branch);

    struct Look {
        int basicCaption;  // a text id, written after by `captionEnd`
        const char* captionEnd;
        const char *totalPicture, *line;
        std::array<const char*, 3> bonusPictures;
        TextStyle::TextSize textSize;
        Rect firstRow;
        bool coinAfterAmount, boldTotal;
        Color bonusBeforeData;  // the bonus lines' ink until a branch comes; then brown
    };

protected:
    explicit SubCompanyIncomeInfoBase(Look&&) = delete;
    explicit SubCompanyIncomeInfoBase(const Look& look);
    void build() override;

private:
    Ref<MoneyItem> basic_, total_;
    std::array<Ref<TextField>, 3> bonuses_;
    const Look& look_;
};

class SubCompanyIncomeInfo final : public SubCompanyIncomeInfoBase {
public:
    SubCompanyIncomeInfo();
};

class WebSubCompanyIncomeInfo final : public SubCompanyIncomeInfoBase {
public:
    WebSubCompanyIncomeInfo();
};
