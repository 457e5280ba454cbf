/*
 * Lays out buttons, boxes, tabs, pagers and menus on one stage and takes a picture of them, once
 * for each skin tree. The platform is set before anything is made, because the helpers choose
 * skins and sizes by it. Each step passes its widgets to row(), which places them at top_ and
 * moves top_ down, so the order of the calls is the order in the picture. Beyond the picture, the
 * run checks that no text is cut off.
 */
#include <fmt/format.h>

#include "WidgetBench.h"
#include "components/ButtonWithLightEffect.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/MainSceneButtonWithNum.h"
#include "components/PageNav.h"
#include "components/ScrollView.h"
#include "components/TapBar.h"
#include "shell/Tree.h"
#include "utils/DisplayUtils.h"

namespace {

constexpr Color paper = 0xF8EBCB, inset = 0x4A2E1A, white = 0xFFFFFF;

/// Shows every button, box, tab and pager in the skins of one tree, row under row.
class ButtonGallery : public WidgetBench {
protected:
    void showAll(std::string_view platform, Size screen) {
        GameConfig::platform = platform;
        stage->setScreenSize(screen);
        // Painted first, because showPagers() later draws its strip into the same graphics and has
        // to lie over this ground.
        stage->graphics().beginFill(paper).drawRect(0, 0, screen.width, screen.height);
        showButtons();
        showBoxes();
        showTabs();
        showPagers();
        showMenus();
        // Gives the menu opened by the last tap and the effects started earlier some frames to
        // appear before the texts are checked and the picture is taken.
        driver.waitFrames(2);
        EXPECT_THAT(driver.clippedTexts(), testing::IsEmpty());
        galleryShot(fmt::format("widgets-buttons-{}", platform));
    }

private:
    static bool phone() { return GameConfig::isPhone(); }
    Ref<Button> button(std::string_view label, const ButtonOptions& options = {}) {
        return show(Button::create(label, {}, options));
    }
    // The bounds are read only after lineup() has moved the items. The lowest edge plus 20 becomes
    // the next top: items ending at 70 and 84 give 104. An empty list leaves top_ as it was.
    void row(const DisplayUtils::Items& items) {
        DisplayUtils::lineup(items, 16, 20, top_);
        for (const Node* item : items) top_ = std::max(top_, item->stageBounds().bottom() + 20);
    }

    void showButtons() {
        const auto pressed = button("Pressed"), disabled = button("Disabled");
        pressed->setSelected(true);
        disabled->setEnable(false);
        // The last label has two Chinese characters, which a button sets apart with blanks, so the
        // picture shows that spacing too.
        row({button("Collect"), pressed, disabled, button("确定")});

        const auto gift = show(Button::create<ButtonWithLightEffect>("Gift", {}));
        gift->streakPicture = phone() ? "first_btn_effect_ios" : "first_btn_effect_web";
        gift->startEffect();
        row({button("Hire", {.color = white, .kind = ButtonType::EMPLOYEE_HIRE}),
             button("Upgrade", {.kind = ButtonType::HUHANG_BTN}), button("Hunt", {.kind = ButtonType::MingGeButton}),
             gift});

        const Size icon = phone() ? Size{96, 96} : Size{64, 64};
        const auto counted = show(Button::create<MainSceneButtonWithNum>("", {}, {.skin = "back", .stretch = icon}));
        // The sheet has to be on offer before startEffect() asks for it, and each tree asks for
        // its own.
        serveEffect(phone() ? "phoneMainButtonEffect" : "mainButtonEffect");
        counted->startEffect();
        counted->refreshNum(3);
        row({button("", {.kind = ButtonType::BACK}), button("", {.kind = ButtonType::JIESHU_BATTLE}),
             button("", {.kind = ButtonType::JINZHI_TEXIAO}), button("", {.kind = ButtonType::EMPLOYEE_CHANGE_NAME}),
             counted});
    }

    void showBoxes() {
        DisplayUtils::Items boxes;
        // Gives four boxes in this order: Option on, Option off, Choice on, Choice off.
        for (const bool radio : {false, true}) {
            for (const bool selected : {true, false}) {
                const auto box = show(CheckBox::create({.radio = radio}));
                box->setLabel(radio ? "Choice" : "Option", phone() ? 24 : 14);
                box->setSelected(selected);
                boxes.push_back(box);
            }
        }
        row(boxes);
    }

    Ref<TapBarWithNum> tabs(const TabOptions& options) {
        const auto bar = show(TapBar::create<TapBarWithNum>({}, options));
        if (!phone()) bar->setTapItemSkin("webTapBarSelected", "webTapbarUnselected");
        // Two tabs carry a number, one of a single digit and one of two, so both badge widths are
        // seen beside tabs without any.
        bar->setBarData({{"Info"}, {"Rank", 2}, {"排行榜"}, {"Gifts", 12}});
        return bar;
    }
    // The negative gap makes neighbouring tabs overlap by 5.
    void showTabs() { row({tabs({.width = 120, .height = phone() ? 50.0 : 34.0, .gap = -5})}); }

    void showPagers() {
        // Has to come before row() moves top_. With top_ at 300 the strip runs from 290 to 374 on
        // a phone and to 350 otherwise.
        stage->graphics().beginFill(inset).drawRoundRect(10, top_ - 10, stage->size().width - 20, phone() ? 84 : 60,
                                                         20);
        DisplayUtils::Items pagers;
        if (!phone()) {
            const auto pager = show(PageNav::create<CommonPageNav>({}));
            pager->setTotalPage(12);
            pager->setBold(true);
            pagers.push_back(pager);
        }
        for (const auto style : {ScrollView::Style::ByKind, ScrollView::Style::Small})
            pagers.push_back(show(ScrollView::create({}, {}, {.right = {80, 0}, .style = style})));
        row(pagers);
        // The strip reaches beyond the pagers it holds, so the next row starts 36 below them
        // instead of 20.
        top_ += 16;
    }

    void showMenus() {
        // The limit of 3 is one less than the entries set below, so the open menu is shown with
        // more than its limit.
        const auto closed = show(DropDownMenu::create({})), open = show(DropDownMenu::create({}, {.limit = 3}));
        if (!phone()) closed->setDownMenuSkin("webSecretaryMainDrop", "webSecretaryDrop");
        for (DropDownMenu* menu : {closed, open}) {
            menu->setTextsize(phone() ? 22 : 14);
            menu->setData({"All chips", "Attack", "Defence", "Speed"});
        }
        row({closed, open});
        // Tapped after row(), so that the button is already in its final place and the opened list
        // does not count towards the height of the row.
        driver.tap(open->defaultButton);
    }

    // Stage height at which the next row starts.
    double top_ = 20;
};

}  // namespace

TEST_F(ButtonGallery, Phone) { showAll(GameType::ANDROID, {720, 720}); }
TEST_F(ButtonGallery, Tablet) { showAll(GameType::IPAD, {640, 520}); }
