/*
 * Declares the bet window, its player cards and the looks that set phone and tablet apart. The
 * window owns two cards and hands each a callback; a card reports a tap through it and otherwise
 * keeps its own player, choice and mark. The accessors give out the inner widgets, which initPanel
 * creates, so they are null until it has run. The final classes only pick a Look.
 */
#pragma once

#include <array>

#include "shell/Long.h"
#include "view/common/frame/BasePanel.h"
#include "view/contest/ICEOBattleDoBetPanel.h"

class Bitmap;
class Button;
class CEOBattleNameWithTips;
class CheckBox;
class DropDownMenu;
class Effect;
class GameImage;
class Shape;
namespace gc {
struct GC_CEOWAR_GET_BET_PANEL;
}

/// A bet on one of the two players of a pairing: the player supported, an amount of the server's and Submit.
class CEOBattleDoBetPanelBase : public BasePanel, public ICEOBattleDoBetPanel {
public:
    /// One player's card. A place without a player reads "No Opponent" and cannot be chosen.
    class PlayerInfo final : public Sprite {
    public:
        struct Look {
            Size size;
            const char *frame, *headFrame;
            Point headFrameAt, headAt;
            Rect name, level, reputation;
            double radioY;  // "Support" and its box, centred across the card
            Point noArmy;
            int textSize;
            bool effectMark;  // the effect, else an outline
            Point effectAt;
        };
        // What the window needs back from a card: the id goes out with the bet.
        struct Record {
            Long userUUId;
            std::string userName;
            int level = 0;
        };

        // Only a reference to the look is kept, so a temporary is refused at compile time.
        PlayerInfo(Look&&, Callback<>) = delete;
        PlayerInfo(const Look& look, Callback<> clickHandler) : look_(look), clickHandler_(std::move(clickHandler)) {}

        void setData(Long id, const std::string& name, int level, int icon, int reputation, Long price);
        // Does nothing on a card without a valid player id, for true and false alike.
        void setSelected(bool selected);
        bool getSelected() const { return selected_; }
        const Record& getData() const { return data_; }
        void clear() { setSelected(false); }
        CheckBox* radio() const { return radioBtn_; }
        TextField* noArmy() const { return noArmyTxt_; }
        // Tells whether a mark is wanted, which is already true while the effect's frames are
        // still loading.
        bool marked() const { return markWanted_; }

    private:
        void build() override;
        void radioTapped();
        void showMark(bool shown);
        void effectArrived();

        const Look& look_;
        Callback<> clickHandler_;
        Record data_;
        // The two usually move together, but they answer different questions: selected_ decides
        // whose id is sent, markWanted_ whether late frames may still be shown.
        bool selected_ = false, markWanted_ = false;
        Ref<Sprite> contentSpr_;
        Ref<GameImage> headImg_;
        Ref<CEOBattleNameWithTips> nameTxt_;
        Ref<TextField> levelTxt_, swTxt_, noArmyTxt_;
        Ref<CheckBox> radioBtn_;
        Ref<Shape> outline_;
        Ref<Effect> selectedEffect_;
    };

    struct Look {
        const char* background;
        PlayerInfo::Look card;
        Point firstCard, secondCard;
        const char* versus;
        Point versusAt;
        const char* coin;
        Point coinAt, amountAt, dropAt;
        Rect odds;
        int textSize;
        const char *dropHead, *dropEntry;  // null for the widget's own
        Point submitAt;
    };

    void setData(const gc::GC_CEOWAR_GET_BET_PANEL& bet) override;
    // An index outside 0 and 1 throws; a negative one becomes a huge size_t and throws as well.
    PlayerInfo* card(int i) const { return items_.at(std::size_t(i)); }
    DropDownMenu* combobox() const { return combobox_; }
    TextField* odds() const { return peilvTxt_; }
    Button* submit() const { return submit_; }

protected:
    void willShow() override;
    void didClose() override;
    // Refused as in PlayerInfo: the cards refer into this look too.
    CEOBattleDoBetPanelBase(Look&&) = delete;
    explicit CEOBattleDoBetPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_DO_BET, false), look_(look) {}

private:
    void initPanel() override;
    void submitHandler();
    void itemClick();
    void changeMoneyHandler(int) {}

    const Look& look_;
    // Index 0 holds the message's user1 and index 1 its user2.
    std::array<Ref<PlayerInfo>, 2> items_;
    Ref<DropDownMenu> combobox_;
    Ref<TextField> peilvTxt_;
    Ref<Button> submit_;
};

class CEOBattleDoBetPanel final : public CEOBattleDoBetPanelBase {
public:
    CEOBattleDoBetPanel();
};

class WebCEOBattleDoBetPanel final : public CEOBattleDoBetPanelBase {
public:
    WebCEOBattleDoBetPanel();
};
