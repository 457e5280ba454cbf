/*
 * Draws a branch's revenue as five lines: the basic amount, three bonus percentages and, under a
 * separator, the total. build creates the lines from the look and leaves the figures out; setData
 * writes them from the branch and can run again for another one. The table of listed bonuses ties
 * both together, since its order sets the row, the picture and the entry of the branch's
 * additions.
 */
#include "view/company/SubCompanyIncomeInfo.h"

#include <fmt/format.h>

#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "net/message/data/CompanyData.h"
#include "platform/text/Markup.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

// The same in both looks, whatever the width of their rows.
constexpr double separatorWidth = 262;

// Pairs a caption with the position of its percentage in the branch's additions.
struct Bonus {
    int textId;
    std::size_t addition;
};
// The order must match bonusPictures in both looks, and there must be an entry for each of
// bonuses_. Position 2 of the additions is not listed, so it never appears here.
constexpr Bonus listedBonuses[] = {
    {.textId = 5871, .addition = 0},  // EMP Quality bonus
    {.textId = 5881, .addition = 1},  // Star EMP bonus
    {.textId = 5901, .addition = 3},  // Area bonus
};

constexpr SubCompanyIncomeInfoBase::Look subCompanyIncomeInfoLook{
    .basicCaption = 75,  // Basic Revenue
    .captionEnd = " : ",
    .totalPicture = "totalIncome",
    .line = "companyLine",
    .bonusPictures = {"employeeIncome", "starEmployeeIncome", "dibiaoFortity"},
    .textSize = 24,
    .firstRow = {30, 150, 460, 64},
    .coinAfterAmount = true,
    .boldTotal = false,
    .bonusBeforeData = ColorUtil::RGB_BROWN};
constexpr SubCompanyIncomeInfoBase::Look webSubCompanyIncomeInfoLook{
    .basicCaption = 5861,  // Basic Rev.:
    .captionEnd = "",
    .totalPicture = "webtotalIncome",
    .line = "webCompanyLine",
    .bonusPictures = {"webNatureAdd", "webEmployeeStarAdd", "webLandMarkAdd"},
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .firstRow = {22, 98, 270, 44},
    .coinAfterAmount = false,
    .boldTotal = true,
    .bonusBeforeData = 0x695F52};

}  // namespace

SubCompanyIncomeInfo::SubCompanyIncomeInfo() : SubCompanyIncomeInfoBase(subCompanyIncomeInfoLook) {}

WebSubCompanyIncomeInfo::WebSubCompanyIncomeInfo() : SubCompanyIncomeInfoBase(webSubCompanyIncomeInfoLook) {}

// Only a reference to the look is kept, so the look must outlive the object. The two constants
// above do, as they last for the whole program.
SubCompanyIncomeInfoBase::SubCompanyIncomeInfoBase(const Look& look) : look_(look) {}

void SubCompanyIncomeInfoBase::build() {
    const Look& look = look_;
    // The index may be a fraction, which places things between rows. In the first look 4.05 gives
    // 150 + 4.05 * 64 = 409.2 for the separator, and 4.35 gives 428.4 for the total.
    const auto rowAt = [&](double index) { return look.firstRow.topLeft() + Point{0, index * look.firstRow.height}; };
    const auto addRow = [&](double index, const char* key, const std::string& caption, bool bold = false,
                            Color color = ColorUtil::RGB_BROWN) {
        const auto picture = addPicture(this, key, rowAt(index));
        // The text starts 8 after the picture, is centred on its height and ends at the row's
        // right edge. Long pictures therefore leave less room for text.
        const double x = picture->x() + picture->width() + 8, height = look.textSize() * 1.4;
        const Rect box{x, picture->y() + (picture->height() - height) / 2, look.firstRow.right() - x, height};
        return addLabel(this, caption, box, {.size = look.textSize(), .color = color, .bold = bold});
    };
    // Attaches a gold amount to a caption made before it. The look decides whether the coin stands
    // before or after the number, and the offset changes with it.
    const auto addAmount = [&](const TextField* caption, bool bold = false) {
        const MoneyLook money{.offset = {look.coinAfterAmount ? 10.0 : 20.0, 0},
                              .size = look.textSize(),
                              .color = ColorUtil::RGB_BROWN,
                              .bold = bold,
                              .iconAfter = look.coinAfterAmount};
        return addCostLine(this, caption, MoneyKind::Gold, money, 10);
    };

    basic_ = addAmount(addRow(0, look.totalPicture, tr(look.basicCaption) + look.captionEnd));
    // Rows 1 to 3 hold only captions at first, in the look's own ink, until setData adds the
    // percentages.
    for (std::size_t i = 0; i < bonuses_.size(); ++i)
        bonuses_[i] =
            addRow(double(i) + 1, look.bonusPictures[i], tr(listedBonuses[i].textId), false, look.bonusBeforeData);
    addPicture(this, look.line, rowAt(4.05))->setWidth(separatorWidth);
    total_ =
        addAmount(addRow(4.35, look.totalPicture, tr(5911), look.boldTotal), look.boldTotal);  // Tot. Rev. of Branch
}

void SubCompanyIncomeInfoBase::setData(const BranchModel& branch) {
    basic_->setText(std::to_string(branch.baseIncome));
    total_->setText(std::to_string(branch.income));
    for (std::size_t i = 0; i < bonuses_.size(); ++i) {
        const auto [textId, addition] = listedBonuses[i];
        // Writes the whole line anew, caption included, because the percentage is part of the same
        // text. An addition of 12 ends the line in "12%". If the branch has too few additions the
        // line shows 0%: with three entries, that is the bonus at position 3.
        bonuses_[i]->setMarkup(
            colored(escapeMarkup(fmt::format("{}{}%", tr(textId),
                                             addition < branch.additions.size() ? branch.additions[addition] : 0)),
                    ColorUtil::RGB_BROWN));
    }
}
