/*
 * Shows another chamber's details in two columns of captioned rows, with the introduction and the
 * server's function buttons below. initPanel lays out the captions once and keeps the value
 * fields; setData then only replaces their contents, so it can run again for another chamber but
 * needs the panel to be built. All positions come from the look, which is what sets phone and
 * tablet apart.
 */
#include "view/chamber/CheckOtherCommercePanel.h"

#include <fmt/format.h>

#include "components/Names.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

const CheckOtherCommerceBase::Look phoneLook{
    .background = "panel520_540Bg",
    .textSize = 24,
    .left = {40, 90},
    .right = {290, 90},
    .rowStep = 44,
    .columnWidth = 230,
    .rightWidth = 200,
    .wideWidth = 430,
    .introWidth = 430,
    .introRunsUnder = true,
    .function = {195, 460},
    .asksChamberOnClose = false,
};
const CheckOtherCommerceBase::Look tabletLook{
    .background = "web308_314PanelBg",
    .textSize = 14,
    .left = {20, 56},
    .right = {170, 56},
    .rowStep = 26,
    .columnWidth = 140,
    .rightWidth = 120,
    .wideWidth = 268,
    .introWidth = 190,
    .introRunsUnder = false,
    .function = {110, 270},
    .asksChamberOnClose = true,
};

}  // namespace

void CheckOtherCommerceBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr("commerce_check"));  // Check
    showCloseBtn({this, [this] {
                      if (look_.asksChamberOnClose) CommerceCGMessage::CG_CLICK_COMMERCE_PANEL();
                  }});
    const Label text{.size = look_.textSize};  // the plain field's ink, on the window's own picture
    // Stays under the row step so that rows don't overlap: 32 of 44 on the phone, 22 of 26 on the
    // tablet.
    const double height = look_.textSize + 8;
    // Rows count from 0 at the column's top: on the phone, row 3 lies at 90 + 3 * 44 = 222.
    const auto row = [&](Point column, int at, const std::string& caption, double width) {
        return addLabelRow(this, caption + ":", {column.x, column.y + at * look_.rowStep, width, height}, text);
    };
    name_ = row(look_.left, 0, tr("commerce_name"), look_.columnWidth);    // Name
    level_ = row(look_.left, 1, tr("commerce_level"), look_.columnWidth);  // Lv
    // This row and the next have nothing to their right, so they take the wide width.
    exp_ = row(look_.left, 2, tr("commerce_exp"), look_.wideWidth);        // Exp
    members_ = row(look_.left, 3, tr("member_num"), look_.wideWidth);      // Mem.
    leader_ = row(look_.right, 0, tr(5671), look_.rightWidth);             // Leader
    rank_ = row(look_.right, 1, tr("commerce_rank"), look_.rightWidth);    // Rank
    // The introduction takes the place of row 4, below the four left rows: y 266 on the phone, 160
    // on the tablet.
    const double introTop = look_.left.y + 4 * look_.rowStep;
    const auto caption = addLabel(this, tr("commerce_introduction") + ":",  // Intro
                                  {look_.left.x, introTop, 100, height}, text);
    // Measured from the caption as drawn, so the introduction clears it whatever the length of the
    // translated word.
    const double runOn = caption->textWidth() + 8;  // from the caption's left to the first line's
    const double introLeft = look_.introRunsUnder ? look_.left.x : look_.left.x + runOn;
    // Room for four lines' height: on the phone it ends at 266 + 128 = 394, above the buttons at
    // 460.
    intro_ = addLabel(this, "", {introLeft, introTop, look_.introWidth, 4 * height},
                      {.size = look_.textSize, .multiline = true});
    // The field starts at the caption's left here, so only an indent keeps the first line off the
    // caption. It is set while the field is still empty, before setData brings the text.
    if (look_.introRunsUnder) {
        TextFormat format = intro_->defaultFormat();
        format.indent = runOn;
        intro_->setDefaultFormat(format);
    }
    functions_ = make<FunctionButtons<CommerceFuncInfoData>>(this, ButtonPlaces{{look_.function}, {0, height + 24}});
}

void CheckOtherCommerceBase::setData(const SimpleCommerceInfoData& info) {
    showName(name_, info.name);
    level_->setText(std::to_string(info.level));
    exp_->setText(fmt::format("{}/{}", info.curExp, info.curExpMax));
    members_->setText(std::to_string(info.curMemberNum));
    intro_->setText(info.messageInfo);
    showName(leader_, info.leaderName);
    rank_->setText(std::to_string(info.rank));
    functions_->show(info.commerceFuncInfoList);
}

CheckOtherCommercePanel::CheckOtherCommercePanel() : CheckOtherCommerceBase(phoneLook) {}
WebCheckOtherCommercePanel::WebCheckOtherCommercePanel() : CheckOtherCommerceBase(tabletLook) {}
