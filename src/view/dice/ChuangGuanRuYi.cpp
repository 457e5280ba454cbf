/*
 * Lets the player pick one of six die faces and then confirm or cancel. The pick lives in
 * selected_ as the face's own number, which each button carries as its index. Both ways out end in
 * clearChoice, so a panel that opens again shows no old pick.
 */
#include "view/dice/ChuangGuanRuYi.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/RushportCGMessage.h"
#include "utils/ColorUtil.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

constexpr Point firstFace{85, 50};
constexpr Point faceStep{120, 120};
constexpr double buttonsY = 320, cancelX = 140, okX = 284;

}  // namespace

void ChuangGuanRuYi::initPanel() {
    initBackground("promptPanelBg");
    for (int i = 0; i < faces; ++i) {
        // Three faces to a row: i = 4 is column 1 of row 1, at (85 + 120, 50 + 120) = (205, 170),
        // and stands for face 5.
        const Point at{firstFace.x + faceStep.x * (i % 3), firstFace.y + faceStep.y * (i / 3)};
        faces_[std::size_t(i)] = add(Button::create("", {this, &ChuangGuanRuYi::pick},
                                                    {.skin = "iosRuYi" + std::to_string(i + 1), .index = i + 1}),
                                     at);
    }
    cancel = add(Button::create("", {this, [this](Button*) { dismiss(); }}, {.skin = "promptPanelCancel"}),
                 {cancelX, buttonsY});
    ok = add(Button::create("", {this, [this](Button*) { confirm(); }}, {.skin = "promptPanelOK"}), {okX, buttonsY});
}

void ChuangGuanRuYi::pick(Button* face) {
    for (const auto& each : faces_) ColorUtil::deHighLight(each);
    ColorUtil::highLight(face);
    selected_ = face->index;
}

void ChuangGuanRuYi::dismiss() {
    close();
    clearChoice();
}

void ChuangGuanRuYi::confirm() {
    // The value before the first pick is 0 and after a clear -1; both fall outside 1 to 6 and lead
    // to the prompt, which leaves the panel open.
    if (selected_ >= 1 && selected_ <= faces) {
        const int chosen = selected_;
        close();
        thrown();
        RushportCGMessage::CG_RUSH_PORT_ROCK_LUCKY_DICE(ruYiType, chosen);
    } else {
        PromptInfo::showContent(tr("chuang_guan_select_num_first"));  // Please choose the dice number you want
    }
    clearChoice();
}

void ChuangGuanRuYi::clearChoice() {
    for (const auto& each : faces_) ColorUtil::deHighLight(each);
    selected_ = noFace;
}
