#pragma once

#include <array>
#include <string>

#include "view/common/frame/BasePanel.h"
#include "view/trade/ITradePointPanel.h"

class Button;
class GameImage;
class TextField;
class WindowCountDown;
namespace gc {
struct GC_SHOW_SILVERORE_DLG;
}  // namespace gc

/// The window of a business centre: its building, output, time left and holder, a tip, and what the server offers
/// there: one function, an attack; two, a rush harvest and giving the centre up, which asks first.
class TradePointPanelBase : public BasePanel, public ITradePointPanel {
public:
    struct Look {
        const char *background, *frame, *buttonSkin;
        int titleText;  // 0 for none
        const char* colon;
        Rect building, holder;
        Point captions;
        double lineStep, valueX;
        Rect tip;
        double buttonsY, buttonsApart, buttonWidth;
        int textSize;
    };
    enum Action { ATTACK = 501, RUSH_HARVEST = 502, GIVE_UP = 503 };

    void setData(const gc::GC_SHOW_SILVERORE_DLG& centre) override;
    /// Forgets the time of the last player's centre.
    void clear() override;

    Button* button(Action action) const { return buttons_.at(action - ATTACK); }
    TextField* holderName() const { return holderName_; }
    TextField* outputLine() const { return output_; }
    TextField* timeLine() const { return time_; }
    TextField* occupyLine() const { return occupy_; }
    TextField* tipLine() const { return tip_; }

protected:
    explicit TradePointPanelBase(const Look& look) : BasePanel(PanelType::PANEL_TRADE_INFO, false), look_(look) {}
    TradePointPanelBase(Look&&) = delete;
    void initPanel() override;

private:
    void act(Action action);
    void pointAt(Action action, bool over);
    void tick(int left);
    void timeOver();
    void placeButtons();

    const Look& look_;
    Ref<GameImage> building_;
    Ref<TextField> holderName_, output_, time_, occupy_, tip_;
    std::array<Ref<Button>, 3> buttons_;
    std::array<std::string, 3> tips_;
    Ref<WindowCountDown> countDown_;  // ticks only while the window shows, of itself
    std::string defaultTip_;
    int sceneId_ = 0, page_ = 0, slot_ = 0;
};

class TradePointPanel final : public TradePointPanelBase {
public:
    TradePointPanel();
};

class WebTradePointPanel final : public TradePointPanelBase {
public:
    WebTradePointPanel();
};
