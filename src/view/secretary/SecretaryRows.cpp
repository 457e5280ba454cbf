#include "view/secretary/SecretaryRows.h"

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "shell/events/SecretaryEvents.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"

namespace {

struct Look {
    Size view;
    double rowHeight;
    Rect tip;
    TextStyle::TextSize tipSize;
};
constexpr Look phoneLook{.view = {390, 389}, .rowHeight = 130, .tip = {20, 120, 350, 170}, .tipSize = 24},
    tabletLook{
        .view = {230, 320}, .rowHeight = 80, .tip = {12, 120, 206, 110}, .tipSize = TextStyle::WEB_INFO_TEXT_SIZE};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

MaskKey maskOf(StaffPage page) {
    return page == StaffPage::List ? MaskLoadingType::SECRETARY_LIST_PROGRESS
                                   : MaskLoadingType::SECRETARY_HIRE_LIST_PROGRESS;
}

Ref<SecretaryData> secretaryAt(StaffPage page, int position) {
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    if (page == StaffPage::List) return model->getSecretaryData(position);
    if (position >= model->secretaryHireNumber()) return nullptr;
    return model->getHireSecretary(model->secretaryHireIdList()[position]);
}

}  // namespace

SecretaryRows::SecretaryRows(StaffPage page) : page_(page), holder_(make<Sprite>()) {
    scroller_ = add(make<Scroller>(look().view, DirectionType::VERTICAL));
    const int size = look().tipSize();
    // New secretaries will come to you during the negotiations. You can recruit them here
    noCandidates_ = addLabel(this, tr(575), look().tip,
                             {.size = size, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .multiline = true});
    noCandidates_->setVisible(false);
}

SecretaryRows::~SecretaryRows() = default;

SecretaryBarBase* SecretaryRows::firstItem() const { return bars_.empty() ? nullptr : bars_.front().get(); }

void SecretaryRows::empty() {
    stopBuilding();
    scroller_->setViewport(nullptr);
    holder_->removeChildren();
    rows_ = 0;
}

void SecretaryRows::setData() {
    empty();
    if (bars_.empty()) {
        building_ = true;
        MaskLoading::show(maskOf(page_));
        return Clock::frame().connect(this, &SecretaryRows::step);
    }
    while (addRow()) {
    }
    finish();
}

bool SecretaryRows::addRow() {
    const auto secretary = secretaryAt(page_, rows_);
    if (!secretary) return false;
    if (rows_ == int(bars_.size())) bars_.push_back(makeBar());
    holder_->add(bars_[rows_], {0, rows_ * look().rowHeight})->setData(rows_, secretary);
    ++rows_;
    return true;
}

void SecretaryRows::step() {
    if (!addRow()) finish();
}

void SecretaryRows::finish() {
    stopBuilding();
    scroller_->setViewport(holder_);
    noCandidates_->setVisible(page_ == StaffPage::Hire && rows_ == 0);
    filled();
}

void SecretaryRows::stopBuilding() {
    if (!std::exchange(building_, false)) return;
    Clock::frame().disconnect(this, &SecretaryRows::step);
    MaskLoading::hide(maskOf(page_));
}

void SecretaryRows::select(SecretaryBarBase* bar) {
    if (selected_) selected_->setSelected(false);
    selected_ = bar;
    if (bar) bar->setSelected(true);
}
