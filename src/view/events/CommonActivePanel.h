#pragma once

#include "net/message/data/ChamberEventData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/events/ICommonActivePanel.h"

class Button;
class Effect;
class GameImage;
class ProgressBar;
class TextField;
class WindowCountDown;
namespace gc {
struct GC_ALL_COME_PANNEL;
}

/// A donor of the donation event: rank, name and growth. The first three stand out by their colour.
class DonorRow final : public Sprite {
public:
    /// Its three texts at `columns` of the window, `widths` wide, in a row that begins at `left` of it.
    DonorRow(int textSize, const double (&columns)[3], const double (&widths)[3], double left)
        : textSize_(textSize), columns_(columns), widths_(widths), left_(left) {}
    /// The place in the list, which a row changes as the list scrolls, gives its colour.
    void setData(int index, const CommerInfo& donor);

    Ref<TextField> texts[3];

private:
    void build() override;

    const int textSize_;
    const double (&columns_)[3];
    const double (&widths_)[3];
    const double left_;
};

/// The server-wide donation event: one figure that every player donates towards, its level and progress, a Donate
/// button that a cool-down holds, and the top donors.
class CommonActivePanelBase : public BasePanel, public ICommonActivePanel {
public:
    struct Look {
        const char* background;
        int textSize;
        int lineSize;  // of the cool-down and the rank's heading
        int levelSize;
        bool background2;  // the event's own picture behind the rest
        int defaultTitle;  // 0 for none
        Point figureFoot;  // the middle of the figure's bottom edge
        Point level;
        Color levelInk;
        Point donate, countDown, progressText, topDonor;
        Rect bar;
        int progressCaption, cdFilled, cdTick, riseText;
        bool riseJoined;  // the rise follows the text directly, else it is put in
        bool rankView;    // the donors on a page of their own, else beside the figure
        Point rankButton, backButton, heads, rows;
        int headIds[3];
        double columns[3];
        double columnWidths[3];
        double rowStep;
        double rowsHeight;       // of the view that scrolls over the rows, inside the dark box
        const char* donorFrame;  // the dark box of the donors
        Rect donorBox;
        const char* buttonSkin;
        bool playsStrip;  // the event's strip plays at a donation
    };

    /// Takes up the cool-down where the time has brought it while the window was closed.
    /// Forgets the last player's cool-down.
    void clear() override;
    void showData(const gc::GC_ALL_COME_PANNEL& values) override;
    bool rankShown() const;

    Ref<Button> donateBtn, rankBtn, backBtn;
    Ref<TextField> countDownTxt, progressTxt, topDonorTxt, levelTxt;
    Ref<RowList<DonorRow>> donors;

protected:
    explicit CommonActivePanelBase(const Look& look) : BasePanel(PanelType::PANEL_COMMON_ACTIVE, false), look_(look) {}
    explicit CommonActivePanelBase(Look&&) = delete;

private:
    void initPanel() final;
    void activityChanged(int activityId, int state);
    void tick(int left);
    void endCountDown();
    void donate();
    void showRank(bool rank);
    void placeFigure();

    const Look& look_;
    int activityId_ = 0;
    std::string effectName_;
    std::vector<CommerInfo> shownDonors_;
    std::vector<CommerInfo> rankInfo_;  // the donors by rank, as the phone's window last received them
    Ref<WindowCountDown> timer_;        // ticks only while the window shows, of itself
    Ref<GameImage> figure_, ground_;
    Ref<ProgressBar> bar_;
    Ref<Sprite> info_, rank_;
    Ref<Effect> effect_;
};

class CommonActivePanel final : public CommonActivePanelBase {
public:
    CommonActivePanel();
};

class WebCommonActivePanel final : public CommonActivePanelBase {
public:
    WebCommonActivePanel();
};
