#pragma once

#include "net/message/data/ChamberEventData.h"
#include "view/chamberevents/ITradeCongress.h"
#include "view/common/frame/BasePanel.h"

class Button;
class CongressMember;
class Effect;
class TextField;

/// The trade congress of the chamber: eight seats, how many members it still needs, and Summon. When it ends, the
/// reputation gained shows in a prompt whose OK closes the window too.
class TradeCongressBase : public BasePanel, public ITradeCongress {
public:
    static constexpr int totalNum = 8;

    struct Look {
        const char* background;
        int textSize;
        Color ink;
        const char* picture;  // across the top, or none
        Rect textBox;         // the dark box behind the texts, or none
        Rect lightBox;        // the white under them, on which brown and the counts' green read, or none
        Rect condition, needed;
        Point summon;
        const char* summonSkin;  // nullptr: the tree's default button
        int summonSize;          // of its label; 0: the tree's usual size
        Point firstSeat, seatStep;
        int seatsInRow;
        const char* finishStrip;             // played before the prompt, or none
        std::string (*finished)(int honor);  // the prompt's words for the reputation gained
    };

    void setData(const std::vector<CommerceMeetingMemberData>& members, int needed, int joinValue) override;
    int getHonor() const { return honor_; }
    /// Stores the reputation and ends in the prompt.
    void setHonor(int honor);
    CongressMember* seat(int index) const { return seats_[index].get(); }

    Ref<Button> summonBtn;

protected:
    explicit TradeCongressBase(const Look& look) : BasePanel(PanelType::PANEL_TRADECONGRESS, false), look_(look) {}
    explicit TradeCongressBase(Look&&) = delete;

private:
    void initPanel() final;
    void playStrip();
    void tellFinished();

    const Look& look_;
    int honor_ = 0;
    Ref<TextField> neededTxt_;
    Ref<CongressMember> seats_[totalNum];
    Ref<Sprite> effectHolder_;
    Ref<Effect> effect_;
};

class TradeCongress final : public TradeCongressBase {
public:
    TradeCongress();
};

class WebTradeCongress final : public TradeCongressBase {
public:
    WebTradeCongress();
};
