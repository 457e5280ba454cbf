#pragma once

#include <array>

#include "platform/display/Sprite.h"

class MoneyItem;
class TextField;
struct BranchModel;

/// The Revenue tab: a branch's figures as the server sends them. It computes nothing.
class SubCompanyIncomeInfoBase : public Sprite {
public:
    void setData(const BranchModel& branch);

protected:
    struct Look {
        std::string basicCaption;
        const char *totalPicture, *line;
        std::array<const char*, 3> bonusPictures;
        int textSize;
        Rect firstRow;
        bool coinAfterAmount, boldTotal;
    };
    explicit SubCompanyIncomeInfoBase(const Look& look);

private:
    Ref<MoneyItem> basic_, total_;
    std::array<Ref<TextField>, 3> bonuses_;
};

class SubCompanyIncomeInfo final : public SubCompanyIncomeInfoBase {
public:
    SubCompanyIncomeInfo();
};

class WebSubCompanyIncomeInfo final : public SubCompanyIncomeInfoBase {
public:
    WebSubCompanyIncomeInfo();
};
