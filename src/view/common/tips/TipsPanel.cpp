/*
 * Shows a tooltip: a rounded box with marked-up text and, as asked for, buttons beneath it, two
 * gauges or a second box at its right. The show methods write and measure the text first, because
 * the size of the box and the places of the buttons derive from it; then they draw the box, place
 * it beside the given point and open the panel under `holder`. Call setOtherTips before the show
 * method it belongs to, as place counts the second box in. hide empties the panel again, called
 * directly or by the timer that a delay starts.
 */
#include "view/common/tips/TipsPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/data/HudData.h"
#include "platform/Utf.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/events/TutorialEvents.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsBox.h"
#include "view/common/tips/TipsContent.h"

namespace {

using GameConfig::layoutScale;

struct Look {
    double buttonRow;
    const char *barGround, *lifeBar, *energyBar;
    int valueSize;
    double valueWidth, lifeY, energyY;
    TextStyle::TextSize contentSize;
    const char* buttonSkin;
};
constexpr Look phoneLook{.buttonRow = 70,
                         .barGround = "battleTipsBarBg",
                         .lifeBar = "battleTipsXueBar",
                         .energyBar = "battleTipsQiShiBar",
                         .valueSize = 20,
                         .valueWidth = 152,
                         .lifeY = 43,
                         .energyY = 66,
                         .contentSize = 20,
                         .buttonSkin = "learnBtnBg"};
constexpr Look tabletLook{.buttonRow = 40,
                          .barGround = "webbattleTipsBarBg",
                          .lifeBar = "webbattleTipsXueBar",
                          .energyBar = "webbattleTipsQiShiBar",
                          .valueSize = 12,
                          .valueWidth = 120,
                          .lifeY = 40,
                          .energyY = 61,
                          .contentSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                          .buttonSkin = "learnBtnBg"};

/// The iPad's buttons have a skin of their own.
constexpr Look withButtonSkin(Look look, const char* skin) {
    look.buttonSkin = skin;
    return look;
}
constexpr Look ipadLook = withButtonSkin(tabletLook, "ipadChargeBtn");

constexpr double firstTextWidth = 220;
constexpr double oneLine = 27;  // the highest text that counts as a single line
constexpr double buttonGap = 10, bottomGap = 10;
// The least distance of the bars from the box's left edge; showBattleTips moves them further right
// for long labels.
constexpr double barX = 50;

const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, tabletLook); }
int contentSize() { return look().contentSize(); }

struct ShowOff {
    double margin;  // from the box's right
};
constexpr ShowOff iphoneShowOff{.margin = 6}, showOff{.margin = 4};
// Only the second choice, the iPhone's, has a value of its own here; look() passes the phone's
// table for it.
const ShowOff& showOffLook() { return pickByDevice(showOff, iphoneShowOff, showOff, showOff); }

/// The texts take no touch on any tree: the tip of a held item lies beside the finger, and an item dragged onto the
/// cell under the tip lands in that cell.
Ref<TextField> makeText() {
    auto field = make<TextField>();
    field->setWordWrap(true);
    // With word wrap on, the field needs some width before its first text can be measured. The
    // show methods then set their own.
    field->setWidth(firstTextWidth);
    field->setTouchable(false);
    return field;
}

void write(TextField* field, const std::string& markup, int leading) {
    // The format comes before the mark-up, so that text without a size or colour of its own is
    // laid out white and in the content size.
    field->setDefaultFormat({.size = double(contentSize()), .color = 0xFFFFFF, .leading = double(leading)});
    field->setMarkup(markup);
}

/// The width asked for; for 0 the measured one, as far as the stage has room.
double widthOr(int asked, double measured, double room) {
    // A width asked for is taken as it is, even beyond the room. A measured 640.5 in a room of
    // 600.8 becomes 600.
    return asked != 0 ? asked : std::min(measured, std::floor(room));
}

