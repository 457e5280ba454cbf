#include "view/groupbattle/GroupBattleResult.h"

#include <algorithm>
#include <cmath>

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "resource/SoundManager.h"
#include "shell/NResponder.h"
#include "shell/constants/BattleType.h"
#include "shell/events/BattleEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/battle/BattleReturns.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/tutorial/GuideManager.h"

namespace {

/// The tablet's frame, with the outcome's effects at this window's own places.
const BattleOutcomePanel::Look webFrame{
    .background = BattleOutcomePanel::Look::tablet.background,
    .grid = BattleOutcomePanel::Look::tablet.grid,
    .size = BattleOutcomePanel::Look::tablet.size,
    .winEffect = {273, 40},
    .loseEffect = {260, 30},
    .fireworks = {Point{280, 90}, Point{370, 45}, Point{460, 90}},
    .buttonSkin = BattleOutcomePanel::Look::tablet.buttonSkin,
    .replay = BattleOutcomePanel::Look::tablet.replay,
    .ok = BattleOutcomePanel::Look::tablet.ok,
    .buttonInk = BattleOutcomePanel::Look::tablet.buttonInk,
    .tutorialHoldsStage = BattleOutcomePanel::Look::tablet.tutorialHoldsStage,
    // Each from its place rightwards, large in the band above the list and the loss's text and so rising above its
    // place, but below the frame's top border: the cup right of the list's title and over its rows at 85, the heart
    // over the loss text at 80.
    .winPicture = Rect{0, -31, 74, 74},
    .losePicture = Rect{0, -21, 76, 76},  // its last frame, which stays, is 72 of them
};

const GroupBattleResultBase::Look phone{
    .frame = BattleOutcomePanel::Look::phone,
    .loseText = {236, 70, 357, 190},
    .textSize = 24,
    .listTitle = {0, -40, 429, 36},
    .titleId = 20009,  // Got reward
    .titleSize = 26,
    .list = {150, 64},
    .scroller = {0, 0, 470, 190},  // three prizes of six digits in the window
    // Three prizes within the list's width: a first slot at 162 and a step of 111 would put the third amount past it.
    .row = {.height = 45,
            .name = {0, 6, 126, 34},
            .textSize = 24,
            .firstSlot = {130, 2},
            .slotStep = 100,
            .coin = "coinIcon",
            .exp = "yueliIcon",
            .honour = "shengWang"},
    .noneId = 20010,  // None
};
const GroupBattleResultBase::Look web{
    .frame = webFrame,
    .loseText = {173, 80, 252, 110},
    .textSize = 16,
    .listTitle = {4, -20, 320, 20},
    .titleId = 20370,  // Reward
    .titleSize = 14,
    .list = {185, 80},
    .scroller = {5, 5, 380, 130},  // wide enough for a third prize, whose slot starts at 230
    .row = {.height = 25,
            .name = {0, 5, 86, 18},
            .textSize = 13,
            .firstSlot = {90, 5},
            .slotStep = 70,
            .coin = "webcoinIcon",
            .exp = "yueliIcon",
            .honour = "webLittleShengWangBg"},
    .noneId = 20367,  // None
};

constexpr int adviceText = 5771, adviceWays = 5761;  // Ways to enhance power:{0}; Change and enhance equip, ...
constexpr Color adviceColor = 0xCC3300, amountColor = 0x00FF00;
constexpr double amountGap = 5;
constexpr double unboundedWidth = 10000;  // to measure a text at its size

/// The modes whose own screen a battle of theirs returns to; any other returns home.
struct ModeFace {
    int battleType;
    FaceType face;
};
constexpr ModeFace modeFaces[] = {
    {.battleType = BattleType::MISSION, .face = FaceType::FACE_MISSION_MAP},
    {.battleType = BattleType::SPECIAL_MISSION, .face = FaceType::FACE_JINGYINGMAP},
    {.battleType = BattleType::ARENA, .face = FaceType::FACE_JINGJICHANG},
    {.battleType = BattleType::ZONE, .face = FaceType::FACE_ZONE_MAP},
    {.battleType = BattleType::TRADEDISPUTE, .face = FaceType::FACE_TRADE_MAP},
};

}  // namespace

GroupBattleResultBase::GroupBattleResultBase(const Look& look)
    : BattleOutcomePanel(PanelType::GROUP_BATTLE_RESULT, look.frame), look_(look) {}

void GroupBattleResultBase::initContent() {
    loseText = addLabel(
        this, "", look_.loseText,
        {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center, .multiline = true, .markup = true});
    winPrieShow = add(make<Sprite>(), look_.list);
    addLabel(winPrieShow, tr(look_.titleId), look_.listTitle, {.size = look_.titleSize, .color = 0xFFFFFF});
    rowHolder_ = make<Sprite>();
    scroller = winPrieShow->add(make<Scroller>(look_.scroller.size(), DirectionType::VERTICAL, rowHolder_),
                                look_.scroller.topLeft());
    scroller->setScrollDrag(true);
}

