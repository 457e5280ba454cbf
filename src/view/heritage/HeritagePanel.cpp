/*
 * Runs the choice of a heritager and a receiver, on the phone and on the tablet, from layout to
 * the success effect. The server's list fills both choosers through getListMsg; picking a receiver
 * or ticking the diamond option asks for terms through calculate, and getMoneyCost turns the
 * answer into the tooltip, the costs and the receiver's gains. Start sends the same pair, and
 * HERITAGE_DONE plays the effect. heritager_ and receiver_ hold the pair, and neither request is
 * sent unless both are set. The two panels differ in their Look and in whether they show costs as
 * figures.
 */
#include "view/heritage/HeritagePanel.h"

#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"
#include "shell/constants/ConstantType.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"
#include "view/heritage/HeritageInfo.h"

namespace {

constexpr Rect goldBox{20, 540, 170, 42}, practiceBox{20, 588, 170, 42};
constexpr Point effectPlace{286, 285};
constexpr int effectFrameTime = 100;  // milliseconds
constexpr Color optionColor = 0xFF6500;

// An absent id gives null, which empties the pane it is passed to.
Ref<const SecretaryData> recordOf(std::optional<Long> id) {
    return id ? SecretaryModelLocator::getInstance()->getSecretary(*id) : nullptr;
}

std::vector<std::string> rowsOf(const char* placeholder, const std::vector<SecretaryGeneral>& candidates) {
    std::vector<std::string> rows{tr(placeholder)};
    for (const SecretaryGeneral& one : candidates) rows.push_back(one.name + "    " + std::to_string(one.level));
    return rows;
}

/// Row 0 is the placeholder, and names nobody.
std::optional<Long> idAt(const std::vector<SecretaryGeneral>& candidates, int row) {
    // Row 2 is the candidate at index 1, and a row past the list makes at throw instead of reading
    // beyond it.
    return row == 0 ? std::nullopt : std::optional(candidates.at(std::size_t(row - 1)).secretaryId);
}

Ref<TextField> addCostFigure(Sprite* parent, const char* icon, const Rect& box) {
    addFrame(parent, "blackRectBg", box);
    addPicture(parent, icon, box.topLeft() + Point{6, 5})->setSize(32, 32);
    return addLabel(parent, "0", {box.x + 44, box.y + 6, box.width - 48, 30}, {.size = 20, .color = 0xFFFFFF});
}

constexpr HeritagePanelBase::Look heritagePanelLook{.arrow = "heritageArrows",
                                                    .menuHead = "heritageMainDrop",
                                                    .menuEntry = "heritageDrop",
                                                    .buttonSkin = "button",
                                                    .effect = "heritageEffect",
                                                    .menuTextSize = 24,
                                                    .optionTextSize = 16,
                                                    .fromX = 20,
                                                    .toX = 306,
                                                    .menuY = 84,
                                                    .paneY = 140,
                                                    .arrowY = 315,
                                                    .buttonY = 556,
                                                    .option = {370, 558},
                                                    .optionPlate = {411, 557, 146, 45},
                                                    .leavesForMap = true};
constexpr HeritagePanelBase::Look webHeritagePanelLook{.arrow = "webHeritageArrows",
                                                       .menuHead = "webHeritageMainDrop",
                                                       .menuEntry = "webHeritageDrop",
                                                       .buttonSkin = "webButtonYellow",
                                                       .effect = "webHeritageEffect",
                                                       .menuTextSize = 16,
                                                       .optionTextSize = 15,
                                                       .fromX = 20,
                                                       .toX = 309,
                                                       .menuY = 52,
                                                       .paneY = 92,
                                                       .arrowY = 200,
                                                       .buttonY = 360,
                                                       .option = {372, 356},
                                                       .optionPlate = {393, 349, 139, 40}};

}  // namespace

void HeritagePanel::initPanel() {
    initBackground("heritagePanelBg");
    // Made before layOut, which registers getMoneyCost: its showCost writes to these two labels.
    gold_ = addCostFigure(this, "coinIcon", goldBox);
    practice_ = addCostFigure(this, "yueliIcon", practiceBox);
    layOut(heritagePanelLook);
}

// A cost in another currency has no figure here and appears only in the tooltip of Start.
void HeritagePanel::showCost(const MoneyBond& cost) {
    if (cost.currencyMoneyType == ConstantType::MONEY_TYPE_JIN_BI) gold_->setText(std::to_string(cost.num));
    if (cost.currencyMoneyType == ConstantType::MONEY_TYPE_YUE_LI) practice_->setText(std::to_string(cost.num));
}