/// Along one axis: after the point, else before it, else at the far edge.
double startBeside(double point, double length, double room, double edgeGap) {
    // With a room of 800 and an edge gap of 10, a length of 300 starts at 400 for a point at 400,
    // and at 300 for a point at 600, where it would run past the end. A length of 700 at point 200
    // fits on neither side and starts at 90. The result is negative when the length exceeds the
    // room, which is why place raises it to 0.
    if (point + length < room) return point;
    return point - length > 0 ? point - length : room - length - edgeGap;
}

Ref<Button> makeButton(int textId) {
    auto button = Button::create(tr(textId), {}, {.skin = look().buttonSkin});
    button->setLabelFilter(true, 0xFEE342, 0xCD5F00, true, 0x4D1900);
    return button;
}

/// How wide a box must be for so many buttons side by side on its row, each `buttonGap` from its neighbours and from
/// the box's edges. Each tree's buttons share one skin, so the first stands for them all.
double buttonRowWidth(int buttons, const Button& one) {
    // Two buttons of 80 need 160 and three gaps of 10, which makes 190.
    return buttons == 0 ? 0 : buttons * one.width() + (buttons + 1) * buttonGap;
}

Button::Click clickOf(const Callback<>& handler) {
    // The handler is copied into the click, because the caller's own may be gone by the time the
    // button is pressed.
    return {forever, [handler] { handler(); }};
}

TipsOptions withUsualLayout(const TipsOptions& options) {
    // Margin, leading, labels and extra height fall back to their defaults.
    return {.width = options.width, .left = options.left, .right = options.right, .delay = options.delay};
}

/// Where the longer of the second and third line ends.
double barLabelsEnd(const TextField& field) {
    const std::string text = field.text();
    double end = 0;
    // Without a line break indexOf gives -1, so the start becomes 0, the loop is skipped and the
    // result stays 0.
    int start = Utf::indexOf(text, "\n") + 1;
    for (int line = 0; line < 2 && start > 0; ++line) {
        const int next = Utf::indexOf(text, "\n", start);
        // The last line has no break after it and is measured up to the end of the text; `start`
        // then becomes 0 and ends the loop.
        end = std::max(end, field.rangeBounds(start, next < 0 ? field.length() : next).right());
        start = next + 1;
    }
    return end;
}

}  // namespace

/// A bar of the battle tooltip, with its figures on it.
class TipsBar final : public Sprite {
public:
    explicit TipsBar(const char* picture) : picture_(picture) { setTouchable(false); }

    void build() override {
        addPicture(this, look().barGround);
        fill_ = addPicture(this, picture_);
        figures_ = addLabel(this, "", {0, -3, look().valueWidth, 30},
                            {.size = look().valueSize, .color = 0xFFFFFF, .align = Align::Center});
        figures_->setFilters({TextUtils::getDropShadowFilter(ColorUtil::RGB_BROWN, 100)});
    }

    // Uses the parts that build makes, so it has to come after it; showBattleTips adds the bar to
    // the panel first and then calls this.
    void show(TipsGauge gauge) {
        figures_->setText(fmt::format("{}/{}", gauge.value, gauge.most));
        // The two tests hold the scale between 0 and 1 and also guard the division, which is
        // reached only with a value above 0 and below `most`; a `most` of 0 never divides. 30 of
        // 120 gives 0.25.
        fill_->setScaleX(gauge.value <= 0 ? 0 : gauge.value >= gauge.most ? 1 : double(gauge.value) / gauge.most);
    }

private:
    // Kept as a bare pointer until build reads it, so the name must live that long; the looks
    // supply string literals.
    const char* picture_;
    Ref<Bitmap> fill_;
    Ref<TextField> figures_;
};

TipsPanel::TipsPanel() : box_(make<Shape>()), text_(makeText()), side_(make<Sprite>()), sideText_(makeText()) {
    setTouchable(false);
    GameConfig::resetRect(this);
}