void GroupBattleResultBase::setData(const BattleResult& result) {
    addButtons();
    if (result.won()) {
        winPrieShow->setVisible(true);
        loseText->setVisible(false);
        setDetailData(result.playerBonusList);
        SoundManager::playAudio(SoundConfig::FIGHT_SUCCESS);
    } else {
        winPrieShow->setVisible(false);
        loseText->setVisible(true);
        const std::string ways = colored(StringUtil::html::tag("b", tr(adviceWays)), adviceColor);
        loseText->setMarkup(colored(StringUtil::format(tr(adviceText), ways), 0xFFFFFF));
    }
    playOutcome(result.won());
}

void GroupBattleResultBase::setDetailData(const std::vector<BattleResult::PlayerBonus>& bonuses) {
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        if (i == rows.size()) {
            rows.push_back(make<Item>(look_.row, look_.noneId));
            rows[i]->setY(look_.row.height * double(i));
        }
        rows[i]->setData(bonuses[i]);
        rowHolder_->addChild(rows[i]);
    }
    for (std::size_t i = bonuses.size(); i < rows.size(); ++i) rows[i]->removeFromParent();
    scroller->update();
}

void GroupBattleResultBase::replayed() { NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_REPLAY); }

// When another face is taking over, it closes this window on its way in: that face wins.
void GroupBattleResultBase::leave() {
    if (FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_GROUP_BATTLE) route();
}

void GroupBattleResultBase::route() {
    const auto* report = WebGroupBattleReportCenter::getInstance();
    _battleType = report->battleType;
    if (report->backFaceType != 0) return returnTo(FaceType(report->backFaceType));
    if (_battleType == BattleType::GROUP_BATTLE) {
        returnTo(FaceType::FACE_SubCompanyMap);
        return MultimissionCGMessage::CG_MULTI_MISSION_PANNEL(0);
    }
    const auto* row = std::ranges::find(modeFaces, _battleType, &ModeFace::battleType);
    returnTo(row == std::end(modeFaces) ? FaceType::FACE_SubCompanyMap : row->face);
}

void GroupBattleResultBase::returnTo(FaceType face) {
    // The group battle face has no way out of its own: a screen that this tree lacks leads home.
    BattleReturns::back(face);
}

void GroupBattleResultBase::Item::build() {
    nameText = addLabel(this, "", look_.name, {.size = look_.textSize, .color = 0xFFFFFF});
    noneText = addLabel(this, tr(noneId_), {look_.firstSlot.x, look_.name.y, look_.slotStep, look_.name.height},
                        {.size = look_.textSize, .color = 0xFFFFFF});
    noneText->setVisible(false);
}

GroupBattleResultBase::Item::Slot& GroupBattleResultBase::Item::slot(std::size_t k) {
    while (slots.size() <= k) {
        const double x = look_.firstSlot.x + look_.slotStep * double(slots.size());
        Slot made{make<Bitmap>(), addLabel(this, "", {0, look_.name.y, look_.slotStep, look_.name.height},
                                           {.size = look_.textSize, .color = amountColor})};
        made.icon->setPosition(x, look_.firstSlot.y);
        made.amount->setShrinkToFit(true);
        made.amount->setSmallestLetterScale(readableScale);
        slots.push_back(std::move(made));
    }
    return slots[k];
}

void GroupBattleResultBase::Item::setData(const BattleResult::PlayerBonus& bonus) {
    noneText->setVisible(false);
    showName(nameText.get(), bonus.playerName);
    for (const Slot& taken : slots) {
        taken.icon->removeFromParent();
        taken.amount->removeFromParent();
    }
    std::size_t next = 0;
    double free = look_.firstSlot.x;  // where the amounts before leave room
    const std::pair<int, const char*> amounts[] = {
        {bonus.gold, look_.coin}, {bonus.exp, look_.exp}, {bonus.honour, look_.honour}};
    for (const auto& [amount, icon] : amounts) {
        if (amount == 0) continue;
        const double place = look_.firstSlot.x + look_.slotStep * double(next);
        Slot& shown = slot(next++);
        shown.icon->setImage(EmbedResource::getEmbedResource(icon));
        shown.icon->setX(std::max(place, free));
        shown.amount->setText(std::to_string(amount));
        // 5 right of the icon, as far as the next slot, in letters made smaller where it needs; an amount longer
        // than that takes its room and moves the slots after it on.
        const double iconRight = shown.icon->x() + shown.icon->width();
        const double room = place + look_.slotStep - iconRight - amountGap;
        shown.amount->setX(iconRight + amountGap);
        shown.amount->setWidth(unboundedWidth);
        const double needs = std::ceil(shown.amount->textWidth() * readableScale) + 2 * TextField::gutter;
        shown.amount->setWidth(std::max(room, needs));
        free = shown.amount->x() + shown.amount->width() + (needs > room ? amountGap : 0);
        addChild(shown.icon);
        addChild(shown.amount);
    }
    noneText->setVisible(next == 0);
}

GroupBattleResult::GroupBattleResult() : GroupBattleResultBase(phone) {}

bool GroupBattleResult::replayCloses() const { return GuideManager::getInstance()->currentGuideStep() != nullptr; }

WebGroupBattleResultPanel::WebGroupBattleResultPanel() : GroupBattleResultBase(web) {}
