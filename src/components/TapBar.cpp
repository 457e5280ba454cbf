/*
 * Builds a row or column of tabs and keeps one of them selected. Both `setBarData` forms go
 * through `buildTabs`, which reuses the tabs left from the last fill, and then through
 * `selectIndex`, the path a tap takes too. `current_` survives a rebuild, so it may point past the
 * end of a shorter list; `tabAt` turns such an index into null.
 */
#include "components/TapBar.h"

#include "components/Pick.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"

namespace {

struct Look {
    int textSize;  // where the options name none
};
constexpr Look tallLook{.textSize = 28}, ipadLook{.textSize = 18};
const Look& look() { return pickByDevice(tallLook, tallLook, ipadLook, tallLook); }

Ref<Image> orDefault(Image* picture, const char* key) {
    return picture ? Ref<Image>(picture) : EmbedResource::getEmbedResource(key);
}

}  // namespace

TapBar::TapBar(Handler handler, const TabOptions& options) : handler_(std::move(handler)), options_(options) {
    if (options_.textSize == 0) options_.textSize = look().textSize;
}

void TapBar::setTapItemSkin(Image* selected, Image* unselected) {
    selectedSkin_ = selected;
    unselectedSkin_ = unselected;
    for (const auto& tab : tabs_) tab->setSkin(unselected, selected);
}

void TapBar::setTapItemSkin(const std::string& selectedKey, const std::string& unselectedKey) {
    setTapItemSkin(EmbedResource::getEmbedResource(selectedKey), EmbedResource::getEmbedResource(unselectedKey));
}

void TapBar::setBarData(std::vector<std::string> labels, int index) {
    buildTabs(std::move(labels));
    selectIndex(index);
}

void TapBar::buildTabs(std::vector<std::string> labels) {
    // Must come before the resize: a shorter list drops its surplus tabs there, and they would
    // otherwise stay on the bar as children.
    reset();
    labels_ = std::move(labels);
    tabs_.resize(labels_.size());
    for (int i = 0; auto& tab : tabs_) {
        const std::string& label = labels_[std::size_t(i)];
        if (tab) {
            tab->index = i;
            tab->setLabel(label);
        } else {
            tab = make<TapItem>(i, label, Handler{this, &TapBar::selectIndex}, options_);
        }
        layItem(tab, i++);
        tab->setSkin(orDefault(unselectedSkin_, "jingjichangUnselected"),
                     orDefault(selectedSkin_, "jingjichangSelected"));
        addChild(tab);
    }
}

void TapBar::layItem(TapItem* tab, int position) {
    // With width 120 and gap -5, tab 2 stands at x = 2 * 115 = 230.
    options_.vertical ? tab->setY(position * (options_.height + options_.gap))
                      : tab->setX(position * (options_.width + options_.gap));
}

void TapBar::selectIndex(int index) {
    if (!tabAt(index)) return;
    const bool changed = index != current_;
    // Needed for an unchanged index too, since a rebuild has just put the unselected picture on
    // every tab.
    mark(index);
    // Comes after the marking, so that a handler that asks the bar reads the new index.
    if (changed) handler_(index);
}

void TapBar::onlySetSelectedTab(int index) {
    if (tabAt(index) && index != current_) mark(index);
}

void TapBar::mark(int index) {
    // There is no former tab at -1, or when a rebuild left the old index past the end. The new
    // index was checked by the callers.
    if (TapItem* before = tabAt(std::exchange(current_, index))) before->setSelected(false);
    tabAt(index)->setSelected(true);
}

TapItem* TapBar::tabAt(int index) const {
    return index >= 0 && index < std::ssize(tabs_) ? tabs_[std::size_t(index)].get() : nullptr;
}

void TapBar::reset() {
    for (const auto& tab : tabs_) removeChild(tab);
}

void TapBarWithNum::setBarData(const std::vector<Entry>& entries, int index) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    buildTabs(std::move(names));
    // The badges are filled before the selection, so the handler finds the new counts in place.
    for (std::size_t i = 0; i < entries.size(); ++i) itemList()[i]->refreshNum(entries[i].prizeNum);
    selectIndex(index);
}
