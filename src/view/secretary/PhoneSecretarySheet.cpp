/*
 * Builds and fills the phone's form of the secretary sheet. build() puts a frame, the morale
 * display, the certificate badge and the exam button beside the parts that addParts() takes from
 * the look table. The overrides then supply the slots, the tooltips of worn pieces, three of the
 * figures and the middle row of buttons. A drop between bags uses the piece and tells the
 * tutorial, while a new certificate changes the exam button and the badge and lays the row out
 * again.
 */
#include "view/secretary/PhoneSecretarySheet.h"

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "resource/PathProxy.h"
#include "shell/events/TutorialEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/SecretaryPoliInfo.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/secretary/Designation.h"

namespace {

constexpr Rect figuresBox{46, 446, 548, 160}, badgeBox{522, 384, 56, 56};
constexpr Point moralePlace{46, 402}, inheritPlace{260, 864}, firePlace{440, 864};
constexpr double middleRowY = 794;
/// The places in the middle row, for one, two and three buttons.
constexpr double middleRowX[3][3] = {{260}, {147, 358}, {80, 260, 440}};

constexpr SecretarySheet::Look phoneSecretarySheetLook{.name = {190, 32, 260, 52},
                                                       .expLabel = {62, 564, 80, 32},
                                                       .exp = {140, 568, 436, 24},
                                                       .level = {62, 454, 240, 32},
                                                       .skill = {310, 454, 274, 32},
                                                       .negotiation = {62, 490, 240, 32},
                                                       .refute = {310, 490, 274, 32},
                                                       .confidence = {62, 526, 240, 32},
                                                       .firstStrike = {310, 526, 274, 32},
                                                       .chief = {56, 612},
                                                       .firstSlot = {50, 118},
                                                       .slotStep = {460, 90},
                                                       .nameSize = 24,
                                                       .textSize = 22,
                                                       .chiefColor = ColorUtil::TitleLableColor,
                                                       .buttonColor = ColorUtil::DefaultButtonTextColor,
                                                       .buttonSkin = "button"};

}  // namespace

PhoneSecretarySheet::PhoneSecretarySheet() = default;
PhoneSecretarySheet::~PhoneSecretarySheet() = default;

void PhoneSecretarySheet::build() {
    // The frame goes in before the figures, so that it lies behind them.
    addFrame(content_, "companyLabelKuang", figuresBox);
    morale_ = content_->add(make<SecretaryPoliInfo>(), moralePlace);
    badge_ = content_->add(make<Designation>(), badgeBox.topLeft());
    badge_->tipWidth = tipWidth;
    certificate_ = badge_->add(make<GameImage>());
    certificate_->setWidth(badgeBox.width);
    certificate_->setHeight(badgeBox.height);
    addParts(phoneSecretarySheetLook);
    inherit_->setPosition(inheritPlace);
    fire_->setPosition(firePlace);
    // examDue_ is read at the tap, not when the button is made, so the one button follows the
    // latest certificate.
    const auto takeExam = [this] {
        if (examDue_) openExam();
    };
    exam_ = content_->add(Button::create("", {this, takeExam}, {.skin = "button"}));
    // Stays out of the row while hidden, because layOutButtons() counts visible buttons only.
    exam_->setVisible(false);
}

bool PhoneSecretarySheet::heldBack() const {
    // No current step means that nothing is held back. The step that holds her waits for DATA_GOT,
    // the event that dropped() sends once a piece has been used.
    const auto* step = GuideManager::getInstance()->currentGuideStep();
    if (!step || step->condition != ApplicationCMD::DATA_GOT.text) return false;
    PromptInfo::showContent(tr(5936));  // Drag equipment to dress the secretary
    return true;
}

Ref<EquipGridBase> PhoneSecretarySheet::makeSlot(int slot) {
    const auto grid = make<SecretaryItemGrid>(EquipGridBase::OnDrop(this, &PhoneSecretarySheet::dropped));
    grid->showAsSlot(slot);
    return grid;
}

void PhoneSecretarySheet::dropped(int fromBag, int fromIndex, int toBag, int) {
    // A piece let go in the bag it came from is left alone and does not advance the tutorial. The
    // target index is ignored: useItem() gets the source only, so the slot under the finger does
    // not decide where the piece goes.
    if (fromBag == toBag) return;
    useItem(fromBag, fromIndex);
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void PhoneSecretarySheet::setSliding(bool sliding) { chief_->setEnable(!sliding); }

void PhoneSecretarySheet::showWornTips(SecretaryEquipItem* view, Event& event) {
    // The tooltip is written for the level of the secretary on show, so shown() must not be null
    // here.
    TipsPanel::getInstance()->show(TipsContent::getEquipTipsHtmlString(view->commonItem(), shown()->level),
                                   event.stagePoint, {.width = tipWidth});
}

void PhoneSecretarySheet::showFigures(const SecretaryData& secretary) {
    level_->setText(tr(422) + "  " + Joins::level(secretary.level));  // Lv:
    // The sum is taken in 64 bits, so two terms that each fit in 32 bits cannot overflow it:
    // 2000000000 and 500000000 give 2500000000.
    negotiation_->setText(
        fmt::format("{}  {}", tr(307), s64(secretary.negotiation) + secretary.negotiationAdded));  // Sin:
    skill_->setMarkup(tr(127) + " " + inQualityColor(secretary.skillName, secretary.nature));      // Skill:
}

void PhoneSecretarySheet::layOutButtons() {
    std::vector<Button*> row{pill_.get(), trainBtn.get(), exam_.get()};
    // Hidden buttons leave the row before places are given, so the rest close up. With the pill
    // and the exam visible, size 2 picks the second line of middleRowX and they stand at 147 and
    // 358. With none visible the loop does not run, so the index size - 1 is not formed.
    std::erase_if(row, [](const Button* button) { return !button->visible(); });
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->setPosition(middleRowX[row.size() - 1][i], middleRowY);
}

void PhoneSecretarySheet::setCertificate(const gc::GC_SECRETARY_CERTIFICATE& certificate) {
    // The base must go first: the label below reads examDue_, which this method does not set
    // itself. The layout comes last, when the exam button's visibility is settled.
    SecretarySheet::setCertificate(certificate);
    exam_->setLabel(tr(examDue_ ? 20328 : 20394));  // Exam, Study
    certificate_->setImagePath(PathProxy::getZhengShuImage(certificate.title));
    badge_->tip = certificate.tip;
    layOutButtons();
}
