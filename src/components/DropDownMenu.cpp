/*
 * Shows the current label on a head button and, below it, a scrolling list of buttons to choose
 * another. Labels, index and tips are kept apart from the entry buttons, which are made only when
 * the list is open or opens. rebuild() drops the old entries after new data, and buildEntries()
 * makes them again from the stored state. A pick ends in setCurrentIndex(), which settles the head
 * and the list before it calls the handler. Whether the list is open is read from the scroller's
 * visibility.
 */
#include "components/DropDownMenu.h"

#include <utility>

#include "components/Pick.h"
#include "components/Scroller.h"
#include "platform/display/Stage.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"

namespace {

constexpr Color ink = ColorUtil::TitleLableColor, listColor = 0x421100;
constexpr double listCorner = 10;
constexpr Point headLabelOffset{-10, 0};  // clear of the arrow in the head's picture

struct Look {
    const char *head, *entry;  // the pictures where the menu is given none
};
constexpr Look phoneLook{.head = "main_choose", .entry = "choose"},
    tabletLook{.head = "webMainDownBtn", .entry = "webDownBtn"};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// No picture counts as 0 by 0, so a missing skin collapses the layout and is not dereferenced.
Size sizeOf(const Image* picture) { return picture ? picture->rect().size() : Size{}; }

}  // namespace

DropDownMenu::DropDownMenu(Handler handler, const Options& options)
    : handler_(std::move(handler)), labels_(options.labels), current_(options.index), limit_(options.limit) {}

void DropDownMenu::build() {
    defaultButton =
        add(Button::create("", {this, [this] { isOpen() ? hideList() : showList(); }},
                           {.size = textSize_, .color = ink, .index = current_, .kind = ButtonType::MAINDOWNLIST}));
    defaultButton->labelOffset = headLabelOffset;
    scroller_ = add(make<Scroller>(Size{}, DirectionType::VERTICAL));
    // Hidden before the first rebuild(), which would otherwise take the list for open and make the
    // entries at once.
    hideList();
    setDownMenuSkin(EmbedResource::getEmbedResource(look().head), nullptr);
    rebuild(current_);
}

// Also puts the list right under the new head, so a place of one's own through setListBtnY() must
// be set after the skin. A null entry picture makes the next rebuild() take the default one.
void DropDownMenu::setDownMenuSkin(Image* head, Image* entry) {
    defaultButton->setSkinClass(head);
    entryPicture_ = entry;
    scroller_->setWidth(sizeOf(head).width);
    setListBtnY(sizeOf(head).height);
}

void DropDownMenu::setDownMenuSkin(const std::string& headKey, const std::string& entryKey) {
    setDownMenuSkin(EmbedResource::getEmbedResource(headKey), EmbedResource::getEmbedResource(entryKey));
}

void DropDownMenu::setTextsize(int size) {
    textSize_ = size;
    defaultButton->setLabelTextSize(size);
    if (defaultButton->getLabel()) defaultButton->setLabel(defaultButton->label());
}

void DropDownMenu::setListBtnY(double y) { scroller_->setY(y); }

void DropDownMenu::setData(std::vector<std::string> labels, int index) {
    // An empty list of labels has no valid index, not even 0, so it is ignored and the old labels
    // stay.
    if (index < 0 || index >= std::ssize(labels)) return;
    labels_ = std::move(labels);
    rebuild(index);
}

void DropDownMenu::rebuild(int index) {
    current_ = index;
    entries_.clear();
    // Must be cleared along with the entries, or buildEntries() would take the old list for the
    // current one.
    entriesBuilt_ = false;
    if (labels_.empty()) return;
    if (!entryPicture_) entryPicture_ = EmbedResource::getEmbedResource(look().entry);
    const int count = int(labels_.size());
    // Eight labels with a limit of 5 and entries 30 high give a view of 150; without a limit it is
    // 240.
    scroller_->setHeight(sizeOf(entryPicture_).height * (limit_ > 0 ? std::min(count, limit_) : count));
    showCertainBtn(index);
    // A long list from the server costs nothing until the player opens it.
    if (isOpen()) buildEntries();
}

