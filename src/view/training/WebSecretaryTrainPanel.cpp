/*
 * Sets the shared cultivation sheet in a tablet panel, adding a frame for the head and a practice
 * counter. initPanel makes the sheet and copies out two of its buttons, so it must run before
 * setData, which passes the secretary straight on.
 */
#include "view/training/WebSecretaryTrainPanel.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "resource/PathProxy.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/PracticeItem.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"
#include "view/training/CultivationSheet.h"

namespace {

constexpr Rect insets[] = {{20, 54, 386, 172}, {414, 54, 135, 172}};
// The head's frame is 70 wide and its picture 62, so it starts 4 before the picture both ways: 446
// + 4 = 450 and 96 + 4 = 100.
constexpr Point headFrame{446, 96}, practice{434, 184};

// A function and not a constant, because the text sizes are asked of deviceLook() when the panel
// is built.
CultivationSheet::Look sheetLook() {
    return {
        .name = {418, 64, 127, 24},
        .picture = {450, 100, 62, 62},
        .picturePath = PathProxy::getSecretaryHeadPath,
        .nameSize = deviceLook().text.content,
        .attributeSize = deviceLook().text.info,
        .table = {24, 72, 378, 144},
        .modes = {80, 242, 460, 116},
        .mode = {.size = deviceLook().text.content, .color = 0x000000},
        .cost = {.size = deviceLook().text.info, .color = 0x8A4B12},
        .costOffset = {26, 26},
        .buttonSkin = "",  // the usual button, 76 wide: Cultivate under the middle, Save and Cancel round it
        .cultivate = {246, 364},
        .save = {188, 364},
        .cancel = {304, 364},
        .effect = {78, 160},
    };
}

}  // namespace

WebSecretaryTrainPanel::WebSecretaryTrainPanel() : BasePanel(PanelType::PANEL_SECRETARY_TRAIN, false) { ins = this; }

void WebSecretaryTrainPanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr(215));  // Cultivate
    showCloseBtn();
    // The frames are added before the sheet, so that they lie behind its picture and texts.
    for (const Rect& inset : insets) addFrame(this, "webBlackRectBg", inset);
    addFrame(this, "webHeadBg", {headFrame.x, headFrame.y, 70, 70});
    sheet_ = add(make<CultivationSheet>(sheetLook()));
    peiyangButton = sheet_->peiyangButton;
    tihuanButton = sheet_->tihuanButton;
    add(make<PracticeItem>(MoneyLook{.offset = {30, 2}, .size = deviceLook().text.info, .tip = true}), practice);
}

void WebSecretaryTrainPanel::setData(const SecretaryData& secretary) { sheet_->setData(secretary); }

void WebSecretaryTrainPanel::didClose() { SecretaryDoor::open(SecretaryDoor::Way::AsItWas); }
