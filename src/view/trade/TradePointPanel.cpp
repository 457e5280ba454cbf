/*
 * Shows one trade centre and sends what the player decides about it. initPanel builds the window
 * once from a phone or a tablet table; each setData then fills in a centre, starts its countdown
 * and picks which of the three buttons show. The buttons share one path: pointing at one swaps the
 * tip, and pressing one goes to act, which uses the page and slot that setData stored. tips_,
 * buttons_ and the Action values go by the same order, with ATTACK first.
 */
#include "view/trade/TradePointPanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/SilveroreCGMessage.h"
#include "net/message/s2c/SilveroreGCMessage.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "utils/Joins.h"
#include "utils/TimeString.h"
#include "utils/WindowCountDown.h"
#include "view/common/Labels.h"
#include "view/common/prompts/InfoSurePanel.h"

namespace {

constexpr int outputText = 509, timeText = 510, occupyText = 511, tipText = 508;  // Output, Time, Occupy, the tip
constexpr int attackText = 94, rushText = 251, quitText = 68;                     // ATK, Popular, Quit

/// An action's button, which also tells its tip while it is disabled.
class FunctionItem final : public Button {
public:
    using Button::Button;

private:
    // setData can disable the rush button; it has to go on receiving the pointer for pointAt to
    // show its tip.
    bool touchableWhileDisabled() const override { return true; }
};

const TradePointPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                          .frame = "touxiang",
                                          .buttonSkin = "button",
                                          .titleText = 189,  // Plunder
                                          .colon = ":",
                                          .building = {36, 90, 180, 180},
                                          .holder = {36, 276, 180, 32},
                                          .captions = {240, 110},
                                          .lineStep = 52,
                                          .valueX = 346,
                                          .tip = {36, 326, 448, 70},
                                          .buttonsY = 430,
                                          .buttonsApart = 240,
                                          .buttonWidth = 126,
                                          .textSize = 24};
// A titleText of 0 means that no title is set. The colon is the full-width one, where the phone's
// look has the plain one.
const TradePointPanelBase::Look tabletLook{.background = "web497_307PanelBg",
                                           .frame = "webHeadBg",
                                           .buttonSkin = "webButtonYellow",
                                           .titleText = 0,
                                           .colon = "：",
                                           .building = {24, 48, 120, 120},
                                           .holder = {24, 172, 120, 22},
                                           .captions = {165, 60},
                                           .lineStep = 32,
                                           .valueX = 240,
                                           .tip = {24, 204, 450, 36},
                                           .buttonsY = 248,
                                           .buttonsApart = 170,
                                           .buttonWidth = 76,
                                           .textSize = 14};

}  // namespace

TradePointPanel::TradePointPanel() : TradePointPanelBase(phoneLook) {}
WebTradePointPanel::WebTradePointPanel() : TradePointPanelBase(tabletLook) {}

void TradePointPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    if (look.titleText != 0) setTitle(tr(look.titleText));
    showCloseBtn();
    countDown_ = make<WindowCountDown>(*this, Callback<void(int)>{this, &TradePointPanelBase::tick},
                                       Callback<>{this, &TradePointPanelBase::timeOver});
    const auto frame = addPicture(this, look.frame, look.building.topLeft());
    frame->setWidth(look.building.width);
    frame->setHeight(look.building.height);
    // The icon takes the middle 80 % of the frame, leaving a tenth on each side: a frame of {36,
    // 90, 180, 180} holds an icon of 144 by 144 at {54, 108}.
    building_ = add(make<GameImage>(GameImageType::GAME_COMMON, true),
                    {look.building.x + look.building.width * 0.1, look.building.y + look.building.height * 0.1});
    building_->setWidth(look.building.width * 0.8);
    building_->setHeight(look.building.height * 0.8);
    // Plain fields in black, at the window's size: at 32 neither a twenty-letter holder with his level nor the tip
    // holds its box.
    holderName_ = addLabel(this, "", look.holder, {.size = look.textSize, .align = Align::Center});

    const Label text{.size = look.textSize};
    // The right margin is a quarter of the captions' y, which on the tablet is 60 / 4 = 15 px.
    const double valueWidth = width() - look.valueX - look.captions.y / 4;
    // Adds a row's caption and returns the empty value label beside it. Row 2 on the phone lies at
    // 110 + 52 * 2 = 214.
    const auto line = [&](int caption, int row) {
        const double y = look.captions.y + look.lineStep * row;
        addLabel(this, Joins::caption(tr(caption), look.colon), {look.captions.x, y, look.valueX - look.captions.x, 30},
                 text);
        return addLabel(this, "", {look.valueX, y, valueWidth, 30}, text);
    };
    output_ = line(outputText, 0);  // Output
    time_ = line(timeText, 1);      // Time
    occupy_ = line(occupyText, 2);  // Occupy
    // A long name with its level takes a second line.
    occupy_->setWordWrap(true);
    // Two rows fit above the tip: on the phone 214 + 104 = 318 with the tip at 326, on the tablet
    // 124 + 64 = 188 with the tip at 204.
    occupy_->setHeight(look.lineStep * 2);
    // Kept as well as shown, since pointAt goes back to it when the pointer leaves a button.
    // setData replaces it with the centre's own hint.
    defaultTip_ = tr(tipText);  // Occupy this business center to earn gold
    tip_ = addLabel(this, defaultTip_, look.tip, {.size = look.textSize, .multiline = true});

    // In the order of the Action values, since the loop gets each action by adding the place to
    // ATTACK. These labels last until setData puts the server's titles in their stead.
    const std::array<int, 3> labels{attackText, rushText, quitText};
    for (int place = 0; place < 3; ++place) {
        const auto action = Action(ATTACK + place);
        const auto button = add(Button::create<FunctionItem>(tr(labels[place]), {this, [this, action] { act(action); }},
                                                             {.skin = look.buttonSkin, .index = place}),
                                {0, look.buttonsY});
        button->mouseOverHandler = {this, [this, action](Event&) { pointAt(action, true); }};
        button->mouseOutHandler = {this, [this, action](Event&) { pointAt(action, false); }};
        buttons_[place] = button;
    }
    placeButtons();
}

