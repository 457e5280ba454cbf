/*
 * Checks the widgets that show or set a number: slider, progress bar, money item, running number
 * and tile list. Time moves only as the tests advance the Clock, by frames or by milliseconds, so
 * movements can be checked at exact moments. The slider cases share a fixture that starts with a
 * finger already down on the slider.
 */
#include "WidgetBench.h"
#include "components/MoneyItem.h"
#include "components/ProgressBar.h"
#include "components/RunningNumber.h"
#include "components/SliderBar.h"
#include "components/TileList.h"
#include "platform/display/Bitmap.h"
#include "shell/constants/ConstantType.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The slider is a member with an initializer, so it is on the stage before the constructor's body
// sets its range and presses it.
struct Slider : WidgetBench {
    Slider() {
        slider->setRange(1, 7);
        stage->press({200, 204});
    }
    void slideTo(double x) {
        // The finger is at y 260, well below the press at 204, so a drag must go on when it
        // strays. The three frames let the slider take up the move.
        stage->move({200 + x, 260});
        Clock::advanceFrames(3);
    }

    Ref<SliderBar> slider = show(make<SliderBar>(100, 220, noteValue()));
};

// Its drawing of 100 by 50 gives the tile its size, from which the list's places follow.
struct Tile : Sprite, IListItemRenderer<int> {
    Tile() { graphics().beginFill(0).drawRect(0, 0, 100, 50); }
    const int& data() const override { return entry; }
    void setData(const int& value) override { entry = value; }
    int entry = 0;
};

using ValueWidgets = WidgetBench;

}  // namespace

