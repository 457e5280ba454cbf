/*
 * Lays out the names and first-strike values of both sides for two kinds of screen from one base
 * class. `build` makes the picture and the empty text fields out of a `Look`; `updateData` fills
 * them and then calls `arrange`, which only `WebBattleUI` overrides. `updateData` uses the fields
 * that `build` makes, so it has to come after it.
 */
#include "view/common/battle/BattleUI.h"

#include "lang/Texts.h"
#include "resource/EmbedResource.h"

namespace {

constexpr int xianGongTips = 7619;  // what first strike does
constexpr double nameGap = 25;      // between a name and its first strike, on the tablet

const Label phoneName = {.size = 28, .color = 0xFFC573, .bold = true};
const Label phoneXianGong = {.size = 24, .color = 0xFFFF00, .bold = true};
const Label webName = {.size = 22, .color = 0xC34508, .bold = true};
const Label webXianGong = {.size = 14, .color = 0xFFFF00, .bold = true};

// Works on a copy, so one base label serves both sides. A width above 0 also makes the field
// multiline; 0 leaves it on a single line.
Label with(Label label, Align align, double width = 0) {
    label.align = align;
    label.width = width;
    label.multiline = width > 0;
    return label;
}

const BattleUIBase::Look battleUILook{.vs = "vs",
                                      .vsAt = {0, 0},
                                      .attackName = {with(phoneName, Align::Right, 180), {10, 52}, true},
                                      .attackXianGong = {with(phoneXianGong, Align::Right, 190), {0, 90}},
                                      .defenceName = {with(phoneName, Align::Left), {440, 52}, true},
                                      .defenceXianGong = {with(phoneXianGong, Align::Left, 250), {440, 90}}};
const BattleUIBase::Look webBattleUILook{.vs = "webVs",
                                         .vsAt = {18, -10},
                                         .attackName = {with(webName, Align::Right, 180), {200, 45}},
                                         .attackXianGong = {with(webXianGong, Align::Right), {150, 55}},
                                         .defenceName = {with(webName, Align::Left, 180), {600, 45}},
                                         .defenceXianGong = {with(webXianGong, Align::Left), {703, 55}}};

}  // namespace

void BattleUIBase::build() {
    vs_ = add(make<Bitmap>(EmbedResource::getEmbedResource(look_.vs)), look_.vsAt);
    const auto place = [this](TextField* field, const Field& look) {
        addChild(field);
        field->setPosition(look.at);
        if (look.glow) field->setFilters({GlowFilter{.color = 0x351300, .blurX = 2, .blurY = 2, .strength = 10}});
    };
    attackName_ = TextUtils::createTextField("", look_.attackName.label);
    defenceName_ = TextUtils::createTextField("", look_.defenceName.label);
    // The tooltip is fixed here by its text id, so `updateData` has only the visible text to
    // change.
    attackXianGong_ = TextUtils::createTipsTextField(xianGongTips, "", look_.attackXianGong.label);
    defenceXianGong_ = TextUtils::createTipsTextField(xianGongTips, "", look_.defenceXianGong.label);
    place(attackName_, look_.attackName);
    place(attackXianGong_, look_.attackXianGong);
    place(defenceName_, look_.defenceName);
    place(defenceXianGong_, look_.defenceXianGong);
}

void BattleUIBase::updateData(const std::string& attackName, const std::string& defenceName, int attackXianGong,
                              int defenceXianGong) {
    const std::string word = tr("xian_gong") + " ";
    attackName_->setText(attackName);
    defenceName_->setText(defenceName);
    attackXianGong_->setText(word + std::to_string(attackXianGong));
    defenceXianGong_->setText(word + std::to_string(defenceXianGong));
    // Comes last, since `WebBattleUI::arrange` measures the new texts.
    arrange();
}

BattleUI::BattleUI() : BattleUIBase(battleUILook) {}

WebBattleUI::WebBattleUI() : BattleUIBase(webBattleUILook) {}

void WebBattleUI::arrange() {
    // Only x moves; y stays where the look put it. With the name at 600 and its text 80 wide, the
    // value starts at 600 + 80 + 25 = 705.
    defenceXianGong_->setX(defenceName_->x() + defenceName_->textWidth() + nameGap);
    // The name is right-aligned, so its text starts at the field's right edge less the text's
    // width: 200 + 180 - 80 = 300. A value field 60 wide goes to 300 - 60 - 25 = 215 and so ends
    // 25 before the name.
    attackXianGong_->setX(attackName_->x() + attackName_->width() - attackName_->textWidth() -
                          attackXianGong_->width() - nameGap);
}
