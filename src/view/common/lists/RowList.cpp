/*
 * Shows a list through the rows in and near its view, and reuses the rows that leave it.
 * `setCount` starts a fill: `window` picks the indices, `showWindow` places and fills their rows,
 * `stretch` gives the content the size of the whole list, and `endFill` tells the scroller and the
 * owner. A paced list first makes its rows one a frame in `step`. While some rows are outside the
 * window, `follow` moves it with the scroller on each frame.
 */
#include "view/common/lists/RowList.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/display/Event.h"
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
    if (look_.paced && (building_ || made() == 0)) {
        // A call during the build only changes the count and the start, which `step` reads anew
        // each frame; the mask and the clock are set up once.
        if (std::exchange(building_, true)) return;
        showWindow(0, 0, false);
        hidden()->setVisible(false);
        if (look_.mask) MaskLoading::show(*look_.mask);
        return Clock::frame().connect(this, &RowListBase::step);
    }
    showRows();
}

// The old lead goes at once, but the new one is placed only by the next full fill, though `origin`
// already counts it.
void RowListBase::setLead(Ref<Node> lead) {
    if (lead_) lead_->removeFromParent();
    lead_ = std::move(lead);
}

Point RowListBase::origin() const { return lead_ ? look_.first + look_.step : look_.first; }

// A fill from the top counts as 0 before the scroller has moved there.
double RowListBase::along() const {
    if (!scroller_ || fromTop_) return 0;
    return look_.step.x != 0 ? scroller_->horizontalScrollPosition() : scroller_->verticalScrollPosition();
}

// Gives the first index and the one after the last. With a pitch of 91, a view of 364 and a scroll
// of 200 from an origin of 0, rows 2 to 6 touch the view, so the range is 2 to 7 before the margin
// widens it and the count limits it. Without a scroller or a positive pitch it is the whole list.
std::pair<int, int> RowListBase::window(double along) const {
    const bool across = look_.step.x != 0;
    const double pitch = across ? look_.step.x : look_.step.y;
    if (!scroller_ || pitch <= 0) return {0, count_};
    const double view = across ? look_.view.width : look_.view.height, first = across ? origin().x : origin().y;
    const int from = int(std::floor((along - first) / pitch)) - margin;
    const int to = int(std::ceil((along + view - first) / pitch)) + margin;
    return {std::clamp(from, 0, count_), std::clamp(to, 0, count_)};
}

void RowListBase::showRows() {
    const auto [first, end] = window(along());
    showWindow(first, end, true);
    stretch();
    endFill();
}

void RowListBase::showWindow(int first, int end, bool fillAll) {
    for (auto row = shown_.begin(); row != shown_.end();) {
        if (row->first >= first && row->first < end) {
            ++row;
            continue;
        }
        // A row that leaves the window is kept under its index for reuse, not destroyed.
        holder()->removeChild(row->second);
        kept_.insert_or_assign(row->first, std::move(row->second));
        row = shown_.erase(row);
    }
    // A fill places every row anew, in the order of the indices, after the lead.
    if (fillAll) {
        holder()->removeChildren();
        if (lead_) holder()->add(lead_, look_.first);
    }
    for (int index = first; index < end; ++index) {
        const bool wasShown = shown_.contains(index);
        if (!wasShown) {
            // The row that last had this index is preferred, then the first one kept; a new row is
            // made only when none is left. A reused row is filled again even at its old index.
            auto kept = kept_.find(index);
            if (kept == kept_.end()) kept = kept_.begin();
            shown_[index] = kept != kept_.end() ? std::move(kept->second) : makeRow();
            if (kept != kept_.end()) kept_.erase(kept);
        }
        if (fillAll || !wasShown) {
            Node* row = holder()->add(shown_[index], origin() + look_.step * double(index));
            fillRow(row, index);
        }
    }
}

