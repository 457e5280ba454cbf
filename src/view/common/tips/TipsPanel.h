#pragma once

#include "components/TipsHost.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"

class Button;
class TextField;
class TipsBar;

/// Lengths are in units of the design canvas.
struct TipsOptions {
    int width = 0;  // 0 fits the text
    /// Each one that is set puts its button under the text. They may also be functions without parameters.
    Callback<void(Button*)> left, right;
    std::string leftLabel, rightLabel;  // "Use" and "Sell" when empty
    int margin = 10, extraHeight = 10, leading = 0;
    int delay = 0;  // milliseconds until it hides itself; 0 never
};

/// The same for the battle tooltip and the side box, which have no buttons.
struct PlainTipsOptions {
    int width = 0;
    int margin = 10, extraHeight = 30, leading = 0;
};

struct TipsGauge {
    int value = 0, most = 0;
};

/// The one tooltip. It opens beside a stage point and stays until the next press.
///
///     void ItemCell::showTips(Event& event) {
///         TipsPanel::getInstance()->show(TipsContent::getPropTipsHtmlString(item_), event.stagePoint,
///                                        {.width = 260, .right = {this, &ItemCell::sell}});
///     }
class TipsPanel final : public Sprite, public TipsHost {
public:
    enum class Which { Left, Right, Center };  // the last is the show-off button

    static TipsPanel* getInstance() { return singleton<TipsPanel>(); }
    TipsPanel();
    ~TipsPanel() override;

    static inline Weak<Sprite> holder;

    void show(const std::string& markup, Point at, const TipsOptions& options = {});
    // These two add a button when its handler is set. Of the options they use the width, the handlers and the delay.
    void showXuanYaoTips(const std::string& markup, Point at, const TipsOptions& options = {}, Callback<> showOff = {});
    void showTiaoZhanGuiguTips(const std::string& markup, Point at, const TipsOptions& options, Callback<> challenge);
    /// The two bars stand behind the second and third line of the text.
    void showBattleTips(const std::string& markup, TipsGauge life, TipsGauge energy, Point at,
                        const PlainTipsOptions& options = {});
    /// A constant tip; the width serves when the record names none. An unknown id shows nothing.
    void showDicTips(int tipsId, Point at, int width = 0);
    /// Fills a box that the next show puts at its right side. An empty text does nothing.
    void setOtherTips(const std::string& markup, const PlainTipsOptions& options = {});
    void setCenterPosition(Which button);
    void hide();

    /// Lifts the open tooltip until its box ends above `stageY`, though never past the top of the stage: a screen
    /// keeps a part that must stay readable (a log along its foot) clear of it.
    void keepAbove(double stageY);

    /// The box, in the panel's own space.
    Rect box() const { return {box_->x(), box_->y(), boxSize_.width, boxSize_.height}; }

private:
    void build() override;
    void showTip(const Tip& tip) override;
    void showTableTip(int tipsId, Point at, int width) override { showDicTips(tipsId, at, width); }

    /// Widens the box, where the text would leave it narrower, until the buttons of its row stand side by side.
    void showWithRow(const std::string& markup, Point at, const TipsOptions& options, int rowButtons);
    void makeButtons();
    void hideAfter(int delay);
    void drawBox(Size size);
    /// The stage in the panel's own units.
    Size room() const;
    void place(Point at, int margin);
    void placeButtons();
    void centre(Button* button);
    void open();

    Ref<Shape> box_;
    Ref<TextField> text_;
    Ref<Sprite> side_;
    Ref<TextField> sideText_;
    Size boxSize_, sideSize_;
    Ref<Button> left_, right_, showOff_, challenge_;
    Ref<TipsBar> life_, energy_;
    Timer autoHide_{3000, 1};
};
