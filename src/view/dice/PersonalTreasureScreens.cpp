#include "view/dice/PersonalTreasureScreens.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/MobileShake.h"
#include "view/common/frame/FaceManager.h"
#include "view/dice/PersonalTreasureView.h"
#include "view/dice/TreasurePrizeRulePanel.h"

namespace {

const DotResult::Look phoneTrayLook{.tray = "treasureFaceResultBotton",
                                    .face = "treasureFaceResult",
                                    .places = {{{30, 30}, {110, 30}, {190, 30}, {30, 100}, {110, 100}, {190, 100}}}};
const DotResult::Look webTrayLook{.tray = "webTreasuresResultBotton",
                                  .face = "webTreasureResult",
                                  .places = {{{14, 14}, {54, 14}, {94, 14}, {14, 50}, {54, 50}, {94, 50}}}};

const TalkPop::Look phoneBubbleLook{
    .bubble = "treasureTalkPop", .box = {0, 0, 300, 110}, .textSize = 22, .markup = false, .greetsEmpty = true};
const TalkPop::Look webBubbleLook{
    .bubble = "webTreasureTalkPop", .box = {0, 0, 170, 64}, .textSize = 12, .markup = true, .greetsEmpty = false};

const PersonalTreasureView::ShakeResult::Look phoneResultLook{
    .background = "treasureResultPanelBg",
    .face = "treasureFacePanelResult",
    .unrolled = nullptr,
    .buttonSkin = "huhangstartbtn",
    .title = {20, 18, 460, 34},
    .places = {{{40, 70}, {113, 70}, {186, 70}, {259, 70}, {332, 70}, {405, 70}}},
    .prizes = {30, 150, 440, 70},
    .confirmAt = {70, 228},
    .changeAt = {300, 228},
    .textSize = 26,
    .prizeSize = 24,
    .prizeGap = 8};
const PersonalTreasureView::ShakeResult::Look webResultLook{
    .background = "webTreasureResultPanelBg",
    .face = "webTreasurePanelResult",
    .unrolled = "webTreasuresDefault",
    .buttonSkin = "webButtonRed",
    .title = {10, 8, 250, 20},
    .places = {{{14, 34}, {55, 34}, {96, 34}, {137, 34}, {178, 34}, {219, 34}}},
    .prizes = {14, 78, 245, 36},
    .confirmAt = {40, 118},
    .changeAt = {154, 118},
    .textSize = 14,
    .prizeSize = 13,
    .prizeGap = 4};

const PersonalTreasureView::Look phonePersonalLook{
    .rollSkin = "treasureFaceShakeBtn",
    .cup = "iosChuangGuanCap",
    .strip = "iosChuangGuanShake",
    .rulesSkin = "huhangstartbtn",
    .grey = "treasureGreyLayer",
    .rulesLabel = 20181,  // Rules
    .rulesAt = {480, 120},
    .rulesUnderGrey = false,
    .greyArea = {0, 0, 640, 960},
    .captions = {{{40, 120, 150, 30}, {250, 120, 150, 30}, {40, 165, 150, 30}, {250, 165, 150, 30}}},
    .valueGap = 8,
    .textSize = 24,
    .rollAt = {220, 620},
    .trayAt = {180, 370},
    .cupAway = {260, -260},
    .stripAt = {320, 500},
    .bubbleAt = {300, 230},
    .resultAt = {70, 560},
    .tray = &phoneTrayLook,
    .bubble = &phoneBubbleLook,
    .result = &phoneResultLook,
    .openRules = &TreasurePrizeRulePanelBase::open};
const PersonalTreasureView::Look webPersonalLook{
    .rollSkin = "webTreasuresShakeBtn",
    .cup = "webTreasuresCover",
    .strip = "webCommerceTreasureShake",
    .rulesSkin = "webTreasureRuleButton",
    .grey = "treasureGreyLayer",
    .rulesLabel = 0,
    .rulesAt = {400, 6},
    .rulesUnderGrey = true,
    .greyArea = {0, 0, 569, 417},
    .captions = {{{40, 60, 100, 20}, {180, 60, 100, 20}, {40, 86, 100, 20}, {180, 86, 100, 20}}},
    .valueGap = 6,
    .textSize = 13,
    .rollAt = {60, 300},
    .trayAt = {45, 140},
    .cupAway = {150, -150},
    .stripAt = {115, 210},
    .bubbleAt = {370, 110},
    .resultAt = {240, 200},
    .tray = &webTrayLook,
    .bubble = &webBubbleLook,
    .result = &webResultLook,
    .openRules = &TreasurePrizeRulePanelBase::open};

constexpr const char* phoneBackground = "treasureFaceBg";

}  // namespace

void PersonalTreasureFace::initFace() {
    background_ = add(make<Bitmap>());
    showBackBtn(
        {this, [](Button*) { FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true); }})
        ->setPosition(20, 20);
    view_ = add(make<PersonalTreasureView>(phonePersonalLook));
    GameConfig::resetRect(this);
}

void PersonalTreasureFace::afterShow() {
    background_->setImage(EmbedResource::getEmbedResource(phoneBackground));
    background_->setSize(640, std::max(960.0, StageManager::stageHeight() / GameConfig::layoutScale()));
    view_->greet();
    MobileShake::getInstance()->startShake({this, [this] { view_->roll(); }});
    BaseFace::afterShow();
}

void PersonalTreasureFace::close() {
    background_->setImage(nullptr);
    EmbedResource::disposeResource(phoneBackground);
    view_->reset();
    MobileShake::getInstance()->closeShake();
    BaseFace::close();
}

void WebPersonalTreasurePanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr(20176));  // Earn More
    showCloseBtn();
    addPicture(this, "webTreasurePanelBg", {10, 40});
    view_ = add(make<PersonalTreasureView>(webPersonalLook));
}

void WebPersonalTreasurePanel::show() {
    initBackground("web569_417PanelBg");
    BasePanel::show();
}

void WebPersonalTreasurePanel::close() {
    BasePanel::close();
    view_->reset();
}
