/*
 * Lays out the value, text and pointer widgets on one screen and takes pictures of it, once in the
 * phone skin and once in the tablet skin. showAll sets the platform first, because the helpers
 * choose sizes, offsets and picture folders by it. It then prepares the downloads and the screen,
 * lets one helper after another add its widgets, and puts the talk on top. The only check made
 * here is that no text is clipped; the rest is left to the pictures.
 */
#include <fmt/format.h>

#include "WidgetBench.h"
#include "components/InputText.h"
#include "components/MissionGoEffect.h"
#include "components/MoneyItem.h"
#include "components/PassWordText.h"
#include "components/PopRightLeftEffect.h"
#include "components/ProgressBar.h"
#include "components/RunningNumber.h"
#include "components/Scroller.h"
#include "components/SliderBar.h"
#include "components/TextRollComponents.h"
#include "components/TileList.h"
#include "components/TipsTextField.h"
#include "components/talk/TalkShow.h"
#include "platform/display/Bitmap.h"
#include "resource/PathProxy.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"

namespace {

constexpr Color paper = 0xF8EBCB, inset = 0x4A2E1A, white = 0xFFFFFF;

/// Shows the widgets that are not buttons in the skins of one tree.
class ValueGallery : public WidgetBench {
protected:
    // The platform must be set before anything is built, since phone() reads it. The pictures must
    // be served before the widgets that ask for them are shown.
    void showAll(std::string_view platform, Size screen) {
        GameConfig::platform = platform;
        GameConfig::clientVersion = "1.2.0";
        serveEffect("missionGoEffect");
        const std::string bodies = phone() ? "secretary/body/" : "tablet/secretary/body/";
        // The two bodies that the talk below shows, under the same ids.
        for (const int id : {101, 104})
            servePainted(PathProxy::getSecretaryBodyPath(id), fmt::format("{}{}.png", bodies, id));
        stage->setScreenSize(screen);
        // The screen size is kept in two places, the stage and StageManager, and both must agree
        // before the widgets are placed.
        StageManager::setStageWidHei(toInt(screen.width), toInt(screen.height));
        stage->graphics().beginFill(paper).drawRect(0, 0, screen.width, screen.height);
        stage->graphics().beginFill(inset).drawRoundRect(10, 10, 620, 480, 20);

        showMoney();
        showBars();
        showTexts();
        showPointers();
        TalkShow::getInstance()->startTalk(
            {{0, "Lydia", "Our rival has opened a branch across the street!", 101, 1},
             {0, "薇薇安", "那就让他们见识一下<font color='#00FF00'>我们的实力</font>。", 104, 2}},
            {});
        // Added last, so that the talk lies above the widgets already on the stage.
        stage->addChild(TalkShow::getInstance());
        for (const char* side : {"left", "right"}) {
            // Time for pictures and movements before the shot. The tap comes after it, so the
            // first picture shows the talk untouched and the second shows it after one tap.
            driver.wait(500ms);
            EXPECT_THAT(driver.clippedTexts(), testing::IsEmpty());
            galleryShot(fmt::format("widgets-values-{}-{}", platform, side));
            driver.tapAt({5, 5});
        }
    }

private:
    static bool phone() { return GameConfig::isPhone(); }
    static int textSize() { return phone() ? 22 : 14; }

    void showMoney() {
        std::vector<Ref<MoneyItem>> items;
        for (const int kind : {1, 2, 5, 6, 7, 9, 10, 11, 12, 13}) {
            // The offset and the text size follow the skin: 40 and 22 on the phone, 30 and 14 on
            // the tablet.
            const MoneyLook look{.offset = {phone() ? 40.0 : 30.0, 2}, .size = textSize()};
            // Amounts grow with the kind, from 640 for kind 1 to 8320 for kind 13, so the items
            // can be told apart.
            items.emplace_back(show(make<MoneyItem>(MoneyKind(kind), look)))->setAmount(kind * 640);
        }
        DisplayUtils::matrixLayout(items, 5, 120, 44, 24, 24);
    }

    void showBars() {
        using enum ProgressBar::Caption;
        using enum ProgressBar::Style;
        show(make<ProgressBar>(Size{280, 20}), {24, 130})->setValue(35, 100);
        show(make<ProgressBar>(Size{280, 13}, None), {24, 170})->setValue(100, 100);
        // A share of one thousandth shows how the bar draws a very small fill.
        show(make<ProgressBar>(Size{280, 20}, Percent, Common), {24, 205})->setValue(1, 1000);
        show(make<ProgressBar>(Size{280, 38}, None, Loading), {24, 245})->setValue(2, 3);
        const auto slider = show(make<SliderBar>(100, 220, nullptr), {50, 315});
        // The range comes before the position, which is a value within it.
        slider->setRange(0, 100);
        slider->setCurrentPosition(60);

        std::vector<Ref<Bitmap>> cells;
        // Forty icons run through kinds 1 to 7 over and over; in five columns they make eight
        // rows.
        for (int i = 0; i < 40; ++i) cells.push_back(MoneyItem::getMoneyIcon(1 + i % 7));
        const auto tiles = make<TileList>();
        tiles->init(5, 1, phone() ? 20 : 33, 20, 8);
        tiles->setDataProvider(cells);
        // Scrolled by 70, so the picture shows the list from somewhere other than its top.
        show(make<Scroller>(Size{280, 200}, DirectionType::VERTICAL, tiles), {330, 130})->setVerticalScrollPosition(70);
    }

    void showTexts() {
        const RollLook look{.lines = 2, .size = textSize(), .color = white, .width = 580, .height = 34, .gap = 6};
        // One line with markup and one without, to fill both lines of the log.
        show(make<TextRollComponents>(look), {24, 355})
            ->StartShowInfo({"<font color='#00FF00'><u>Ada</u></font> moved into the district", "Bo opened a branch"});
        const Label label{.size = textSize(), .color = white};
        show(TextUtils::createTipsTextField(0, "Skill", label), {24, 435});
        const auto score = show(make<RunningNumber>(), {130, 435});
        TextUtils::setUp(score, "", label);
        score->setNumberRange(0, 37);
        show(make<InputText>(80, 42, "0-9"), {270, 430})->setText("12");
        // PassWordText takes its whole box at construction and puts itself on the stage through
        // its own show(), so it does not pass through the bench's show().
        const auto password = make<PassWordText>(Rect{380, 425, 220, 56});
        password->setText("secret");
        password->show(stage);
    }

    void showPointers() {
        // Both pointers stay still until start() is called; the bubble gets its message before
        // that.
        show(make<MissionGoEffect>(nullptr), {280, 620})->start();
        const auto bubble = show(make<PopRightLeftEffect>(), {390, 505});
        bubble->setMsg("Tap here to collect");
        bubble->start();
    }
};

}  // namespace

// The bench's constructor sets the phone platform before each test, so neither case depends on the
// other having run.
TEST_F(ValueGallery, Phone) { showAll(GameType::ANDROID, {640, 960}); }
TEST_F(ValueGallery, Tablet) { showAll(GameType::IPAD, {1024, 768}); }