void DropDownMenu::buildEntries() {
    // The flag is set by the test itself, so each set of labels is built at most once however
    // often the list opens.
    if (std::exchange(entriesBuilt_, true) || labels_.empty()) return;
    const Size entrySize = sizeOf(entryPicture_);
    const int count = int(labels_.size());
    const auto list = make<Sprite>();
    list->graphics().lineStyle(0, listColor).beginFill(listColor);
    // The ground covers the whole list and not only the part in view, as it scrolls along with the
    // entries.
    list->graphics().drawRoundRect(0, 0, entrySize.width, entrySize.height * count, listCorner);
    for (int i = 0; i < count; ++i) {
        const auto entry =
            Button::create<ButtonWithTips>(labels_[std::size_t(i)], {this, [this, i] { setCurrentIndex(i); }},
                                           {.size = textSize_, .color = ink, .index = i, .kind = ButtonType::DOWNLIST});
        entry->setSkinClass(entryPicture_);
        entries_.push_back(list->add(entry, {0, i * entrySize.height}));
    }
    scroller_->setViewport(list);
    // New buttons start without tips, so the stored ones are given out again after each build.
    applyTips();
}

// Kept as well as applied, so tips may be set before the list has ever been opened.
void DropDownMenu::setDownBtnTips(const std::vector<EntryTip>& tips) {
    tips_ = tips;
    applyTips();
}

void DropDownMenu::applyTips() {
    // The shorter of the two lengths counts: surplus tips are left over, and surplus entries get
    // none. An empty tip matches neither type and leaves its entry alone.
    for (std::size_t i = 0; i < std::min(tips_.size(), entries_.size()); ++i) {
        if (const auto* text = std::get_if<std::string>(&tips_[i])) entries_[i]->tipsMsgInfo = *text;
        if (const auto* id = std::get_if<int>(&tips_[i])) entries_[i]->tipsId = *id;
    }
}

void DropDownMenu::setCurrentIndex(int index) {
    if (!hasEntry(index)) return;
    // Picking the current entry only closes the list; the handler is not called, since nothing
    // changed.
    if (index == current_) return hideList();
    current_ = index;
    if (isOpen()) {
        showCertainBtn(index);
        hideList();
    } else {
        showList();
    }
    // Called last, so that the handler finds the new index and the list already in its final
    // state.
    handler_(index);
}

void DropDownMenu::showCertainBtn(int index) {
    if (!hasEntry(index)) return;
    current_ = index;
    defaultButton->setLabel(labels_[std::size_t(index)]);
}

bool DropDownMenu::isOpen() const { return scroller_->visible(); }

void DropDownMenu::hideList() { scroller_->setVisible(false); }

/// The open list lies over whatever its holder shows after the menu, and takes the taps there.
void DropDownMenu::showList() {
    if (Sprite* holder = parent()) holder->setChildIndex(this, holder->numChildren() - 1);
    // Built before the list is shown; on later openings this returns at once unless the labels
    // have changed.
    buildEntries();
    scroller_->setVisible(true);
}

void DropDownMenu::handleEvent(Event& event) {
    // The whole stage's releases are heard, so that one outside the menu can close the list, but
    // only while the menu is on the stage.
    auto& released = Stage::instance()->on(EventType::TouchEnd);
    if (event.type == EventType::AddedToStage) released.connect(this, &DropDownMenu::onRelease);
    if (event.type == EventType::RemovedFromStage) released.disconnect(this);
}

// The head is left out because its own tap toggles the list: closing it here first could let that
// tap find it closed and open it again.
void DropDownMenu::onRelease(Event& event) {
    // A drag of the list ends on the scroller's cover rather than on an entry, and must leave the list open too.
    if (event.target != defaultButton.get() && !scroller_->contains(event.target)) hideList();
}
