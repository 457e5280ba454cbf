#include "view/groupbattle/GroupBattleResult.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/GuideModelLocator.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/FrameStopEffect.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/constants/BattleType.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/tutorial/GuideManager.h"

namespace {

constexpr GroupBattleResultBase::Look phone{
    .background = "jieSuanKuang",
    .grid = {70, 20, 116, 216},
    .size = {640, 357},
    .loseText = {236, 70, 357, 190},
    .textSize = 24,
    .listTitle = {0, -40, 429, 36},
    .titleId = 20009,  // Got reward
    .titleSize = 26,
    .list = {190, 64},
    .scroller = {429, 190},
    .row = {.height = 45,
            .name = {0, 6, 126, 34},
            .textSize = 24,
            .firstSlot = {130, 2},
            .slotStep = 100,
            .coin = "coinIcon",
            .exp = "yueliIcon",
            .honour = "shengWang"},
    .noneId = 20010,  // None
    .winEffect = {112, 150},
    .loseEffect = {112, 150},
    .fireworks = {Point{300, -60}, Point{420, -90}, Point{540, -60}},  // clear of the list and its title
    .buttonSkin = "redSmallBtn",
    .replay = {160, 276},
    .ok = {330, 276},
    .buttonTextSize = 26,
};
constexpr GroupBattleResultBase::Look web{
    .background = "webJieSuanKuang",
    .grid = {70, 20, 116, 216},
    .size = {596, 256},
    .loseText = {173, 80, 252, 110},
    .textSize = 16,
    .listTitle = {4, -20, 320, 20},
    .titleId = 20370,  // Reward
    .titleSize = 14,
    .list = {185, 80},
    .scroller = {330, 130},
    .row = {.height = 25,
            .name = {0, 5, 96, 18},
            .textSize = 13,
            .firstSlot = {100, 3},
            .slotStep = 75,
            .coin = "webcoinIcon",
            .exp = "yueliIcon",
            .honour = "webLittleShengWangBg"},
    .noneId = 20367,  // None
    .winEffect = {96, 124},
    .loseEffect = {96, 124},
    .fireworks = {Point{280, -25}, Point{370, -55}, Point{460, -25}},
    .buttonSkin = "webButtonRed",
    .replay = {194, 210},
    .ok = {312, 210},
    .buttonTextSize = 0,
};

constexpr int okText = 249, replayText = 5781;       // OK, Replay
constexpr int adviceText = 5771, adviceWays = 5761;  // Ways to enhance power:{0}; Change and enhance equip, ...
constexpr Color adviceColor = 0xCC3300, amountColor = 0x00FF00;
constexpr int winFrameTime = 100, loseFrameTime = 80, fireworkFrameTime = 160;  // milliseconds
constexpr const char* winEffect = "tiaozhanguiguResult1";
constexpr const char* loseEffect = "tiaozhanguiguResult3";
constexpr const char* fireworkEffect = "fullScreenFlowerEffect";
// Before the touch dispatch, which listens at `Touch::dispatchPriority`.
constexpr int stagePriority = 101;

/// The modes whose own screen a battle of theirs returns to; any other returns home.
struct ModeFace {
    int battleType;
    FaceType face;
};
constexpr ModeFace modeFaces[] = {
    {BattleType::MISSION, FaceType::FACE_MISSION_MAP},    {BattleType::SPECIAL_MISSION, FaceType::FACE_JINGYINGMAP},
    {BattleType::ARENA, FaceType::FACE_JINGJICHANG},      {BattleType::ZONE, FaceType::FACE_ZONE_MAP},
    {BattleType::TRADEDISPUTE, FaceType::FACE_TRADE_MAP},
};

bool onButton(const Node* node) {
    for (; node; node = node->parent()) {
        if (dynamic_cast<const Button*>(node)) return true;
    }
    return false;
}

}  // namespace

GroupBattleResultBase::GroupBattleResultBase(const Look& look)
    : BasePanel(PanelType::GROUP_BATTLE_RESULT, false), look_(look) {}

void GroupBattleResultBase::initPanel() {
    const auto background = make<NineSlice>(EmbedResource::getEmbedResource(look_.background), look_.grid);
    background->setSize(look_.size.width, look_.size.height);
    addChildAt(background, 0);
    bgWidth = look_.size.width * GameConfig::layoutScale();
    bgHeight = look_.size.height * (GameConfig::scalesToDevice() ? GameConfig::height_Efficient : 1);

    loseText = addLabel(
        this, "", look_.loseText,
        {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center, .multiline = true, .markup = true});
    winPrieShow = add(make<Sprite>(), look_.list);
    addLabel(winPrieShow, tr(look_.titleId), look_.listTitle, {.size = look_.titleSize, .color = 0xFFFFFF});
    rowHolder_ = make<Sprite>();
    scroller = winPrieShow->add(make<Scroller>(look_.scroller, DirectionType::VERTICAL, rowHolder_));
    scroller->setScrollDrag(true);

    resultEffect = make<FrameStopEffect>(this);
    for (auto& firework : fireworks) firework = make<Effect>(this);

    const ButtonOptions button{.skin = look_.buttonSkin, .size = look_.buttonTextSize, .color = 0xFFFFFF};
    replayBtn = Button::create(tr(replayText), {this, &GroupBattleResultBase::replay}, button);
    okBtn = Button::create(tr(okText), {this, [this] { close(); }}, button);
    replayBtn->setPosition(look_.replay);
    okBtn->setPosition(look_.ok);
}