// Places the buttons by which of them are visible, so it has to run after the visibility is set.
// In a window 520 wide on the phone, a single button is centred at 260 and starts at x 197; a pair
// is centred at 140 and 380, again 240 apart.
void TradePointPanelBase::placeButtons() {
    const Look& look = look_;
    const double middle = designSize().width / 2;  // in its own space, which the phone scales to the device
    const double step = look.buttonsApart / 2;
    const auto centre = [&](Button& button, double x) { button.setX(x - look.buttonWidth / 2); };
    if (buttons_[0]->visible() && !buttons_[1]->visible()) return centre(*buttons_[0], middle);
    // Before the first centre all three show.
    const bool three = buttons_[0]->visible();
    // With two buttons this one is hidden, and its place in the middle does not matter.
    centre(*buttons_[0], middle - (three ? look.buttonsApart : 0));
    centre(*buttons_[1], three ? middle : middle - step);
    centre(*buttons_[2], three ? middle + look.buttonsApart : middle + step);
}

void TradePointPanelBase::setData(const gc::GC_SHOW_SILVERORE_DLG& centre) {
    // What act later sends: the page and the slot stay as stored here until the next centre comes.
    sceneId_ = centre.sceneId;
    page_ = centre.page;
    slot_ = centre.silveroreIndex;
    showName(holderName_, centre.occupierName);
    output_->setText(std::to_string(centre.output));
    // Emptied first, so the last centre's time does not stay when there is nothing to count. A
    // timeLeft of 90000 starts the count at 90; one of 0 or less stops a count that may still run
    // for the centre before.
    time_->setText("");
    // The map shows the window once it is filled.
    centre.timeLeft > 0 ? countDown_->start(centre.timeLeft / 1000) : countDown_->stop();
    occupy_->setText(Joins::words(centre.occupierName, Joins::unbroken("Lv." + std::to_string(centre.occupierLevel))));
    defaultTip_ = centre.hint;
    tip_->setText(defaultTip_);
    building_->setImagePath(PathProxy::getTradeBuildingIcon(centre.icon));

    // Puts one of the server's functions on a button: its description becomes the tip, its title
    // the label. The button is shown again, as the centre before may have hidden it.
    const auto offer = [&](Action action, const FuncInfoData& function) {
        tips_[action - ATTACK] = function.desc;
        button(action)->setLabel(function.title);
        button(action)->setVisible(true);
    };
    // The number of functions decides their meaning: a single one belongs to the attack button,
    // while two are rush and give up, in that order.
    if (centre.buttons.size() == 1) {
        offer(ATTACK, centre.buttons[0]);
        button(RUSH_HARVEST)->setVisible(false);
        button(GIVE_UP)->setVisible(false);
    } else if (centre.buttons.size() == 2) {
        button(ATTACK)->setVisible(false);
        offer(RUSH_HARVEST, centre.buttons[0]);
        // A function that is not available still shows its button, greyed, and its tip tells the
        // rest.
        button(RUSH_HARVEST)->setEnable(centre.buttons[0].isAvailable != 0);
        offer(GIVE_UP, centre.buttons[1]);
    }
    placeButtons();
}

// The count is stopped before the text is emptied, so no later tick writes a time again.
void TradePointPanelBase::clear() {
    countDown_->stop();
    time_->setText("");
}

void TradePointPanelBase::tick(int left) { time_->setText(TimeString::getTimeFormat(left)); }

void TradePointPanelBase::timeOver() { time_->setText(""); }

void TradePointPanelBase::pointAt(Action action, bool over) {
    // An action without a description shows the centre's hint instead of an empty tip.
    tip_->setText(over && !tips_[action - ATTACK].empty() ? tips_[action - ATTACK] : defaultTip_);
}

void TradePointPanelBase::act(Action action) {
    switch (action) {
        case ATTACK: SilveroreCGMessage::CG_SILVERORE_OCCUPY(s16(page_), s16(slot_)); return close();
        case RUSH_HARVEST: SilveroreCGMessage::CG_SILVERORE_RUSH_HARVEST(s16(page_), s16(slot_)); return close();
        case GIVE_UP: {
            // Copied because the answer comes later, when setData may have stored another centre
            // in the members; the question stays about the one that was on show.
            const int page = page_, slot = slot_;
            close();  // closing a window also closes its prompt, so the question comes after
            const auto giveUp = [page, slot] { SilveroreCGMessage::CG_SILVERORE_GIVE_UP(s16(page), s16(slot)); };
            // Without a prompt nothing is asked and nothing is sent. The give-up message goes out
            // from the prompt's callback alone.
            if (const auto prompt = InfoSurePanelBase::open())
                prompt->ask(tr("sure_abandon_bussiness_center"), {this, giveUp});
            return;
        }
    }
}
