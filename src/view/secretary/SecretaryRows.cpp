/*
 * Runs the scrolling column of bars behind the owned and the hire lists. setData only sets the
 * number of rows; the row list then calls back to make the bars, to fill each from the model by
 * position, and to finish. The selection is a row index held here and applied again at each fill,
 * so it outlives the bars themselves.
 */
#include "view/secretary/SecretaryRows.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    Size view;
    double rowHeight;
    Rect tip;
    TextStyle::TextSize tipSize;
};
// A phone view of 389 holds three rows of 130 but for one unit, and a tablet view of 320 exactly
// four rows of 80.
constexpr Look phoneLook{.view = {390, 389}, .rowHeight = 130, .tip = {20, 120, 350, 170}, .tipSize = 24},
    tabletLook{
        .view = {230, 320}, .rowHeight = 80, .tip = {12, 120, 206, 110}, .tipSize = TextStyle::WEB_INFO_TEXT_SIZE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

MaskKey maskOf(StaffPage page) {
    return page == StaffPage::List ? MaskLoadingType::SECRETARY_LIST_PROGRESS
                                   : MaskLoadingType::SECRETARY_HIRE_LIST_PROGRESS;
}

Ref<const SecretaryData> secretaryAt(StaffPage page, int position) {
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    if (page == StaffPage::List) return model->getSecretaryData(position);
    // The candidates may have become fewer since the count was set: with 3 left, position 3 gives
    // null instead of reading past the end of the id list.
    if (position >= model->secretaryHireNumber()) return nullptr;
    return model->getHireSecretary(model->secretaryHireIdList()[position]);
}

}  // namespace

SecretaryRows::SecretaryRows(StaffPage page) : page_(page) {}

void SecretaryRows::build() {
    bars_ = add(RowList<SecretaryBarBase>::create(
        {.step = {0, look().rowHeight}, .view = look().view, .paced = true, .mask = maskOf(page_)},
        {.make = {this, &SecretaryRows::makeBar},
         .fill = {this, &SecretaryRows::fillBar},
         .filled = {this, &SecretaryRows::finish}}));
    const int size = look().tipSize();
    // New secretaries will come to you during the negotiations. You can recruit them here
    noCandidates_ = addLabel(this, tr(575), look().tip,
                             {.size = size, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .multiline = true});
    noCandidates_->setVisible(false);
}

SecretaryRows::~SecretaryRows() = default;

SecretaryBarBase* SecretaryRows::firstItem() const { return bars_->row(0); }

// Can be called only after build, which makes the row list.
void SecretaryRows::setData() {
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    bars_->setCount(page_ == StaffPage::List ? model->secretaryNumber() : model->secretaryHireNumber());
}

/// A paced fill ends a few frames after its count was set: a secretary who has gone meanwhile leaves the row hidden.
void SecretaryRows::fillBar(SecretaryBarBase& bar, int position) {
    const auto secretary = secretaryAt(page_, position);
    bar.setVisible(bool(secretary));
    if (secretary) bar.setData(position, secretary.get());
    // Bars are refilled with other positions, so the mark is set or cleared each time and never
    // left over.
    bar.setSelected(selected_ == position);
}

void SecretaryRows::finish() {
    // Decided once the fill is over, so the notice doesn't appear while candidates are still on
    // their way into the rows. The owned list never shows it.
    noCandidates_->setVisible(page_ == StaffPage::Hire && rowCount() == 0);
    filled();
}

void SecretaryRows::select(SecretaryBarBase* bar) {
    // The old bar must be unmarked before selected_ changes, because currentSelectedSecretary
    // finds it through that index.
    if (const auto before = currentSelectedSecretary()) before->setSelected(false);
    selected_ = bar ? std::optional(bar->index) : std::nullopt;
    if (bar) bar->setSelected(true);
}