void GroupBattleResultBase::show() {
    BasePanel::show();
    Stage::instance()->on(EventType::TouchBegin).connect(this, &GroupBattleResultBase::stageTouched, stagePriority);
}

void GroupBattleResultBase::setData(const BattleResult& result) {
    addChild(replayBtn);
    addChild(okBtn);
    disposeEffects();
    if (result.won()) {
        winPrieShow->setVisible(true);
        loseText->setVisible(false);
        setDetailData(result.playerBonusList);
        SoundManager::playAudio(SoundConfig::FIGHT_SUCCESS);
        resultEffect->setOffsetPostion(look_.winEffect.x, look_.winEffect.y);
        const auto frames = CommonEffectPngResource::getEffect(winEffect);
        resultEffect->setSource(frames);
        resultEffect->stopAtFrame(frames ? frames->size() - 1 : -1, {this, &GroupBattleResultBase::startFireworks});
        resultEffect->show(1, Effect::onTop, winFrameTime);
    } else {
        winPrieShow->setVisible(false);
        loseText->setVisible(true);
        const std::string ways = colored(StringUtil::html::tag("b", tr(adviceWays)), adviceColor);
        loseText->setMarkup(colored(StringUtil::format(tr(adviceText), ways), 0xFFFFFF));
        resultEffect->setOffsetPostion(look_.loseEffect.x, look_.loseEffect.y);
        const auto frames = CommonEffectPngResource::getEffect(loseEffect);
        resultEffect->setSource(frames);
        resultEffect->stopAtFrame(frames ? frames->size() - 1 : -1);
        resultEffect->show(1, Effect::onTop, loseFrameTime);
    }
}

void GroupBattleResultBase::startFireworks() {
    for (std::size_t i = 0; i < fireworks.size(); ++i) {
        fireworks[i]->setSource(CommonEffectPngResource::getEffect(fireworkEffect));
        fireworks[i]->setOffsetPostion(look_.fireworks[i].x, look_.fireworks[i].y);
        fireworks[i]->show(Effect::forEver, 1, fireworkFrameTime);
    }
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

void GroupBattleResultBase::stageTouched(Event& event) {
    if (onButton(event.target.get()) || tutorialHoldsStage()) return;
    event.stopImmediatePropagation();
    close();
}

void GroupBattleResultBase::stopListening() { Stage::instance()->on(EventType::TouchBegin).disconnect(this); }

void GroupBattleResultBase::disposeEffects() {
    resultEffect->dispose();
    for (const auto& firework : fireworks) firework->dispose();
}

void GroupBattleResultBase::replay() {
    if (replayCloses()) return close();
    hideWithoutReturn();
    NResponder::dispatch(ApplicationCMD::GROUP_BATTLE_REPLAY);
}

void GroupBattleResultBase::hideWithoutReturn() {
    BasePanel::close();
    stopListening();
    disposeEffects();
}

void GroupBattleResultBase::close() {
    const bool wasShown = inShow();
    BasePanel::close();
    stopListening();
    disposeEffects();
    // When another face is taking over, it closes this window on its way in: that face wins.
    if (wasShown && FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_GROUP_BATTLE) route();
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
    auto* faces = FaceManager::getInstance();
    // The group battle face has no way out of its own: a screen that this tree lacks leads home.
    faces->showFace(faces->getFaceByType(face) ? face : FaceType::FACE_SubCompanyMap, false, true);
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
        slots.push_back(std::move(made));
    }
    return slots[k];
}

void GroupBattleResultBase::Item::setData(const BattleResult::PlayerBonus& bonus) {
    noneText->setVisible(false);
    nameText->setText(bonus.playerName);
    for (const Slot& taken : slots) {
        taken.icon->removeFromParent();
        taken.amount->removeFromParent();
    }
    std::size_t next = 0;
    const std::pair<int, const char*> amounts[] = {
        {bonus.gold, look_.coin}, {bonus.exp, look_.exp}, {bonus.honour, look_.honour}};
    for (const auto& [amount, icon] : amounts) {
        if (amount == 0) continue;
        Slot& shown = slot(next++);
        shown.icon->setImage(EmbedResource::getEmbedResource(icon));
        shown.amount->setText(std::to_string(amount));
        shown.amount->setX(shown.icon->x() + shown.icon->width() + 5);
        addChild(shown.icon);
        addChild(shown.amount);
    }
    noneText->setVisible(next == 0);
}

GroupBattleResult::GroupBattleResult() : GroupBattleResultBase(phone) {}

bool GroupBattleResult::tutorialHoldsStage() const {
    const auto* step = GuideManager::getInstance()->currentGuideStep();
    return step && step->condition == ApplicationCMD::STAGE_CLICKED.text;
}

bool GroupBattleResult::replayCloses() const { return GuideManager::getInstance()->currentGuideStep() != nullptr; }

WebGroupBattleResultPanel::WebGroupBattleResultPanel() : GroupBattleResultBase(web) {}

bool WebGroupBattleResultPanel::tutorialHoldsStage() const {
    return bool(GuideModelLocator::getInstance()->currentGuideStep);
}