TEST_F(Slider, ReportsEachNewPlaceOnceAndTheLastAtTheRelease) {
    for (const double x : {0, 110, 900}) slideTo(x);
    // The range 1 to 7 lies over a track of 220: 110 gives 1 + 6 * 110 / 220 = 4, and 900 is held
    // at the end, 7.
    EXPECT_THAT(calls(), ElementsAre(1, 4, 7));
    stage->release({100, 204});
    EXPECT_THAT(calls(), ElementsAre(1));
    EXPECT_EQ(slider->currentPosition(), 1);

    slider->setCurrentPosition(3.5);
    // 3.5 is rounded to 4, so the knob stands at 220 * 3 / 6 = 110. Setting the place by code
    // reports nothing.
    EXPECT_EQ(slider->childAt(1)->x(), 110);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(Slider, ADragEndsAfterAThousandFrames) {
    // With the three frames of slideTo this makes 1000, and the move to 110 is still reported. One
    // frame later the drag is over: neither the next move nor the release gives a 7.
    Clock::advanceFrames(997);
    slideTo(110);
    Clock::advanceFrames(1);
    slideTo(220);
    stage->release({420, 204});
    EXPECT_THAT(calls(), ElementsAre(1, 4));
}

TEST_F(Slider, DisposingEndsADrag) {
    slider->dispose();
    slideTo(110);
    stage->release({310, 204});
    // Empty also because the press alone notes nothing; the first report comes with the frames
    // after it.
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(ValueWidgets, AProgressBarFillsByItsShare) {
    const auto fraction = show(make<ProgressBar>(Size{300, 20}));
    const auto percent = show(make<ProgressBar>(Size{300, 20}, ProgressBar::Caption::Percent));
    // Fills are shares of 300: 29 of 100 gives 87. A value above the maximum is held to it in bar
    // and caption. 0.5 of 1000 would be 0.15 wide but is drawn 20 wide, and a negative value keeps
    // its caption but has no fill.
    const struct {
        double value, max, fill;
        const char *fraction, *percent;
    } cases[] = {{29, 100, 87, "EXP 29/100", "29%"},     {0, 100, 0, "EXP 0/100", "0%"},
                 {150, 100, 300, "EXP 100/100", "100%"}, {0, 0, 0, "EXP 0/0", "0%"},
                 {0.5, 1000, 20, "EXP 0.5/1000", "0%"},  {-5, 10, 0, "EXP -5/10", "-50%"}};
    for (const auto& one : cases) {
        fraction->setValue(one.value, one.max, "EXP ");
        percent->setValue(one.value, one.max);
        EXPECT_THAT(driver.texts(), ElementsAre(one.fraction, one.percent));
        // The fill is child 1 and is present only when the bar has three children.
        EXPECT_EQ(fraction->numChildren() == 3 ? fraction->childAt(1)->width() : 0, one.fill) << one.fraction;
    }
    fraction->dispose();
    fraction->setValue(1, 2);
    EXPECT_EQ(fraction->childAt(1)->width(), 150);
}

TEST_F(ValueWidgets, MoneyGivesItsExactAmountInATip) {
    const auto tipOf = [&](MoneyKind kind, bool tip, const std::string& fixed = {}) {
        const auto item = show(make<MoneyItem>(kind, MoneyLook{.offset = {40, 0}, .tip = tip}));
        item->setAmount(1234567);
        item->tipsMsgInfo = fixed;
        driver.tap(item);
        // The item goes, so that the next one shown at the same place gets its own tap.
        item->removeFromParent();
        return std::exchange(tips, {});
    };
    EXPECT_THAT(tipOf(MoneyKind::HudGold, true), ElementsAre("Gold: 1234567"));
    EXPECT_THAT(tipOf(MoneyKind::SoulPiece, true), ElementsAre("Piece:1234567"));
    EXPECT_THAT(tipOf(MoneyKind::Stamina, true), ElementsAre("#1009"));
    EXPECT_THAT(tipOf(MoneyKind::Gold, false), IsEmpty());
    // A fixed text is shown even where the look asks for no tip.
    EXPECT_THAT(tipOf(MoneyKind::Gold, false, "Earned hourly"), ElementsAre("Earned hourly"));
}

TEST_F(ValueWidgets, MoneyKeepsItsIconAfterTheAmount) {
    const auto item = make<MoneyItem>(MoneyKind::Diamond, MoneyLook{.iconAfter = true});
    item->setText("12.7");
    item->setHtmlText("<b>123456789</b>");
    // The amount still comes from setText, cut to a whole number; setHtmlText changes only what is
    // drawn.
    EXPECT_EQ(item->currentMoney(), 12);
    EXPECT_EQ(item->bg()->x(), item->moneyText()->width() + 10);
    EXPECT_EQ(MoneyItem::getMoneyIcon(ConstantType::MONEY_TYPE_ZENG_SONG)->image(), item->bg()->image());
    EXPECT_EQ(MoneyItem::getMoneyIcon(9)->image(), nullptr);
}

TEST_F(ValueWidgets, ASecondFlashKeepsTheRhythmOfTheFirst) {
    const auto item = make<MoneyItem>(MoneyKind::Gold, MoneyLook{.color = 0x351300});
    item->setText("<5");
    std::string seen;
    for (int time = 0; time < 2600; time += 100) {
        if (time == 0 || time == 500) item->shockMoneyField();
        seen += item->moneyText()->formatAt(0).color == 0x00FF00 ? 'G' : '.';
        Clock::advance(100);
    }
    // One sign for each 100 ms. The colour flips every 300 ms from the first call. The second
    // call, at 500, turns it green at once, but the flip at 600 still comes and turns it off;
    // green returns at 900 and 1500 and ends at 1800.
    EXPECT_EQ(seen, "GGG..G...GGG...GGG........");
    EXPECT_EQ(item->moneyText()->formatAt(0).color, 0xFFFFFF);
    EXPECT_EQ(item->moneyText()->text(), "<5");
}

TEST_F(ValueWidgets, ANumberRunsInWholeSteps) {
    const auto number = make<RunningNumber>();
    number->setNumberRange(0, 37);
    Clock::advance(10);
    EXPECT_EQ(number->text(), "1/100");
    // A step of 0 is refused and leaves the first run going, so it ends at 37.
    number->setNumberRange(5, 6, 0);
    Clock::advance(1000);
    EXPECT_EQ(number->text(), "37/100");
    number->setNumberRange(0, 9, 2, 50);
    Clock::advance(1000);
    // Steps of 2 stop at 8, because another would pass 9.
    EXPECT_EQ(number->text(), "8/50");
    number->setNumberRange(0, 0);
    Clock::advance(1000);
    EXPECT_EQ(number->text(), "0/100");
}

TEST_F(ValueWidgets, TilesFillRowByRow) {
    const auto list = make<TileList>();
    list->init(3, 1, 10, 5);
    EXPECT_THROW(list->setCols(0), std::invalid_argument);
    const auto tiles = list->setDataProvider<Tile>(std::vector{1, 2, 3, 4, 5, 6, 7});
    // Index 5 is column 2 of row 1: 2 * (100 + 10) = 220 and 50 + 5 = 55. Index 6 opens row 2 at
    // 110, which makes the height 110 + 50 = 160.
    EXPECT_EQ(tiles[5]->position(), (Point{220, 55}));
    EXPECT_EQ(tiles[6]->position(), (Point{0, 110}));
    EXPECT_EQ(tiles[6]->data(), 7);
    EXPECT_EQ(list->height(), 160);

    // A null entry adds no child but keeps its cell, so the third entry stands in column 2.
    list->setDataProvider({tiles[6], nullptr, tiles[0]});
    EXPECT_EQ(list->numChildren(), 2);
    EXPECT_EQ(tiles[0]->position(), (Point{220, 0}));
}
