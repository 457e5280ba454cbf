/*
 * Presents one secretary's figures, worn equipment and actions, and keeps them current while
 * server messages arrive. addParts builds the content once, with listen as its last step; setData
 * then takes the record from the model as shown_, fills the labels and asks for the certificate,
 * whose answer comes back through setCertificate. Most message handlers check shown_ first, and
 * the content is hidden while nobody is shown, which keeps the buttons that read shown_ out of
 * reach. Button states are stored by secretary, so they can arrive before she is displayed.
 */
#include "view/secretary/SecretarySheet.h"

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/ProgressBar.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "shell/events/BagEvents.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/SecretaryPoliInfo.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsType.h"
#include "view/contracts/SecretaryScreens.h"
#include "view/secretary/SecretaryPrompt.h"

namespace {

constexpr int slotCount = 6, firstStrikeTip = 7619;
constexpr int buttonDisabled = 0, buttonHidden = 2;  // in a `Heritage`
constexpr int examKind = 1;
constexpr Color white = 0xFFFFFF;

/// Its mark follows the server, not the tap.
class MainSecretarySetBox final : public CheckBox {
public:
    using CheckBox::CheckBox;
    void tapItem(Event&) override { clickHandler_(); }
};

// State 0 leaves the button visible but disabled with its tip, 2 hides it and clears the tip, and
// other values show it enabled.
void applyState(ButtonWithTips* button, int state, const std::string& tip) {
    button->setVisible(state != buttonHidden);
    button->setEnable(state != buttonDisabled);
    button->tipsMsgInfo = state == buttonHidden ? "" : tip;
}

}  // namespace

SecretarySheet::SecretarySheet() : content_(make<Sprite>()) {}
SecretarySheet::~SecretarySheet() = default;

void SecretarySheet::addParts(const Look& look) {
    addChild(content_);
    // Stays hidden until the first setData, since the handlers of the buttons and the check box
    // read shown_ without a test.
    content_->setVisible(false);
    addFrame(content_, "createRoleNameBg", look.name);
    // The label is half as high again as its text and centred on the frame: text of 20 gives a
    // height of 30, starting 15 above the middle.
    const double nameHeight = look.nameSize() * 1.5;
    name_ = addLabel(content_, "", {look.name.x, look.name.center().y - nameHeight / 2, look.name.width, nameHeight},
                     {.size = look.nameSize(), .align = Align::Center, .outline = look.nameGlow});
    addLabel(content_, tr(570) + ":", look.expLabel, {.size = look.textSize(), .color = white});  // Exp
    exp_ = content_->add(make<ProgressBar>(Size{look.exp.width, look.exp.height}), look.exp.topLeft());

    const auto addRow = [&](const Rect& box, int tipsId) {
        const Label label{.size = look.textSize(), .color = white, .width = box.width, .height = box.height};
        return content_->add(TextUtils::createTipsTextField(tipsId, "", label), box.topLeft());
    };
    level_ = addRow(look.level, 0);
    skill_ = addRow(look.skill, 0);
    negotiation_ = addRow(look.negotiation, TipsType::PROPERTY_ATTACK_TIPS);
    refute_ = addRow(look.refute, TipsType::PROPERTY_DEFEND_TIPS);
    confidence_ = addRow(look.confidence, TipsType::PROPERTY_LIFE_TIPS);
    firstStrike_ = addRow(look.firstStrike, firstStrikeTip);

    // Only sends the request. The mark changes when setData reads isFirst from the updated record.
    const auto appoint = [this] { SecretaryCGMessage::CG_SET_FIRST_SECRETARY(shown_->id); };
    chief_ = content_->add(CheckBox::create<MainSecretarySetBox>({.radio = false}, {this, appoint}), look.chief);
    // A size of 0 in the look keeps the check box's own text size.
    chief_->setLabel(tr(265), look.chiefSize() != 0 ? look.chiefSize() : chief_->labelTextSize,
                     look.chiefColor);  // Set as Chief
    addButtons(look);
    addSlots(look);
    // Comes last because the handlers write to the labels, buttons and slots made above.
    listen();
}