void TipsPanel::build() { autoHide_.completed.connect(this, &TipsPanel::hide); }

TipsPanel::~TipsPanel() = default;

void TipsPanel::makeButtons() {
    // The four buttons are made together at first use and then kept, so one of them tells for all.
    if (left_) return;
    left_ = makeButton(288);         // Use
    right_ = makeButton(42);         // Sell
    showOff_ = makeButton(10348);    // Show
    challenge_ = makeButton(20017);  // Start
}

void TipsPanel::show(const std::string& markup, Point at, const TipsOptions& options) {
    showWithRow(markup, at, options, int(bool(options.left)) + int(bool(options.right)));
}

void TipsPanel::showWithRow(const std::string& markup, Point at, const TipsOptions& options, int rowButtons) {
    // Has to come first, since the width of the row below is taken from left_.
    makeButtons();
    if (options.delay > 0) hideAfter(options.delay);

    write(text_, markup, options.leading);
    // 20 characters that measure 200, with a margin of 10, ask for 20 + 200 + 20 + 20 = 260. The
    // button row can widen the box even beyond a width that was asked for.
    const double width =
        std::max(widthOr(options.width, text_->length() + text_->textWidth() + 2 * options.margin + 20, room().width),
                 buttonRowWidth(rowButtons, *left_));
    text_->setWidth(width - 2 * options.margin);
    // The height is read only after the new width is set, because wrapping changes it. The slack
    // for each line grows with the layout's scale but is at least 1.
    const double textHeight = text_->textHeight(), lineSlack = std::max(std::floor(2 * layoutScale()), 1.0);
    // A single line of 27 gets 37. Three lines of 60 together, with a slack of 2, get 60 + 6 + 20
    // = 86.
    text_->setHeight(textHeight > oneLine ? textHeight + text_->numLines() * lineSlack + 20
                                          : std::ceil(textHeight + 10));
    // Left and right stand side by side, so one or both take the same height.
    const double buttonRow = options.left || options.right ? look().buttonRow + buttonGap : 0;
    drawBox({width, text_->height() + buttonRow + options.extraHeight});

    // Added in drawing order: the box lies under the text, and the buttons come on top.
    for (Node* part : std::initializer_list<Node*>{box_, text_, side_}) addChild(part);
    if (options.left) addChild(left_);
    if (options.right) addChild(right_);
    // Set even when empty, since the buttons are reused and would otherwise keep the handler of an
    // earlier tip.
    left_->clickFunction = options.left;
    right_->clickFunction = options.right;
    left_->setLabel(options.leftLabel.empty() ? tr(288) : options.leftLabel);    // Use
    right_->setLabel(options.rightLabel.empty() ? tr(42) : options.rightLabel);  // Sell

    // The order matters: place reads the size that drawBox stored, and placeButtons reads the
    // positions that place has set.
    place(at * deviceLook().pointerScale(), options.margin);
    placeButtons();
    open();
}

void TipsPanel::showXuanYaoTips(const std::string& markup, Point at, const TipsOptions& options, Callback<> showOff) {
    // The show-off button shares the row with one other button; with none or with two it needs a row of its own.
    const int others = int(bool(options.left)) + int(bool(options.right));
    TipsOptions layout = withUsualLayout(options);
    // On a phone, two other buttons have their row of 80 and this adds 70 below it; with no other
    // button only the 70 are added.
    if (showOff && others != 1) layout.extraHeight += toInt(look().buttonRow);
    showWithRow(markup, at, layout, others + (showOff && others == 1 ? 1 : 0));
    showOff_->clickFunction = clickOf(showOff);
    if (!showOff) return;
    addChild(showOff_);
    showOff_->setX(box().right() - showOff_->width() - showOffLook().margin);
    // A lone button was centred by placeButtons; it moves to the left edge to make room for this
    // one.
    if (others == 1) (options.left ? left_ : right_)->setX(box_->x() + buttonGap);
    // placeButtons put every button on the first row, which two others fill, so this one goes a
    // row down.
    if (others == 2) showOff_->setY(showOff_->y() + look().buttonRow);
}

