#pragma once

#include <map>
#include <optional>

#include "components/Button.h"
#include "net/message/data/HudData.h"
#include "view/hud/functions/FunctionTable.h"

class PopUpDownEffect;
enum class MainSceneEffect;

/// What the four bars of function buttons share: making a button, its tap, its count badge and its glow. A bar of
/// either tree adds the layout.
class FunctionBar : public Sprite {
public:
    struct Entry {
        Ref<Button> btn;
        Ref<const OpenedFuncInfoData> info;
    };

    /// In the order in which they were made.
    const std::vector<Entry>& allButtons() const { return entries_; }
    // These are null while there is no such button. Functions are named by their `MainFuncButtonType`.
    Button* getButtonByData(const OpenedFuncInfoData& function) const;
    Button* buttonOf(int functionId) const;
    Button* signInBtn() const;
    Button* normBattleBtn() const;
    Button* bagBtn() const;

    /// A count that comes before its button waits for it.
    void refreshNum(int functionId, int count);

    /// Where no bar presents the functions that open (the web's home has no HUD), they are taken as opened at once, so
    /// that none waits for a presentation that never comes: the campaign map gives way to a function that waits.
    static void openWithoutBars();

protected:
    /// What the trees' bars do differently.
    struct Look {
        bool glowingButtons;      // every button without a count can glow
        bool namedButtons;        // a button is named after its function
        bool eventGlows;          // the button of the November event glows from the start
        bool checksActivityGlow;  // the event button's glow is set as it is made
        std::optional<Point> bagBadge;
        bool sharedContestGlow;     // the cross-server contest's button takes the CEO contest's glow
        bool closesBossWithEvents;  // the end of the events closes the boss battle window
        const char* bagFull;        // the picture over a full bag's button, and its place
        Point bagFullOffset;

        static const Look phone, tablet;
    };

    FunctionBar(Bar bar, const Look& look);
    FunctionBar(Bar bar, Look&&) = delete;
    /// Follows the counts and glows of its bar; a bar of a tree builds its own after it.
    void build() override;

    /// The opened functions that the bar starts with, by rising number. Number 19 is offered to both bars.
    std::vector<Ref<const OpenedFuncInfoData>> openedFunctions() const;
    /// Null for a function that this bar does not know. The caller places the button.
    Button* makeButton(const OpenedFuncInfoData* function);
    Button* buttonAt(int number) const;
    void removeButton(int number);
    /// Takes the new-function hint down when it points at the function.
    virtual void checkNewButtonInfo(int functionId) = 0;

    /// The event button glows while an event is open.
    void refreshActivityGlow();
    void refreshBagFull();

    const Bar bar_;
    const Look& look_;

private:
    void followCounts();
    void followGlows();
    void prepareFunction(int functionId, Button* button);
    void btnLinkTo(const FunctionRow& row);
    void setGlow(int functionId, bool glows);
    void refreshGlow(MainSceneEffect effect, bool flag);

    std::vector<Entry> entries_;
    std::map<int, int> counts_;  // by function
    Ref<PopUpDownEffect> bagFull_;
};
