#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"
#include "view/souls/HunterButton.h"

class Button;
class ButtonWithTips;
class CheckBox;
class HuntLine;
class Item;
class MingGeItemGridBase;
class MoneyItem;
class TextField;
namespace gc {
struct GC_ONE_KEY_HUNT_ISOPEN;
}  // namespace gc

/// What the hunting screen shows in both trees: five hunters, the souls they found, the summon, the one-key hunt and
/// its purple-merge box, the three counters and the way to the exchange. Every rule of the hunt is the server's: the
/// view sends the player's requests and draws what `ShangHunModelLocator` holds.
class HuntView final : public Sprite {
public:
    static constexpr int hunters = 5;

    struct Look {
        const HunterButton::Look* hunter;
        Point firstHunter, hunterStep;
        double lastHunterDrop;  // the fifth hunter stands this much further on
        const char* arrow;
        Point arrowOffset;     // from a hunter to the arrow after it
        Point lastArrowShift;  // of the arrow before the last hunter, beyond its place by that offset
        Point summonAt;
        Size summonSize;  // the skin's own size where a side is 0
        const char* summonSkin;
        int summonLabel;  // 0 for none
        bool hunterNamesAndCosts;
        bool disablesTappedHunter;
        const char* bagFrame;
        Rect bagBox, bagView;
        int columns;
        Point firstCell, cellStep;
        Ref<MingGeItemGridBase> (*newCell)();
        Ref<Item> (*newItem)();
        int cellTipWidth;  // a tap on a cell shows the soul's tooltip; 0 for none, as its item shows it
        const char *vipPicture, *oneKeySkin, *pickSkin;
        Point vipAt, oneKeyAt, purpleAt, pickAt;
        bool oneKeyWithHunters;  // built with the hunters, hidden, rather than shown from the start
        bool pickFollowsBag;     // "Pick&Sell" is enabled only while the bag holds a soul
        Point goldAt, diamondsAt, piecesAt, exchangeAt;
        bool exchangeIsLink;
        int textSize;             // of the hunters' names and costs and the counters
        int summonTextSize;       // 0 for the tree's usual size
        int boxTextSize;          // of the purple box's label
        bool piecesInFull;        // the fragments with every digit, the others shortened
        const char* fragment;     // the picture that flies to the fragment counter; none
        Point fragmentFirstCell;  // its place over a singly drawn cell
        bool (*fragmentFlies)();
    };

    explicit HuntView(const Look& look) : look_(look) {}
    HuntView(Look&&) = delete;

    /// Bag, hunters and counters, from the model.
    void redraw();
    void changeHebingState(int state);

    HunterButton* hunter(int position) const { return hunters_.at(std::size_t(position)); }
    Button* summon() const { return summon_; }
    Button* oneKeyHunt() const;
    CheckBox* purpleBox() const { return purple_; }
    Sprite* vipPicture() const { return vip_; }
    Button* pickAndSell() const;
    /// The way to the exchange: a button or a link.
    Node* exchange() const { return exchange_; }
    /// The cell that shows a position; null while none does.
    MingGeItemGridBase* cell(int position) const;

private:
    void build() override;
    void refreshTempBag();
    void addOneItem(int position);
    void refreshHunter();
    void writeCounters();
    void autoHunt(int offered);
    void tapHunter(int position);
    void tapCell(int bag, int index, bool enabled);
    void pickAll();
    Ref<HuntLine> newLine();
    void fillLine(HuntLine& line, int index);
    bool anySoul() const;

    const Look& look_;
    std::array<Ref<HunterButton>, hunters> hunters_;
    std::array<Ref<TextField>, hunters> names_;
    std::array<Ref<MoneyItem>, hunters> costs_;
    bool huntersBuilt_ = false;
    std::optional<int> pendingAutoHunt_;
    Ref<Button> summon_;
    Ref<ButtonWithTips> oneKey_, pick_;
    Ref<CheckBox> purple_;
    Ref<Sprite> vip_;
    Ref<RowList<HuntLine>> bag_;
    Ref<MoneyItem> gold_, diamonds_, pieces_;
    Ref<Node> fragment_, exchange_;
};
