#pragma once

#include <array>
#include <vector>

#include "components/DeviceLook.h"
#include "net/message/data/FormationData.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"

class BuzhenSecretaryItemGrid;
class Button;
class Item;
class TextField;
class ViewScrollHolder;
class ZhenXingItem;
class ZhenxingItemGrid;
struct SecretaryData;
namespace gc {
struct GC_SHOW_ARRAY_PANEL;
}  // namespace gc

/// The formation editor of both trees: the list of the player's formations, the nine slots of the one shown, its
/// name, effect, Upgrade and Default, and the list of secretaries whose heads are dragged onto the slots. It redraws
/// from every answer of the server, also while it is hidden, and sends each change behind the busy mask.
class FormationSheet final : public Sprite {
public:
    struct Strip {
        double pageWidth;  // from a page to the next
        Rect window;       // of the pages, dots included
        double dots;       // how far the dots stand below the pages' lower edge
        Point first;       // of the first cell in a page
        int columns, rows;
        Point step;  // from one cell to the next across and down
        double slipWidth;
        Size page{};  // that takes touches; none for the window's width down to the cells' foot
    };
    struct Look {
        Strip formations, heads;
        /// One page of heads, made once, which moves to each page of heads as it comes into view; the others show
        /// none. Else each page has heads of its own.
        bool headsMoveWithThePage;
        Rect grid;  // the slots' area, in the sheet's own space: a slot's head let go outside it leaves the formation
        const char* gridBackground;  // drawn over the whole area
        Point firstSlot, slotStep;
        Rect name, effect;
        TextStyle::TextSize nameSize, effectSize;
        const char* effectBreak;  // between the effect now and what the next level brings
        std::string (*nextLevel)(const DetailArrayData& shown);
        const char* buttonSkin;
        Point upgrade, setDefault;
    };
    static constexpr int slotCount = 9;
    /// The position that each slot shows, the slots counted row by row from the top left.
    static constexpr std::array<int, slotCount> positionOfSlot{6, 3, 0, 7, 4, 1, 8, 5, 2};

    FormationSheet(Look&&) = delete;
    explicit FormationSheet(const Look& look) : look_(look) {}

    void setData(const gc::GC_SHOW_ARRAY_PANEL& answer);
    /// The server's answer: drawn, and the tooltip that was open goes.
    void arrived(const gc::GC_SHOW_ARRAY_PANEL& answer);
    /// The first open and empty slot in screen order, or null.
    Ref<ZhenxingItemGrid> firstEmptyItem() const;
    /// The first of the first page's heads whose secretary stands on none of the slots; without one, says so.
    Ref<BuzhenSecretaryItemGrid> firstFreeSecretary() const;
    /// The slot of a position.
    ZhenxingItemGrid* slot(int position) const { return slots_.at(std::size_t(position)); }
    int currentFormation() const { return currentId_; }
    /// The entries of the page of formations in view.
    std::vector<Ref<ZhenXingItem>> shownFormations() const;

    Ref<Button> upgradeButton, defaultButton;
    /// After each answer is drawn, with the number of secretaries on the shown formation.
    Signal<int> drawn;

private:
    void build() override;
    void addSlots();
    void drawFormation(const DetailArrayData& shown);
    void drawFormations(const std::vector<SimpleArrayData>& formations);
    Ref<Node> makeFormationPage(int page);
    void fillFormationPage(int page);
    void fillFormationPageNode(Node* holder, int page);
    void tapFormation(int index);
    void drawHeads();
    void secretariesChanged();
    Ref<BuzhenSecretaryItemGrid> newHead();
    Ref<Node> makeHeadPage(int page);
    void fillHeadPage(int page);
    void fillHeadPageNode(Node* holder, int page);
    void pressHead(const SecretaryData* secretary, int index);
    void headDropped(Item* head);
    void setDefault();
    void upgrade();
    void markSlot(const ZhenxingItemGrid* chosen);
    static void awaitAnswer();

    const Look& look_;
    Ref<ViewScrollHolder> formationPager_, headPager_;
    std::vector<Ref<BuzhenSecretaryItemGrid>> movingHeads_;  // where they move with the page
    std::array<Ref<ZhenxingItemGrid>, slotCount> slots_;     // by position
    Ref<TextField> name_, effect_;
    std::vector<SimpleArrayData> formations_;
    int currentId_ = 0, formationPages_ = -1, headPages_ = -1;
    bool answered_ = false;
    struct Upgrade {
        int nextLevel = 0, members = 0, companyLevel = 0, practice = 0;
    } upgrade_;
};
