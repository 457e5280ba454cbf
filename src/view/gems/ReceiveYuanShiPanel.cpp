/*
 * Shows the daily stone choices as rows of picture, amount and button, and sends the one that is
 * taken. initPanel picks a Look and layOut builds the rows once; setData then fills them by
 * position from the server's list. A click reaches take, which finds the row through the button's
 * index and sends the choiceId stored there. The panel also closes itself when the stone event
 * ends.
 */
#include "view/gems/ReceiveYuanShiPanel.h"

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "lang/Texts.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "shell/NResponder.h"
#include "shell/events/ActivityEvents.h"
#include "view/common/Labels.h"

// The first... rectangles and points belong to row 0; each further row is moved down by pitch.
struct ReceiveYuanShiPanelBase::Look {
    const char *picture, *buttonSkin;  // the picture's key ends in the row's number
    Rect note, firstAmount;
    Point firstPicture, firstButton;
    double pitch;
    int textSize, buttonSize;
};

namespace {

constexpr Color ink = 0x59371C;
// The number of entries sets the number of rows, and their order has to match the order of the
// choices given to setData.
constexpr const char* buttonTexts[] = {"free_str", "liang_bei", "san_bei"};  // Free, Double, Triple

constexpr ReceiveYuanShiPanelBase::Look receiveYuanShiPanelLook{.picture = "iosyuanshi",
                                                                .buttonSkin = "huhangbtnBg",
                                                                .note = {30, 96, 460, 36},
                                                                .firstAmount = {150, 178, 180, 36},
                                                                .firstPicture = {54, 156},
                                                                .firstButton = {340, 170},
                                                                .pitch = 87,
                                                                .textSize = 24,
                                                                .buttonSize = 24};
constexpr ReceiveYuanShiPanelBase::Look webReceiveYuanShiPanelLook{.picture = "webyuanshi",
                                                                   .buttonSkin = "",
                                                                   .note = {20, 52, 268, 22},
                                                                   .firstAmount = {94, 101, 100, 22},
                                                                   .firstPicture = {30, 84},
                                                                   .firstButton = {200, 96},
                                                                   .pitch = 72,
                                                                   .textSize = 13,
                                                                   .buttonSize = 0};

}  // namespace

void ReceiveYuanShiPanel::initPanel() {
    initBackground("panel520_470Bg");
    layOut(receiveYuanShiPanelLook);
}

void WebReceiveYuanShiPanel::initPanel() {
    initBackground("web308_314PanelBg");
    layOut(webReceiveYuanShiPanelLook);
}

void ReceiveYuanShiPanelBase::layOut(const Look& look) {
    setTitle(tr("ling_qu_yuan_shi"));  // Get Stone
    showCloseBtn();
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, this, &ReceiveYuanShiPanelBase::activityChanged);
    addLabel(this, tr("ling_qu_yuan_shi_mei_ri"), look.note,  // Can get stone once a day
             {.size = look.textSize, .color = ink, .bold = true});
    for (int i = 0; i < int(std::size(buttonTexts)); ++i) {
        // With a pitch of 87, row 2 is moved down by 174, so its picture goes from y 156 to 330
        // and its button from 170 to 344.
        const Point down{0, i * look.pitch};
        addPicture(this, look.picture + std::to_string(i + 1), look.firstPicture + down);
        Row& row = rows_.emplace_back();
        row.amount = addLabel(this, "", look.firstAmount, {.size = look.textSize, .color = ink, .bold = true});
        // The label was made with row 0's rectangle, so it is moved to its own row here.
        row.amount->setPosition(look.firstAmount.topLeft() + down);

        const Button::Click click{this, &ReceiveYuanShiPanelBase::take};
        // The index is how take gets from the clicked button back to its row.
        const ButtonOptions options{.skin = look.buttonSkin, .size = look.buttonSize, .index = i};
        const std::string label = tr(buttonTexts[i]);
        // The first row has a plain button and the others have one with tips, a difference setData
        // relies on. The explicit Ref<Button> gives both branches of the conditional the same
        // type.
        row.button = i == 0 ? Button::create(label, click, options)
                            : Ref<Button>(Button::create<ButtonWithTips>(label, click, options));
        add(row.button, look.firstButton + down);
    }
}

void ReceiveYuanShiPanelBase::setData(const std::vector<JewelryAllanceActivityInfoData>& choices) {
    // Runs over the rows and not the choices: a shorter list blanks the remaining rows, and
    // choices beyond the last row are ignored.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool offered = i < choices.size();
        // A row without a choice takes a default one, so it is disabled only as long as the
        // default buttonUseOrNot is not 1.
        const auto choice = offered ? choices[i] : JewelryAllanceActivityInfoData{};
        Row& row = rows_[i];
        row.choiceId = choice.buttonId;
        row.amount->setText(offered ? fmt::format("{} {}", tr("yuan_shi"), choice.stoneNum) : "");  // Stone
        row.button->setEnable(choice.buttonUseOrNot == 1);
        // The cast yields nothing for the plain button of row 0, so that row's tips are skipped.
        if (const auto withTips = cast<ButtonWithTips>(row.button)) withTips->tipsMsgInfo = choice.buttonTips;
    }
}

// Closes before sending, so rows_ has to keep its contents after closing: the choiceId is read
// afterwards.
void ReceiveYuanShiPanelBase::take(Button* button) {
    close();
    JewelryallanceCGMessage::CG_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE(rows_.at(button->index).choiceId);
}

/// The stones go with the end of their event.
void ReceiveYuanShiPanelBase::activityChanged(int activityId, int state) {
    // Other activities and other states of this one leave the panel open.
    if (activityId == ActivityId::GEM_ORE && state == ActivityState::ENDED && inShow()) close();
}
