/*
 * Runs the in-game web page against a fake device back end that records what it is told. Each test
 * begins with an address loaded and the page shown, then acts as the player through taps or as the
 * device through the listener. The outcome is read from the recorded area, where no value means
 * that the page is off the screen.
 */
#include "bridge/WebNavigateToURLManager.h"
#include "components/Button.h"
#include "platform/device/Backends.h"
#include "support/game/Player.h"
#include "view/common/IOSStageHtmlView.h"

using testing::ElementsAre;

namespace {

/// What the client has done to the device's web view.
struct FakeWeb final : Backend::Web {
    struct Page final : Backend::Page {
        explicit Page(FakeWeb& web) : web(web) {}
        void load(const std::string& address) override { web.loaded.push_back(address); }
        void place(std::optional<Rect> area) override { web.area = area; }
        // A page keeps no record of its own, so what it was told can still be read after the
        // client has dropped it.
        FakeWeb& web;
    };

    FakeWeb() { Backend::web.replace(this); }
    std::unique_ptr<Backend::Page> openPage(QWidget*, Backend::Page::Listener opened) override {
        listener = std::move(opened);
        return std::make_unique<Page>(*this);
    }

    Backend::Page::Listener listener;
    std::vector<std::string> loaded;
    std::optional<Rect> area;
};

struct WebPage : testing::TestWithParam<std::string> {
    WebPage() {
        view->loadURL("https://example.com/");
        view->show();
    }
    void tapClose() { player.tap(player.all<Button>().back()); }

    // Must stay the first member: its constructor puts the fake in place before enterGame starts
    // the client, and it is destroyed after the player.
    FakeWeb web;
    Player player = enterGame(GetParam());
    IStageHtmlView* view = StageHtmlViewManager::getInstance();
};

TEST_P(WebPage, LiesBelowItsTitleBarUntilClosed) {
    const Rect area = GetParam() == "android" ? Rect{0, 128, 720, 1092} : Rect{137, 208, 750, 400};
    EXPECT_EQ(web.area, area);
    galleryShot(player.shotName("web-view"));

    int closed = 0;
    // The callback must run once for the hide and both closes together, and setting an empty one
    // after it must not stop that.
    view->setCloseCallBack({forever, [&] { ++closed; }});
    view->setCloseCallBack({});
    view->hide();
    // The second round proves that a closed page can be shown again in the same place without
    // another loadURL.
    for (int time = 0; time < 2; ++time) {
        view->show();
        EXPECT_EQ(web.area, area);
        tapClose();
        EXPECT_EQ(web.area, std::nullopt);
        EXPECT_EQ(closed, 1);
    }
}

TEST_P(WebPage, ReportsAddressesUntilALostConnectionHidesIt) {
    std::vector<std::string> heard;
    view->setlocationChangeCallBack({forever, [&](const std::string& address) { heard.push_back(address); }});
    web.listener.moved("https://example.com/a");
    player.waitFrames(1);
    player.server().dropConnection();
    player.wait(1s);
    EXPECT_EQ(web.area, std::nullopt);

    // A lost connection also ends the reporting: the page is shown again, yet address b reaches
    // nobody and heard keeps only a.
    view->show();
    web.listener.moved("https://example.com/b");
    player.waitFrames(1);
    EXPECT_THAT(heard, ElementsAre("https://example.com/a"));
}

TEST_P(WebPage, StepsBackWithoutTheFocusUntilItIsTouched) {
    // Read while the page is still shown, since value() throws once the area is empty.
    const Point middle = web.area.value().center();
    web.listener.focusLost();
    player.waitFrames(1);
    EXPECT_EQ(web.area, std::nullopt);
    player.tapAt(middle);
    EXPECT_NE(web.area, std::nullopt);
}

TEST_P(WebPage, OnlyWebAddressesOpen) {
    std::vector<std::string> opened;
    Backend::browser = [&](const std::string& address) { return opened.push_back(address), true; };
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "/bin/sh",
                                "market://details", "http://example.com/faq"}) {
        view->loadURL(address);
        WebNavigateToURLManager::linkTo(address);
    }
    // Both routes refuse everything in the list but the http address; the https one was loaded by
    // the fixture.
    EXPECT_THAT(web.loaded, ElementsAre("https://example.com/", "http://example.com/faq"));
    EXPECT_THAT(opened, ElementsAre("http://example.com/faq"));
}

INSTANTIATE_TEST_SUITE_P(, WebPage, bothTrees);

}  // namespace
