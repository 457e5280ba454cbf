#include "view/tvtwar/Battle3v3ResultPanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "model/Battle3v3Model.h"
#include "model/GuideModelLocator.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/FrameStopEffect.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tutorial/GuideManager.h"

namespace {

const Battle3v3ResultPanelBase::Look phoneLook{
    .background = "jieSuanKuang",
    .grid = {70, 20, 116, 216},
    .size = {592, 357},  // a margin from each edge of the screen
    .title = {166, 24, 405, 36},
    .titleSize = 24,
    .rows = {166, 70},
    .rowHeight = 48,
    .name = {0, 6, 106, 34},
    .firstValue = 108,
    .valueStep = 78,
    .textSize = 22,
    .exp = "yueliIcon",
    .honour = "shengWang",
    .points = "battle3v3JiFen",
    .streak = "battle3v3LianSheng",
    .winEffect = {88, 150},
    .loseEffect = {88, 150},
    .fireworks = {Point{276, -60}, Point{396, -90}, Point{516, -60}},
    .buttonSkin = "redSmallBtn",
    .replay = {136, 276},
    .ok = {306, 276},
    .buttonTextSize = 26,
};
const Battle3v3ResultPanelBase::Look tabletLook{
    .background = "webJieSuanKuang",
    .grid = {70, 20, 116, 216},
    .size = {596, 256},
    .title = {185, 40, 330, 20},
    .titleSize = 14,
    .rows = {185, 70},
    .rowHeight = 34,
    .name = {0, 6, 110, 20},
    .firstValue = 110,
    .valueStep = 70,
    .textSize = 12,
    .exp = "yueliIcon",
    .honour = "webLittleShengWangBg",
    .points = "webBattle3v3JiFen",
    .streak = "webBattle3v3LianSheng",
    .winEffect = {96, 124},
    .loseEffect = {96, 124},
    .fireworks = {Point{280, -25}, Point{370, -55}, Point{460, -25}},
    .buttonSkin = "webButtonRed",
    .replay = {194, 210},
    .ok = {312, 210},
    .buttonTextSize = 0,
};

constexpr int okText = 249, replayText = 5781;                                  // OK, Replay
constexpr int winFrameTime = 100, loseFrameTime = 80, fireworkFrameTime = 160;  // milliseconds
constexpr const char* winEffect = "tiaozhanguiguResult1";
constexpr const char* loseEffect = "tiaozhanguiguResult3";
constexpr const char* fireworkEffect = "fullScreenFlowerEffect";
// Before the touch dispatch.
constexpr int stagePriority = 101;
constexpr Color valueColor = 0x00FF00;

bool onButton(const Node* node) {
    for (; node; node = node->parent()) {
        if (dynamic_cast<const Button*>(node)) return true;
    }
    return false;
}

}  // namespace

Battle3v3ResultPanelBase::Battle3v3ResultPanelBase(const Look& look)
    : BasePanel(PanelType::PANEL_3V3_RESULT, false), look_(look) {}

void Battle3v3ResultPanelBase::initPanel() {
    const Look& look = look_;
    const auto background = make<NineSlice>(EmbedResource::getEmbedResource(look.background), look.grid);
    background->setSize(look.size.width, look.size.height);
    addChildAt(background, 0);
    bgWidth = look.size.width * GameConfig::layoutScale();
    bgHeight = look.size.height * (GameConfig::scalesToDevice() ? GameConfig::height_Efficient : 1);
    addLabel(this, tr(20113), look.title, {.size = look.titleSize, .color = 0xFFFFFF, .bold = true});  // Got reward
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = add(make<Row>(look), look.rows + Point{0, look.rowHeight * double(i)});
    resultEffect_ = make<FrameStopEffect>(this);
    for (auto& firework : fireworks_) firework = make<Effect>(this);
    const ButtonOptions button{.skin = look.buttonSkin, .size = look.buttonTextSize, .color = 0xFFFFFF};
    replayBtn = add(Button::create(tr(replayText), {this, &Battle3v3ResultPanelBase::replay}, button), look.replay);
    okBtn = add(Button::create(tr(okText), {this, [this] { close(); }}, button), look.ok);
}

void Battle3v3ResultPanelBase::show() {
    BasePanel::show();
    Stage::instance()->on(EventType::TouchBegin).connect(this, &Battle3v3ResultPanelBase::stageTouched, stagePriority);
}

