/*
 * Arranges the shared sheet for the tablet and adds a body picture, morale and a title row with
 * the certificate. build creates these parts and then listens for SECRETARY_SHOW_INFO, whose
 * record goes to setData. The remaining methods mostly fill in hooks the base declares: slots,
 * worn tips, figures, button row and certificate. Gestures on the slots end in slotReleased, which
 * either reports a tap on an empty slot or passes the move to useItem.
 */
#include "view/secretary/WebSecretaryInfo.h"

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "resource/PathProxy.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/SecretaryPoliInfo.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/secretary/Designation.h"

namespace {

constexpr Rect bounds{0, 0, 315, 363}, body{116, 30, 82, 134};
constexpr Point moralePlace{102, 5}, titleRowPlace{12, 211}, tipAnchor{50, 50};

struct TitleRow {
    int tipWidth;
};
constexpr TitleRow ipadTitleRow{.tipWidth = 270}, webTitleRow{.tipWidth = 220};
const TitleRow& titleRowLook() { return pickByTablet(ipadTitleRow, webTitleRow); }
// These places are relative to the title row, hence the negative offsets: the certificate lands at
// (12 + 56, 211 - 1) = (68, 210) on the content.
constexpr Rect titleBox{0, 0, 90, 22}, certificateBox{56, -1, 24, 24};
constexpr Point examPlace{92, -3};
constexpr double buttonsY = 327;
constexpr int tipWidth = 210;
constexpr Color white = 0xFFFFFF;

constexpr SecretarySheet::Look webSecretaryInfoLook{
    .name = {88, 160, 138, 26},
    .expLabel = {12, 188, 50, 22},
    .exp = {62, 191, 240, 16},
    .level = {158, 234, 150, 22},
    .skill = {158, 256, 150, 22},
    .negotiation = {12, 234, 140, 22},
    .refute = {12, 256, 140, 22},
    .confidence = {12, 278, 140, 22},
    .firstStrike = {12, 300, 140, 22},
    .chief = {160, 286},
    .firstSlot = {18, 8},
    .slotStep = {224, 58},
    .nameSize = TextStyle::ROLE_NAME,
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .chiefColor = white,  // the box's brown is lost on the dark page
    .buttonColor = white,
    .buttonSkin = "webbuttonshortRed",
    .nameGlow = 0x000000,
    .chiefSize = TextStyle::WEB_INFO_TEXT_SIZE};  // the box's runs off the page

}  // namespace

WebSecretaryInfo::WebSecretaryInfo() { ins = this; }
WebSecretaryInfo::~WebSecretaryInfo() = default;

void WebSecretaryInfo::build() {
    addFrame(this, "webBlackRectBg", bounds);
    // The picture is a child of content_, so it disappears with the rest while nobody is shown.
    // The frame belongs to the page itself and stays.
    body_ = content_->add(make<GameImage>(GameImageType::SECRETARY_BODY, true), body.topLeft());
    body_->setWidth(body.width);
    body_->setHeight(body.height);
    morale_ = content_->add(make<WebSecretaryPoliInfo>(), moralePlace);
    addParts(webSecretaryInfoLook);
    addTitleRow();
    NResponder::add(ApplicationCMD::SECRETARY_SHOW_INFO, this,
                    [this](const SecretaryData& secretary) { setData(secretary); });
}

void WebSecretaryInfo::addTitleRow() {
    titleRow_ = content_->add(make<Designation>(), titleRowPlace);
    titleRow_->tipWidth = titleRowLook().tipWidth;
    // Hidden until setCertificate has something to show; from then on the row stays visible.
    titleRow_->setVisible(false);
    title_ = addLabel(titleRow_, "", titleBox, {.size = deviceLook().text.info, .color = white});
    certificate_ = titleRow_->add(make<GameImage>(), certificateBox.topLeft());
    certificate_->setWidth(certificateBox.width);
    certificate_->setHeight(certificateBox.height);
    // Both examDue_ and the secretary are read at the press, so one button serves either step and
    // follows whoever is shown by then.
    const auto advance = [this] { examDue_ ? openExam() : SecretaryCGMessage::CG_SECRETARY_STUDY(shown()->id); };
    exam_ = titleRow_->add(Button::create("", {this, advance}, {.skin = "webNatureAdd"}), examPlace);
    exam_->setName("nextTitle");
}