// Draws a clear rectangle where all the rows would lie, so that the content measures as the full
// list. For 20 rows of height 88 at a step of 91, without a lead, it is 19 * 91 + 88 = 1817 high;
// a lead adds one step. When every row is shown, they give the size themselves.
void RowListBase::stretch() {
    if (!scroller_) return;
    content_->graphics().clear();
    const bool all = firstShown() == 0 && endShown() == count_;
    if (all || shown_.empty()) return followWhileShown(false);
    // The rows not made take the room of one that is, from the lead's place on.
    const Node* sample = shown_.begin()->second;
    const Rect own = sample->boundsIn(holder());
    const Point at = sample->position(), last = look_.step * double(count_ - (lead_ ? 0 : 1));
    const Rect row{own.x - at.x + look_.first.x, own.y - at.y + look_.first.y, own.width, own.height};
    const double left = row.x + std::min(0.0, last.x), top = row.y + std::min(0.0, last.y);
    const double right = row.right() + std::max(0.0, last.x), bottom = row.bottom() + std::max(0.0, last.y);
    content_->graphics().beginFill(0, 0).drawRect(left, top, right - left, bottom - top).endFill();
    followWhileShown(true);
}

void RowListBase::followWhileShown(bool wanted) {
    const bool follows = wanted && onStage();
    // Acts only on a change, so `follow` is never connected twice.
    if (follows == following_) return;
    following_ = follows;
    if (follows) {
        Clock::frame().connect(this, &RowListBase::follow);
    } else {
        Clock::frame().disconnect(this, &RowListBase::follow);
    }
}

/// A list that leaves the stage stops following its scroller, and one that comes back follows it from the next frame.
void RowListBase::handleEvent(Event& event) {
    if (!scroller_ || (event.type != EventType::AddedToStage && event.type != EventType::RemovedFromStage)) return;
    followWhileShown(!shown_.empty() && !(firstShown() == 0 && endShown() == count_));
}

void RowListBase::follow() {
    if (building_) return;
    // Asks the scroller itself, since `along` stays at 0 after a fill from the top.
    const auto [first, end] =
        window(look_.step.x != 0 ? scroller_->horizontalScrollPosition() : scroller_->verticalScrollPosition());
    if (first != firstShown() || end != endShown()) showWindow(first, end, false);
}

void RowListBase::step() {
    const auto [first, end] = window(along());
    if (made() < end - first) {
        // The new row waits unfilled in `kept_` under a free index, where `showWindow` will find
        // it.
        int index = first + made();
        while (kept_.contains(index)) ++index;
        kept_[index] = makeRow();
        return;
    }
    // The build must be over before `showRows` runs `filled_`: a `setCount` called from there
    // would otherwise start no fill.
    stopBuilding();
    showRows();
}

void RowListBase::endFill() {
    // A fill that keeps its place only resizes the scroll bar.
    if (scroller_) fromTop_ ? scroller_->update() : scroller_->resizeScrollBar();
    filled_();
}

void RowListBase::stopBuilding() {
    if (!std::exchange(building_, false)) return;
    Clock::frame().disconnect(this, &RowListBase::step);
    if (look_.mask) MaskLoading::hide(*look_.mask);
    hidden()->setVisible(true);
}

// Null for a row outside the window, even if it is kept for reuse.
Node* RowListBase::rowAt(int index) const {
    const auto row = shown_.find(index);
    return row != shown_.end() ? row->second.get() : nullptr;
}

// Lets go of the kept rows too, so a paced list builds anew at its next `setCount`. The lead
// leaves the display but stays held, and the next full fill puts it back.
void RowListBase::forget() {
    stopBuilding();
    holder()->removeChildren();
    shown_.clear();
    kept_.clear();
    count_ = 0;
    if (scroller_) stretch();
}

void RowListBase::scrollTo(int index) {
    if (!scroller_ || index < 0 || index >= count_) return;
    if (Node* row = rowAt(index)) {
        scroller_->moveTo(row, look_.step.x != 0 ? DirectionType::HORIZOTAL : DirectionType::VERTICAL);
    } else if (!shown_.empty()) {
        // A row not made lies where its index puts it, as large as one that is.
        const bool across = look_.step.x != 0;
        const Node* sample = shown_.begin()->second;
        // With an origin of 0, a step of 91 and a sample 88 high, row 10 is taken to lie from 910
        // to 998.
        const double start = across ? origin().x + look_.step.x * index : origin().y + look_.step.y * index;
        scroller_->moveTo(start, start + (across ? sample->width() : sample->height()),
                          across ? DirectionType::HORIZOTAL : DirectionType::VERTICAL);
    }
    // Brings the rows of the new place at once, not a frame later.
    follow();
}
