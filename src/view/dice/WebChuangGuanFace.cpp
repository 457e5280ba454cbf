#include "view/dice/WebChuangGuanFace.h"

#include "components/Button.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/DiceEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/dice/WebChuangGuanMap.h"

namespace {

constexpr WebChuangGuanFace::Look ipadLook{.mapAt = {12, 85}, .groundAt = {-12, -85}, .backY = 685};
constexpr WebChuangGuanFace::Look webLook{.mapAt = {0, 0}, .groundAt = {0, 0}, .backY = 500};

}  // namespace

const WebChuangGuanFace::Look& WebChuangGuanFace::look() { return GameConfig::isIpad() ? ipadLook : webLook; }

void WebChuangGuanFace::initFace() {
    const Look& shown = look();
    map_ = add(make<WebChuangGuanMap>(shown.groundAt), shown.mapAt);
    back = add(
        Button::create(
            "",
            {this, [](Button*) { FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true); }},
            {.kind = ButtonType::BACK}),
        {10, shown.backY});
    NResponder::add(ApplicationCMD::DICE_BOARD, this, &WebChuangGuanFace::mapArrived);
    NResponder::add(ApplicationCMD::DICE_BOARD_TASK, this, &WebChuangGuanFace::taskArrived);
    NResponder::add(ApplicationCMD::DICE_BOARD_LUCKY_DICE, this,
                    [this](const gc::GC_RUSH_PORT_DICE& dice) { map_->showRuYiTou(dice.dice); });
    NResponder::add(ApplicationCMD::DICE_BOARD_CASES, this,
                    [this](const gc::GC_RUSH_PORT_CASE& cases) { map_->showCurrentGuanQiaPrize(cases.cases); });
    NResponder::add(ApplicationCMD::DICE_BOARD_THROW, this,
                    [this](const gc::GC_RUSH_PORT_ROCK& result) { map_->shakeResult(result); });
}

void WebChuangGuanFace::mapArrived(const gc::GC_RUSH_PORT_MAP& map) {
    map_->setMapPointMsginfo(map.squares);
    map_->showLeftTimes(map.throwsLeft);
    map_->setRule(map.rules);
    map_->setRunnerPosition(map.position);
    map.hasTask == 1 ? map_->showTasking() : map_->showRule();
}

void WebChuangGuanFace::taskArrived(const gc::GC_RUSH_PORT_TASK_BOARD& task) { map_->setTask(task); }