void HeritagePanel::resetCosts() {
    gold_->setText("0");
    practice_->setText("0");
}

void WebHeritagePanel::initPanel() {
    initBackground("web569_417PanelBg");
    layOut(webHeritagePanelLook);
}

void HeritagePanelBase::layOut(const Look& look) {
    // Has to be set before the first chooser is made, because addChooser reads it. Showing the
    // effect and leaving read it too, long after layOut is over.
    look_ = look;
    const double middle = designSize().width / 2;
    setTitle(tr("heritage"));
    showCloseBtn({this, &HeritagePanelBase::leave});
    fromPane_ = add(make<HeritageInfo>(HeritageInfo::Side::From), {look.fromX, look.paneY});
    toPane_ = add(make<HeritageInfo>(HeritageInfo::Side::To), {look.toX, look.paneY});
    centerAt(addPicture(this, look.arrow, {0, look.arrowY}), middle);
    startButton_ = add(Button::create<ButtonWithTips>(tr("start_heritage"), {this, &HeritagePanelBase::start},
                                                      {.skin = look.buttonSkin}),
                       {0, look.buttonY});
    centerAt(startButton_, middle);
    // The option's orange does not read on the panel's cream: a dark plate of ours lies under its label.
    optionPlate_ = addFrame(this, "heritageOptionPlate", look.optionPlate);
    optionPlate_->setVisible(false);
    // Ticking changes the terms, so the box asks for them again.
    diamondOption_ = add(CheckBox::create({}, {this, &HeritagePanelBase::calculate}), look.option);
    diamondOption_->setVisible(false);
    fromMenu_ = addChooser(look.fromX, {this, &HeritagePanelBase::pickHeritager});
    toMenu_ = addChooser(look.toX, {this, &HeritagePanelBase::pickReceiver});
    successEffect_ = make<Effect>(this);
    successEffect_->setOffsetPostion(effectPlace.x, effectPlace.y);
    NResponder::add(ApplicationCMD::HERITAGE_TERMS, this, &HeritagePanelBase::getMoneyCost);
    NResponder::add(ApplicationCMD::HERITAGE_DONE, this, &HeritagePanelBase::showSuccessEffect);
}

Ref<DropDownMenu> HeritagePanelBase::addChooser(double x, Callback<void(int)> onPick) {
    const auto menu = add(DropDownMenu::create(std::move(onPick)), {x, look_.menuY});
    menu->setDownMenuSkin(look_.menuHead, look_.menuEntry);
    menu->setTextsize(look_.menuTextSize);
    return menu;
}

void HeritagePanelBase::didShow() { diamondOption_->setSelected(false); }

// Starts over with a new list. The receiver is dropped first, so receiver_ stays empty even if the
// list names one for the pane, and Start sends nothing until the player picks a receiver. The
// heritager named by the list is taken over as if picked.
void HeritagePanelBase::getListMsg(const gc::GC_HERITAGE_SECRETARY_LIST& list) {
    heritagers_ = list.passers;
    receivers_ = list.receivers;
    dropReceiver();
    offerReceivers(list.passerId);

    // Rows count from 1 after the placeholder: a passer at index 2 selects row 3. If she is not
    // among the heritagers, row stays 0 and heritager_ becomes empty.
    int row = 0;
    for (int index = 0; index < std::ssize(heritagers_); ++index) {
        if (heritagers_[std::size_t(index)].secretaryId == list.passerId) row = index + 1;
    }
    fromMenu_->setData(rowsOf("choose_heritager", heritagers_), row);
    heritager_ = idAt(heritagers_, row);
    if (heritager_) startButton_->setEnable(true);

    fromPane_->setData(recordOf(list.passerId));
    toPane_->setData(recordOf(list.receiverId));
    const bool hasHeritager = list.passerId != Long(), hasReceiver = list.receiverId != Long();
    // Overrules what setData has just set, so it must come after both calls. The giver's prompt is
    // hidden only when both are named; the receiver's shows only when she is named alone.
    fromPane_->showChangePrompt(!hasHeritager || !hasReceiver);
    toPane_->showChangePrompt(!hasHeritager && hasReceiver);

    diamondOption_->setVisible(list.diamondOption == 1);
    optionPlate_->setVisible(list.diamondOption == 1);
    if (list.diamondOption != 1) return;
    diamondOption_->setHtmlLabel(StringUtil::format(tr("heritage_cost_get"), list.diamondPercent, list.diamondCost),
                                 look_.optionTextSize, optionColor);
}