void Battle3v3ResultPanelBase::setData(const BattleResult& result, int backFaceType) {
    const Look& look = look_;
    backFaceType_ = backFaceType;
    disposeEffects();
    const bool won = result.won();
    const auto frames = CommonEffectPngResource::getEffect(won ? winEffect : loseEffect);
    const Point at = won ? look.winEffect : look.loseEffect;
    resultEffect_->setOffsetPostion(at.x, at.y);
    resultEffect_->setSource(frames);
    const int last = frames ? int(frames->size()) - 1 : -1;
    if (won) {
        resultEffect_->stopAtFrame(last, {this, &Battle3v3ResultPanelBase::startFireworks});
    } else {
        resultEffect_->stopAtFrame(last);
    }
    resultEffect_->show(1, Effect::onTop, won ? winFrameTime : loseFrameTime);
    const auto& bonuses = result.teamBonusList;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setVisible(i < bonuses.size());
        if (i < bonuses.size()) rows[i]->setData(bonuses[i]);
    }
}

void Battle3v3ResultPanelBase::startFireworks() {
    for (std::size_t i = 0; i < fireworks_.size(); ++i) {
        fireworks_[i]->setSource(CommonEffectPngResource::getEffect(fireworkEffect));
        fireworks_[i]->setOffsetPostion(look_.fireworks[i].x, look_.fireworks[i].y);
        fireworks_[i]->show(Effect::forEver, 1, fireworkFrameTime);
    }
}

void Battle3v3ResultPanelBase::stageTouched(Event& event) {
    if (onButton(event.target.get()) || tutorialHoldsStage()) return;
    event.stopImmediatePropagation();
    close();
}

void Battle3v3ResultPanelBase::stopListening() { Stage::instance()->on(EventType::TouchBegin).disconnect(this); }

void Battle3v3ResultPanelBase::disposeEffects() {
    resultEffect_->dispose();
    for (const auto& firework : fireworks_) firework->dispose();
}

void Battle3v3ResultPanelBase::replay() {
    BasePanel::close();
    stopListening();
    disposeEffects();
    NResponder::dispatch(ApplicationCMD::BATTLE_3V3_REPLAY);
}

/// OK, a press beside the buttons and every close by the frame leave the battle.
void Battle3v3ResultPanelBase::close() {
    const bool wasShown = inShow();
    BasePanel::close();
    stopListening();
    disposeEffects();
    if (!wasShown) return;
    FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true);
    if (backFaceType_ != 0 && backFaceType_ == Battle3v3Model::BATTLE_BACK_TYPE) {
        SummitpkCGMessage::CG_MY_TEAM_BATTLE_REPORT();
    } else {
        TvtwarCGMessage::CG_OTHER_TEAM_LIST();
    }
}

void Battle3v3ResultPanelBase::Row::build() {
    const Look& look = look_;
    name = addLabel(this, "", look.name, {.size = look.textSize, .color = 0xFFFFFF});
    const char* icons[] = {look.exp, look.honour, look.points, look.streak};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double x = look.firstValue + look.valueStep * double(k);
        const auto icon = addPicture(this, icons[k], {x, look.name.y});
        values[k] = addLabel(this, "",
                             {x + icon->width() + 3, look.name.y, look.valueStep - icon->width() - 3, look.name.height},
                             {.size = look.textSize, .color = valueColor});
    }
}

void Battle3v3ResultPanelBase::Row::setData(const BattleResult::TeamBonus& bonus) {
    name->setText(Joins::caption(bonus.playerName));
    const int amounts[] = {bonus.exp, bonus.honour, bonus.points, bonus.winStreak};
    for (std::size_t k = 0; k < values.size(); ++k) values[k]->setText(std::to_string(amounts[k]));
}

Battle3v3ResultPanel::Battle3v3ResultPanel() : Battle3v3ResultPanelBase(phoneLook) {}

void Battle3v3ResultPanel::show() {
    TipsPanel::getInstance()->hide();
    Battle3v3ResultPanelBase::show();
}

bool Battle3v3ResultPanel::tutorialHoldsStage() const {
    const auto* step = GuideManager::getInstance()->currentGuideStep();
    return step && step->condition == ApplicationCMD::STAGE_CLICKED.text;
}

WebBattle3v3ResultPanel::WebBattle3v3ResultPanel() : Battle3v3ResultPanelBase(tabletLook) {}

bool WebBattle3v3ResultPanel::tutorialHoldsStage() const {
    return bool(GuideModelLocator::getInstance()->currentGuideStep);
}