void SecretarySheet::addButtons(const Look& look) {
    const ButtonOptions style{.skin = look.buttonSkin, .color = look.buttonColor};
    const auto inherit = [this] { HeritageCGMessage::CG_HERITAGE_SECRETARY_LIST(shown_->id); };
    const auto fire = [this] {
        if (!heldBack()) SecretaryPrompt::open(PanelType::PANEL_SECRETARY_FIRE, *shown_);
    };
    trainBtn = content_->add(Button::create(tr(215), {this, &SecretarySheet::cultivate}, style));  // Cultivate
    inherit_ = content_->add(Button::create<ButtonWithTips>(tr(10071), {this, inherit}, style));   // Inherit
    pill_ = content_->add(Button::create<ButtonWithTips>(tr(10101), {}, style));                   // Pill
    fire_ = content_->add(Button::create(tr(140), {this, fire}, style));                           // Fire
    // Both wait for applyButtonStates, which shows them according to what the server has sent.
    inherit_->setVisible(false);
    pill_->setVisible(false);
}

void SecretarySheet::addSlots(const Look& look) {
    for (int slot = 0; slot < slotCount; ++slot) {
        // Slots fill two columns row by row: slot 3 lands in column 1 of row 1, and slot 5 in
        // column 1 of row 2.
        const int column = slot % 2, row = slot / 2;
        const auto grid =
            content_->add(makeSlot(slot), look.firstSlot + Point{column * look.slotStep.x, row * look.slotStep.y});
        grid->bagId = wornBag;
        // The grid's index equals its position in equipItemGrids and in worn_, and
        // refreshEquipItems relies on the three agreeing.
        grid->index = slot;
        equipItemGrids.push_back(grid);
        const auto view = worn_.emplace_back(make<SecretaryEquipItem>());
        view->onTips = {this, &SecretarySheet::showWornTips};
        view->setDoubleClickHandler(
            {this, [this, slot](Event&) { useItem(BagModelLocator::getInstance()->getSecretaryBagId(), slot); }});
    }
}

void SecretarySheet::listen() {
    using namespace ApplicationCMD;
    NResponder::add(SECRETARY_CURRENT_INFO, this, [this](const SecretaryData& secretary) {
        // News about another secretary is ignored here, or it would replace the one being viewed.
        if (shown_ && shown_->id == secretary.id) setData(secretary);
    });
    NResponder::add(SECRETARY_DEVELOP_INFO, this, &SecretarySheet::offerCultivation);
    NResponder::add(SECRETARY_REFURESH_XIANGONG, this, &SecretarySheet::showFirstStrike);
    NResponder::add(SET_SECRETARY_KAOZHENG_INFO, this, &SecretarySheet::setCertificate);
    NResponder::add(HERITAGE_BTNS_STATE, this, [this](const std::vector<Heritage>& states) {
        // New states are merged into the old ones by id, so a message about some secretaries
        // doesn't wipe what is known of the rest.
        for (const Heritage& state : states) buttonStates_[state.secretaryId] = state;
        applyButtonStates();
    });
    BagModelLocator::getInstance()->wearChanged.connect(this, [this](int) { refreshEquipItems(); });
}

void SecretarySheet::setData(const SecretaryData& secretary) {
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    const auto record = model->getSecretary(secretary.id);
    if (!record) return;
    // The model's own record is shown rather than the argument, which serves only to name her. If
    // the model doesn't know the id, the sheet stays as it is.
    shown_ = record;
    SecretaryCGMessage::CG_REQ_SECRETARY_CERTIFICATE(record->id);

    content_->setVisible(true);
    name_->setMarkup(inQualityColor(record->name, record->nature));
    // Base and bonus are added in 64 bits, so that two large values can't overflow a 32-bit sum.
    refute_->setText(fmt::format("{}  {}", tr(23), s64(record->refute) + record->refuteAdded));               // Arg:
    confidence_->setText(fmt::format("{}  {}", tr(358), s64(record->confidence) + record->confidenceAdded));  // Con:
    skill_->getJiNengTipsContent(record->skillDesc);
    showFigures(*record);
    showFirstStrike();
    // addParts doesn't make morale_, so it has to be in place by other means before the first
    // setData.
    morale_->setSecID(record->id);
    exp_->setValue(record->exp, record->expMax);
    chief_->setSelected(record->isFirst == 1);
    refreshEquipItems();
    // Applies states that came before she was shown, as the handler of that message could not use
    // them then.
    applyButtonStates();
}