Ref<EquipGridBase> WebSecretaryInfo::makeSlot(int slot) {
    return make<WebSecretaryItemGrid>(slot, EquipGridBase::OnDrop(this, &WebSecretaryInfo::slotReleased));
}

// A release over no target counts as a tap, and matters only if the slot is empty: the signal then
// carries her id. A move between different bags, such as from wornBag (3) to itemBag (1), goes to
// useItem with the source cell. A move within one bag changes nothing.
void WebSecretaryInfo::slotReleased(int fromBag, int fromIndex, int toBag, int) {
    if (toBag == WebSecretaryItemGrid::nowhere) {
        if (!equipItemGrids.at(fromIndex)->getItem()) emptySlotTapped.emit(shown()->id);
    } else if (fromBag != toBag) {
        useItem(fromBag, fromIndex);
    }
}

void WebSecretaryInfo::showWornTips(SecretaryEquipItem* view, Event&) {
    const CommonItem* piece = view->commonItem();
    // The piece's place and her id are copied, so the button still names the same slot and
    // secretary if the page shows someone else before it is pressed. Taking off uses the same
    // request as putting on.
    const auto takeOff = [bagId = piece->bagId, slot = piece->index, wearer = shown()->id] {
        ItemCGMessage::CG_USE_ITEM(bagId, slot, wearer);
    };
    TipsPanel* tips = TipsPanel::getInstance();
    tips->show(TipsContent::getEquipTipsHtmlString(piece), view->localToGlobal(tipAnchor),
               {.width = tipWidth, .left = {this, takeOff}, .leftLabel = tr(355), .extraHeight = 30});  // Remove
    tips->setCenterPosition(TipsPanel::Which::Left);
}

void WebSecretaryInfo::showFigures(const SecretaryData& secretary) {
    body_->setImagePath(PathProxy::getSecretarySmallBodyPath(secretary.secretaryPhotoId));
    // Widening the first operand makes the sum with the bonus a 64-bit addition.
    negotiation_->setText(
        fmt::format("{}:  {}", tr(306), s64(secretary.negotiation) + secretary.negotiationAdded));  // Single
    level_->setText(fmt::format("{}  {}", tr(422), secretary.level));                               // Lv:
    skill_->setText(tr(127) + "  " + secretary.skillName);                                          // Skill:
}

// Spreads the visible buttons evenly, with equal gaps between them and at both edges, taking
// trainBtn's width for all. With four buttons 60 wide the gap is (315 - 240) / 5 = 15, giving x
// 15, 90, 165 and 240. With one hidden it is 33.75, and rounding gives 34, 128 and 221.
void WebSecretaryInfo::layOutButtons() {
    std::vector<Button*> row{trainBtn.get(), inherit_.get(), pill_.get(), fire_.get()};
    std::erase_if(row, [](const Button* button) { return !button->visible(); });
    const double width = trainBtn->width(), gap = (bounds.width - row.size() * width) / (row.size() + 1);
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->setPosition(std::round(gap + i * (width + gap)), buttonsY);
}

void WebSecretaryInfo::setCertificate(const gc::GC_SECRETARY_CERTIFICATE& certificate) {
    // The base goes first, as it asks of its overriders; the lines below only show the result.
    SecretarySheet::setCertificate(certificate);
    // Title 0 means she has no certificate yet. The row is shown even so, because it carries the
    // button that leads to the next one; only the picture is left out.
    const bool titled = certificate.title != 0;
    titleRow_->setVisible(true);
    titleRow_->tip = certificate.tip;
    title_->setText(tr(titled ? 20371 : 20372));  // Title:, Title: None
    certificate_->setVisible(titled);
    if (titled) certificate_->setImagePath(PathProxy::getZhengShuImage(certificate.title));
}