void HeritagePanelBase::offerReceivers(std::optional<Long> except) {
    offeredReceivers_ = receivers_;
    // An empty except equals no id, so all the receivers stay on offer. The copy starts from the
    // full list each time, which brings back a heritager who was left out before.
    std::erase_if(offeredReceivers_, [&](const SecretaryGeneral& one) { return one.secretaryId == except; });
    toMenu_->setData(rowsOf("choose_was_heritager", offeredReceivers_));
}

void HeritagePanelBase::pickHeritager(int row) {
    // The old receiver goes first: she may be the one just picked as heritager, and her terms
    // belonged to the former pair. Choosing the placeholder also comes through here, and leaves no
    // heritager and a Start that sends nothing.
    dropReceiver();
    startButton_->setEnable(true);
    heritager_ = idAt(heritagers_, row);
    fromPane_->setData(recordOf(heritager_));
    offerReceivers(heritager_);
}

void HeritagePanelBase::pickReceiver(int row) {
    // The row counts in offeredReceivers_, not in receivers_: with receivers A, B and C and A
    // giving, row 1 is B. The placeholder gives no record and so drops the receiver too.
    const auto record = recordOf(idAt(offeredReceivers_, row));
    // Also for one who has left meanwhile: Start must not go to the receiver who was picked before her.
    if (!record) return dropReceiver();
    receiver_ = record->id;
    toPane_->setData(record);
    calculate();
}

void HeritagePanelBase::dropReceiver() {
    receiver_.reset();
    toPane_->setData(nullptr);
    // The tooltip and the cost figures describe the terms of a pair that no longer stands.
    startButton_->tipsMsgInfo.clear();
    resetCosts();
}

// Does nothing until both are chosen, so the option can be ticked at any time. The answer arrives
// later as HERITAGE_TERMS.
void HeritagePanelBase::calculate() {
    if (heritager_ && receiver_)
        HeritageCGMessage::CG_HERITAGE_SECRETARY_CALCULATE(*heritager_, *receiver_, diamondOption_->selected());
}

void HeritagePanelBase::start() {
    if (heritager_ && receiver_)
        HeritageCGMessage::CG_HERITAGE_SECRETARY(*heritager_, *receiver_, diamondOption_->selected());
}

void HeritagePanelBase::getMoneyCost(const gc::GC_HERITAGE_SECRETARY_MONEY& terms) {
    std::string costs;  // "4321 Gold, 20 Practice", "4321金币,20阅历"
    for (const MoneyBond& cost : terms.costs) {
        const std::string amount =
            Joins::words(std::to_string(cost.num), StringUtil::getMoneyTypeName(cost.currencyMoneyType));
        // Each cost joins the text as it stands, which is not written out again: a long list costs as much a cost.
        costs += costs.empty() ? amount : Joins::words(",", amount);
        showCost(cost);
    }
    startButton_->tipsMsgInfo = Joins::words(tr("heritage_cost"), costs);
    // Gains go in the order of HeritageInfo::Gains: negotiation, refute, confidence, then the
    // level. They appear in the receiver's pane, since she is the one who gains.
    toPane_->setIncreaseNature({{terms.negotiationGain, terms.refuteGain, terms.confidenceGain}, terms.levelGain});
}

void HeritagePanelBase::showSuccessEffect() {
    // Stays off until the heritager chooser is used or a new list names a heritager, so a finished
    // heritage is not simply sent again.
    startButton_->setEnable(false);
    CommonEffectPngResource::loadEffectResource(look_.effect, {this, &HeritagePanelBase::playSuccess});
}

void HeritagePanelBase::playSuccess() {
    // The effect is fetched here and not in layOut, because its resource is loaded just before,
    // under the same name.
    successEffect_->setSource(CommonEffectPngResource::getEffect(look_.effect));
    successEffect_->show(1, Effect::onTop, effectFrameTime);
}

void HeritagePanelBase::leave() {
    // The map is asked for first, so that the secretaries open over it.
    if (look_.leavesForMap) Doors::home(Opening::Move::SlideOn);
    SecretaryDoor::open(SecretaryDoor::Way::FromHeritage);
}
