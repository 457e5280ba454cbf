/*
 * Lists a festival's offers in a window, each row with a way to the place its offer names. setData
 * copies the offers and sets the row count; the list's fill callback then hands a row the address
 * of its offer, from which the row copies the link. A phone row follows that link from its button,
 * while a tablet row writes it as a text link that ActivityModel handles. initPanel creates the
 * list, so it has to run before setData.
 */
#include "view/events/Activity1111Panel.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"
#include "view/common/links/LinkManager.h"
#include "view/events/ActivityModel.h"

namespace {

// The panel refers to its look, and each row to the look's row part, so these objects must outlive
// both.
const Activity1111PanelBase::Look phoneLook{
    .background = "panel522_442Bg",
    .row = {.size = {480, 109}, .plate = "employeeModelBg", .textSize = 20, .goButton = true, .nameInk = 0x351300},
    .pitch = 112,
    .rowsInView = 3,
    .rowsPlace = {21, 72},
    .innerFrame = nullptr,
};
const Activity1111PanelBase::Look tabletLook{
    .background = "web328_381PanelBg",
    .row = {.size = {292, 20}, .plate = nullptr, .textSize = 12, .goButton = false, .nameInk = 0xFFFF00},
    .pitch = 20,
    .rowsInView = 13,
    .rowsPlace = {18, 56},
    .innerFrame = "webBlackRectBg",
};

constexpr int linkWidth = 80;

}  // namespace

void DiscountRow::build() {
    const Look& look = look_;
    if (look.plate) addFrame(this, look.plate, {0, 0, look.size.width, look.size.height});
    if (look.goButton) {
        // The name carries its own look; the description that follows it stands in the plain field's.
        text = addLabel(this, "", {12, 10, look.size.width - 150, look.size.height - 20},
                        {.multiline = true, .markup = true});
        // On the phone the button starts at 480 - 136 = 344, just right of the text, which ends at
        // 12 + 330 = 342.
        goBtn = add(Button::create(tr(20067),
                                   {this,
                                    [this] {  // Go to
                                        // The link is read at the press, so a row refilled with
                                        // another offer leads to the new place.
                                        if (!activityUi_.empty()) LinkManager::link(activityUi_);
                                    }},
                                   {.skin = "huhangbtnBg"}),
                    {look.size.width - 136, (look.size.height - 52) / 2});
        return;
    }
    // The tablet's line of 292 is split into 212 for the text and 80 for the link.
    text = addLabel(this, "", {0, 0, look.size.width - linkWidth, look.size.height},
                    {.size = look.textSize, .color = 0xFFFFFF, .markup = true});
    linkTxt = addLabel(this, "", {look.size.width - linkWidth, 0, double(linkWidth), look.size.height},
                       {.size = look.textSize, .color = 0x00FF00, .touchable = true, .markup = true});
    // Connected once, when the row is built; setData may then change the link's text as often as
    // it likes without adding another handler.
    ActivityModel::getInstance()->addTxtLink(linkTxt.get());
    graphics().lineStyle(1, 0x555555).moveTo(0, look.size.height - 1).lineTo(look.size.width, look.size.height - 1);
}

void DiscountRow::setData(const DiscountRateInfo* offer) {
    // A null offer only hides the row; its old texts stay until the next fill.
    setVisible(offer != nullptr);
    if (!offer) return;
    activityUi_ = offer->activityUi;
    const bool goes = !offer->activityUi.empty();
    if (look_.goButton) {
        // The name is escaped and so shows literally, while the description goes in as mark-up and
        // may carry its own tags.
        text->setMarkup(colored(escapeMarkup(offer->name), look_.nameInk, {.size = look_.textSize, .bold = true}) +
                        "<br>" + offer->desc);
        goBtn->setVisible(goes);
        return;
    }
    text->setMarkup(colored(escapeMarkup(offer->name), look_.nameInk, {.size = look_.textSize}) + " : " + offer->desc);
    // The "-" must match the character at which ActivityModel splits the target. An offer without
    // a link gets an empty text, which clears what the row showed before.
    linkTxt->setMarkup(goes ? ActivityModel::createLinkTxt(offer->activityUiName, ActivityModel::ACTIVITY_1111_LINK,
                                                           "-", {offer->activityUi})
                            : "");
}

Activity1111Panel::Activity1111Panel() : Activity1111PanelBase(phoneLook) {}
WebActivity1111Panel::WebActivity1111Panel() : Activity1111PanelBase(tabletLook) {}

void Activity1111PanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle("");
    showCloseBtn();
    // The height is a whole number of rows: 3 * 112 = 336 on the phone, 13 * 20 = 260 on the
    // tablet.
    const Size view{look.row.size.width, look.rowsInView * look.pitch};
    if (look.innerFrame)
        addFrame(this, look.innerFrame,
                 {look.rowsPlace.x - 6, look.rowsPlace.y - 6, view.width + 12, view.height + 12});
    rows = add(
        RowList<DiscountRow>::create(
            {.step = {0, look.pitch}, .view = view},
            {.make = {this, [this] { return make<DiscountRow>(look_.row); }},
             .fill = {this, [this](DiscountRow& row, int index) { row.setData(&offers_.at(std::size_t(index))); }}}),
        look.rowsPlace);
}

void Activity1111PanelBase::setData(const std::string& title, const std::vector<DiscountRateInfo>& offers) {
    // The offers are stored before the count changes, because filling a row reads offers_ by
    // index.
    offers_ = offers;
    rows->setCount(int(offers_.size()));
    resetTitle(title);
}