void TipsPanel::showTiaoZhanGuiguTips(const std::string& markup, Point at, const TipsOptions& options,
                                      Callback<> challenge) {
    show(markup, at, withUsualLayout(options));
    if (challenge) {
        challenge_->clickFunction = clickOf(challenge);
        addChild(challenge_);
    }
    // show gave the box no height for this button, as it counts only left and right. The box is
    // drawn again with the same width, so its middle stays where it was.
    drawBox({boxSize_.width, text_->height() + (challenge ? look().buttonRow : 0) + 30});
    centre(challenge_);
}

void TipsPanel::showBattleTips(const std::string& markup, TipsGauge life, TipsGauge energy, Point at,
                               const PlainTipsOptions& options) {
    if (!life_) {
        life_ = make<TipsBar>(look().lifeBar);
        energy_ = make<TipsBar>(look().energyBar);
    }
    write(text_, markup, options.leading);
    // The width is estimated from the number of characters: 12 of them at a content size of 20
    // give 12 * 21 = 252, plus the margins.
    double width = widthOr(options.width, text_->length() * (contentSize() + 1) + 2 * options.margin, room().width);
    text_->setWidth(width - 2 * options.margin);
    // The English labels are longer than the room before the bars, which then make way.
    const double barsAt = std::max(barX, std::ceil(options.margin + barLabelsEnd(*text_)));
    width = std::max(width, barsAt + look().valueWidth + options.margin);
    text_->setWidth(width - 2 * options.margin);
    text_->setHeight(text_->textHeight() + 22 * layoutScale());
    drawBox({width, text_->height() + options.extraHeight});
    place(at, options.margin);

    addChild(box_);
    addChild(text_);
    // The bars are placed relative to the box and so have to follow place.
    add(life_, box_->position() + Point{barsAt, look().lifeY})->show(life);
    add(energy_, box_->position() + Point{barsAt, look().energyY})->show(energy);
    open();
}

void TipsPanel::showDicTips(int tipsId, Point at, int width) {
    // The record's `weight` serves as the width and goes before the caller's, which counts only
    // when it is 0. An unknown id shows nothing and leaves the panel as it was.
    if (const TipsInfoData* tip = TipsContent::getConstantTipsInfo(tipsId))
        showTip({tip->tipsInfo, at, tip->weight != 0 ? tip->weight : width});
}

void TipsPanel::showTip(const Tip& tip) {
    show(tip.markup, tip.at,
         {.width = tip.width, .margin = tip.inset, .extraHeight = tip.extraHeight, .leading = tip.leading});
}

void TipsPanel::setOtherTips(const std::string& markup, const PlainTipsOptions& options) {
    // An empty text returns before anything is touched.
    if (markup.empty()) return;
    write(sideText_, markup, options.leading);
    const double width =
        widthOr(options.width, sideText_->length() * (contentSize() + 2) + 2 * options.margin, room().width);
    sideText_->setWidth(width - 2 * options.margin);
    sideText_->setHeight(sideText_->textHeight() + 20);
    // place reads this size to fit both boxes in as one; showWithRow is what adds the second box
    // to the panel.
    sideSize_ = {width, sideText_->height() + 2 * options.extraHeight};
    drawTipsBox(side_->graphics(), sideSize_);
    side_->add(sideText_, {double(options.margin), double(options.margin)});
}

void TipsPanel::setCenterPosition(Which button) {
    // The buttons may not exist yet. Call this after a show method, whose placeButtons would
    // overwrite the position of left and right.
    makeButtons();
    centre(button == Which::Left ? left_ : button == Which::Right ? right_ : showOff_);
}

