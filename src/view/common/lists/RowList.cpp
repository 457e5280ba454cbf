#include "view/common/lists/RowList.h"

#include "platform/Clock.h"
#include "view/common/frame/MaskLoading.h"

RowListBase::RowListBase(const RowLook& look, Callback<> filled) : look_(look), filled_(std::move(filled)) {}

void RowListBase::build() {
    const RowLook& look = look_;
    // A touch on a row that takes none goes to what lies beneath the list.
    if (look.view.width <= 0 || look.view.height <= 0) {
        setTouchable(false);
        return;
    }
    content_ = make<Sprite>();
    content_->setTouchable(false);
    const auto direction = look.step.x != 0 ? DirectionType::HORIZOTAL : DirectionType::VERTICAL;
    scroller_ = add(make<Scroller>(look.view, direction, content_));
}

RowListBase::~RowListBase() {
    // A list that goes in the middle of its fill leaves no mask behind.
    if (building_ && look_.mask) MaskLoading::hide(*look_.mask);
}

void RowListBase::setCount(int count, bool fromTop) {
    count_ = std::max(count, 0);
    fromTop_ = fromTop;
    if (look_.paced && (building_ || made_.empty())) {
        if (std::exchange(building_, true)) return;
        holder()->removeChildren();
        placed_ = 0;
        shown()->setVisible(false);
        if (look_.mask) MaskLoading::show(*look_.mask);
        return Clock::frame().connect(this, &RowListBase::step);
    }
    showRows();
}

void RowListBase::showRows() {
    holder()->removeChildren();
    placed_ = 0;
    while (placed_ < count_) place(placed_);
    endFill();
}

void RowListBase::place(int index) {
    if (index == std::ssize(made_)) made_.push_back(makeRow(index));
    Node* row = holder()->add(made_[std::size_t(index)], look_.first + look_.step * double(index));
    ++placed_;
    fillRow(row, index);
}

void RowListBase::step() {
    if (std::ssize(made_) < count_) return made_.push_back(makeRow(int(made_.size())));
    stopBuilding();
    showRows();
}

void RowListBase::endFill() {
    if (scroller_) fromTop_ ? scroller_->update() : scroller_->resizeScrollBar();
    filled_();
}

void RowListBase::stopBuilding() {
    if (!std::exchange(building_, false)) return;
    Clock::frame().disconnect(this, &RowListBase::step);
    if (look_.mask) MaskLoading::hide(*look_.mask);
    shown()->setVisible(true);
}

Node* RowListBase::rowAt(int index) const {
    return index >= 0 && index < placed_ ? made_[std::size_t(index)].get() : nullptr;
}

void RowListBase::forget() {
    stopBuilding();
    holder()->removeChildren();
    made_.clear();
    count_ = placed_ = 0;
}

void RowListBase::scrollTo(int index) {
    if (scroller_ && rowAt(index)) scroller_->moveTo(rowAt(index));
}
