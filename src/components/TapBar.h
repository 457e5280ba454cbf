#pragma once

#include "components/TapItem.h"

/// A row or column of tabs, of which one is selected.
///
///     tabs_ = add(TapBar::create({this, &Screen::showPage}, {.width = 120, .gap = -5}), {20, 96});
///     tabs_->setBarData({tr(31), tr(32)});
class TapBar : public Sprite {
public:
    /// Hears of every change of the selection, the first one included, with the new index.
    using Handler = Callback<void(int)>;

    template <class T = TapBar>
    static Ref<T> create(Handler handler, const TabOptions& options = {}) {
        return make<T>(std::move(handler), options);
    }
    TapBar(Handler handler, const TabOptions& options);

    /// To be called before `setBarData`: tabs that exist all show the unselected picture until they are next selected.
    void setTapItemSkin(Image* selected, Image* unselected);
    void setTapItemSkin(const std::string& selectedKey, const std::string& unselectedKey);
    /// For tabs that are made later.
    void setTextSize(int size) { options_.textSize = size; }
    /// Rebuilds the tabs and selects one. The selection outlives a rebuild, so the same index is no change.
    void setBarData(std::vector<std::string> labels, int index = 0);

    /// As a tap does. An index without a tab is ignored.
    void selectIndex(int index);
    /// The same without telling the handler.
    void onlySetSelectedTab(int index);
    /// Takes the tabs off the bar until the next `setBarData`.
    void reset();

    /// -1 before the first selection.
    int currentSelectedIndex() const { return current_; }
    const std::vector<std::string>& labelArr() const { return labels_; }
    const std::vector<Ref<TapItem>>& itemList() const { return tabs_; }
    const TabOptions& options() const { return options_; }

protected:
    void buildTabs(std::vector<std::string> labels);
    virtual void layItem(TapItem* tab, int position);

private:
    TapItem* tabAt(int index) const;
    void mark(int index);

    Handler handler_;
    TabOptions options_;
    std::vector<std::string> labels_;
    std::vector<Ref<TapItem>> tabs_;
    Ref<Image> selectedSkin_, unselectedSkin_;
    int current_ = -1;
};

/// A bar whose tabs come with the counts of their badges.
class TapBarWithNum : public TapBar {
public:
    struct Entry {
        std::string name;
        int prizeNum = 0;
    };

    using TapBar::TapBar;
    void setBarData(const std::vector<Entry>& entries, int index = 0);
};