void SecretarySheet::showNobody() {
    shown_ = nullptr;
    content_->setVisible(false);
}

void SecretarySheet::showFirstStrike() {
    if (!shown_) return;
    const auto value = SecretaryModelLocator::getInstance()->getSecretaryXianGong(shown_->id);
    // With no value known, the label stands alone and no 0 is shown in its place.
    firstStrike_->setText(StringUtil::getFirstStrikeLabel() + ":  " + (value ? std::to_string(*value) : ""));
}

void SecretarySheet::refreshEquipItems() {
    if (!shown_) return;
    for (int slot = 0; slot < slotCount; ++slot) {
        // Empty slots go through the same call, so a piece that has been taken off disappears from
        // its view.
        worn_[slot]->showIn(equipItemGrids[slot], BagModelLocator::getInstance()->getSecretaryEquip(shown_->id, slot),
                            ItemGridType::SECRETARY_INFO_FACE_EQUIP);
    }
}

void SecretarySheet::applyButtonStates() {
    if (shown_ && buttonStates_.contains(shown_->id)) {
        const Heritage& state = buttonStates_.at(shown_->id);
        applyState(inherit_, state.heritageState, state.heritageTips);
        applyState(pill_, state.traitinalState, state.traitinalTips);
    }
    // Runs even when no state was applied, so the buttons are placed from the first setData on.
    layOutButtons();
}

void SecretarySheet::setCertificate(const gc::GC_SECRETARY_CERTIFICATE& certificate) {
    examDue_ = certificate.kind == examKind;
    // Not open hides the exam button, open enables it, and any other state leaves it visible but
    // disabled.
    exam_->setVisible(certificate.state != CertificateState::STATE_NOT_OPEN);
    exam_->setEnable(certificate.state == CertificateState::STATE_OPEN);
}

void SecretarySheet::useItem(int bagId, int cell) {
    if (!shown_) return;
    // Both numbers are narrowed to 16 bits for the message, so larger ones would be cut.
    ItemCGMessage::CG_USE_ITEM(s16(bagId), s16(cell), shown_->id);
    // Either reply can follow the use of an item, so both are named as ending the wait.
    MaskLoading::awaitReply(MaskLoadingType::BAG_ITEM_USE, {MessageType::GC_ITEM_UPDATE, MessageType::GC_SWAP_ITEM});
}

void SecretarySheet::cultivate() {
    if (heldBack()) return;
    // The cultivation isn't opened here. The answer reaches offerCultivation, which opens it.
    SecretaryCGMessage::CG_SECRETARY_CAN_DEVELOP(shown_->id);
    MaskLoading::awaitReply(MaskLoadingType::SECRETARY_CAN_DEVELOP, {MessageType::GC_SECRETARY_CAN_DEVELOP});
}

/// The modes that Cultivate asked for open the cultivation of the secretary shown; those of another open nothing.
void SecretarySheet::offerCultivation(const gc::GC_SECRETARY_CAN_DEVELOP& offer) {
    // The player may have moved on to another secretary before the answer came, so its id is
    // checked against the one now shown.
    if (!shown_ || shown_->id != offer.secretaryId) return;
    if (const auto cultivation = Doors::shown<ISecretaryScreen>(PanelType::PANEL_SECRETARY_TRAIN, Opening::answered()))
        cultivation->setData(*shown_);
}

void SecretarySheet::openExam() {
    // The exam screen may not be given, and then there is nothing to fill.
    if (const auto exam = Doors::shown<ISecretaryScreen>(PanelType::PANEL_SECRETARY_KAOZHEGN)) exam->setData(*shown_);
}
