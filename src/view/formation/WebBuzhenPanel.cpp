#include "view/formation/WebBuzhenPanel.h"

#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/GuideModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/PracticeItem.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/formation/FormationSheet.h"
#include "view/formation/SecretaryFormationChoices.h"

namespace {

std::string nextLevelEffect(const DetailArrayData& shown) { return shown.arrayDesc2; }

const FormationSheet::Look sheetLook{
    .formations = {.pageWidth = 390,
                   .window = {174, 44, 380, 116},
                   .dots = -12,  // over the foot of the page, under its entries
                   .first = {8, 0},
                   .columns = 4,
                   .rows = 1,
                   .step = {94, 0},
                   .slipWidth = 200,
                   .page = {380, 120}},
    .heads = {.pageWidth = 150,
              .window = {18, 44, 150, 312},
              .dots = -14,  // over the foot of the page, under its heads
              .columns = 2,
              .rows = 4,
              .step = {76, 74},
              .slipWidth = 70,
              .page = {150, 336}},
    .headsMoveWithThePage = true,
    .grid = {184, 191, 200, 200},
    .gridBackground = "webtouxiang_bg",
    .firstSlot = {191, 193},
    .slotStep = {64, 67},
    .name = {396, 197, 158, 22},
    .effect = {398, 223, 154, 124},
    .nameSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
    .effectSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .effectBreak = "\n \n",
    .nextLevel = &nextLevelEffect,
    .buttonSkin = "webButtonYellow",
    .upgrade = {398, 357},
    .setDefault = {476, 357},
};
constexpr Rect infoBox{390, 191, 168, 200}, headsFrame{14, 40, 158, 318}, formationsFrame{172, 40, 386, 122};
constexpr Point practice{24, 366};
constexpr int placedForGuide = 2;

}  // namespace

WebBuzhenPanel::WebBuzhenPanel() : BasePanel(PanelType::PANEL_BUZHEN, false) { ins = this; }

void WebBuzhenPanel::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr("tactics"));  // Tactics
    showCloseBtn({this, &WebBuzhenPanel::restoreOrder});
    addFrame(this, "webBlackRectBg", formationsFrame);
    addFrame(this, "webBlackRectBg", headsFrame);
    addFrame(this, "webBlackRectBg", infoBox);
    sheet = add(make<FormationSheet>(sheetLook));
    sheet->drawn.connect(this, &WebBuzhenPanel::drawn);
    // In the plain field's ink on the window's cream, at the window's size: at 32 ten digits would run onto the grid.
    const auto points = add(make<PracticeItem>(MoneyLook{
                                .offset = {30, 2}, .size = deviceLook().text.info, .color = 0x000000, .tip = true}),
                            practice);
    points->tipsMsgInfo = tr(10240);  // Practice (Used to train secretary, upgrade Tactics, and feed cat)
}

/// A tutorial step that waits for the formation is drawn again.
void WebBuzhenPanel::drawn(int placed) {
    if (placed < placedForGuide || !GuideModelLocator::getInstance()->currentGuideStep()) return;
    GuidePanel::getInstance()->hide();
    GuidePanel::getInstance()->show();
}

/// Closed by its button, lists elsewhere put the default formation's members first again.
void WebBuzhenPanel::restoreOrder() { SecretaryModelLocator::FormationChoices().selectDefaultArray(); }