void TipsPanel::hide() {
    // Without a parent the panel is already hidden; a second call does nothing and sends no second
    // TIPS_HIDDEN.
    if (!parent()) return;
    text_->setText("");
    removeChildren();
    removeFromParent();
    side_->removeChildren();
    side_->graphics().clear();
    // Without this, place would go on reserving room for a second box that the next tip does not
    // have.
    sideSize_ = {};
    NResponder::dispatch(ApplicationCMD::TIPS_HIDDEN);
}

void TipsPanel::hideAfter(int delay) {
    // A timer still running for an earlier tip starts over, so the new tip gets its whole delay.
    autoHide_.reset();
    autoHide_.setDelay(delay);
    autoHide_.start();
}

void TipsPanel::drawBox(Size size) {
    boxSize_ = size;
    drawTipsBox(box_->graphics(), size);
}

Size TipsPanel::room() const { return {StageManager::stageWidth() / scaleX(), StageManager::stageHeight() / scaleY()}; }

/// In the panel's own units: on "android" its scale is a little more than the layout's, which closes the gaps between
/// scaled neighbours, so the stage is measured in that scale, or a box at the far edge would end past it.
void TipsPanel::place(Point at, int margin) {
    // The boxes stand side by side, so their widths add up and the taller one gives the height:
    // 200 by 90 and 150 by 120 are fitted in as 350 by 120.
    const double width = toInt(boxSize_.width + sideSize_.width);
    const double height = std::max<double>(toInt(boxSize_.height), sideSize_.height);
    const Size room = this->room();
    box_->setPosition(std::max(0.0, startBeside(toInt(at.x / scaleX()), width, room.width, 0)),
                      std::max(0.0, startBeside(toInt(at.y / scaleY()), height, room.height, bottomGap)));
    side_->setPosition(box().right(), box_->y());
    text_->setPosition(box_->x() + margin, box_->y() + margin);
}

void TipsPanel::keepAbove(double stageY) {
    const double top = localToGlobal({0, box().y}).y, bottom = localToGlobal({0, box().bottom()}).y;
    // A box from 100 to 500 that must end above 420 rises by 80. With its top at 50 it rises by
    // only 50, so it never leaves the stage at the top.
    const double lift = std::min(bottom - stageY, top);
    if (lift <= 0) return;
    // The difference of two converted points is a pure distance, free of the panel's own position;
    // at a scale of 2, a lift of 80 becomes 40.
    const double by = globalToLocal({0, lift}).y - globalToLocal({0, 0}).y;
    for (Node* part : std::initializer_list<Node*>{box_.get(), text_.get(), side_.get(), left_.get(), right_.get(),
                                                   showOff_.get(), challenge_.get(), life_.get(), energy_.get()}) {
        // Buttons and gauges are null until a tip first needs them.
        if (part) part->setY(part->y() - by);
    }
}

void TipsPanel::placeButtons() {
    const auto centred = [&](const Button* button) { return box().center().x - button->width() / 2; };
    // A parent tells whether the other button is in this tip, so the buttons must be added before
    // this runs. Each is centred when alone and goes to its own edge when both are there.
    left_->setX(right_->parent() ? box_->x() + buttonGap : centred(left_));
    right_->setX(left_->parent() ? box().right() - right_->width() - buttonGap : centred(right_));
    // All four get their height here, shown or not, so the methods that add a button afterwards
    // need to set only its x, or move it on from this row.
    for (Button* button : {left_, right_, showOff_, challenge_}) button->setY(text_->y() + text_->height() + buttonGap);
}

// Two units left of the exact middle that placeButtons uses; the height is left alone.
void TipsPanel::centre(Button* button) { button->setX(box().center().x - button->width() / 2 - 2); }

void TipsPanel::open() {
    // The panel joins its holder before TIPS_SHOWN goes out, so listeners find it on display. The
    // show-off and challenge buttons are added only after this event.
    if (holder) holder->addChild(this);
    NResponder::dispatch(ApplicationCMD::TIPS_SHOWN);
}
