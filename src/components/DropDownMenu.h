#pragma once

#include <variant>
#include <vector>

#include "components/ButtonWithTips.h"

class Scroller;

/// Picks one of many: a head shows the current entry, and a tap on it opens the list below, over the other children
/// of the menu's holder.
///
///     menu_ = add(DropDownMenu::create({this, &Screen::pickArea}, {.limit = 5}), {30, 120});
///     menu_->setData(areaNames);
class DropDownMenu : public Sprite, public IComponentTouch {
public:
    /// Hears of every change that a pick makes, with the new index.
    using Handler = Callback<void(int)>;
    /// None, a mark-up text, or an id of the server's tips table.
    using EntryTip = std::variant<std::monostate, std::string, int>;
    struct Options {
        std::vector<std::string> labels;
        int index = 0;
        int limit = 0;  // the most entries in view, the others being reached by dragging; 0 for all
    };

    static Ref<DropDownMenu> create(Handler handler) { return create(std::move(handler), Options{}); }
    static Ref<DropDownMenu> create(Handler handler, const Options& options) {
        return make<DropDownMenu>(std::move(handler), options);
    }
    DropDownMenu(Handler handler, const Options& options);

    // These two change the head at once, and the entries at the next `setData`.
    void setDownMenuSkin(Image* head, Image* entry);
    void setDownMenuSkin(const std::string& headKey, const std::string& entryKey);
    void setTextsize(int size);
    /// Where the list starts; right under the head unless set.
    void setListBtnY(double y);

    /// Calls no handler. Ignored when the index names none of the labels.
    void setData(std::vector<std::string> labels, int index = 0);
    void setDownBtnTips(const std::vector<EntryTip>& tips);

    int currentIndex() const { return current_; }
    const std::vector<std::string>& labels() const { return labels_; }
    /// As a tap on that entry, except that a closed list opens and the head keeps its label.
    void setCurrentIndex(int index);
    /// Makes an entry current and shows it in the head, calling no handler.
    void showCertainBtn(int index);
    bool isOpen() const;
    void hideList();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}

    Ref<Button> defaultButton;  // the head

protected:
    void handleEvent(Event& event) override;

private:
    void build() override;
    bool hasEntry(int index) const { return index >= 0 && index < std::ssize(labels_); }
    void rebuild(int index);
    /// The entries of the list, once it first opens.
    void buildEntries();
    void applyTips();
    void showList();
    void onRelease(Event& event);

    Handler handler_;
    std::vector<std::string> labels_;
    int current_ = 0, limit_, textSize_ = 16;
    Ref<Image> entryPicture_;
    std::vector<Ref<ButtonWithTips>> entries_;
    bool entriesBuilt_ = false;
    std::vector<EntryTip> tips_;
    Ref<Scroller> scroller_;
};
