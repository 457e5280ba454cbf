/*
 * Runs a private chat with one player: the partner's logo, name and level, four actions on the
 * partner, the history and a field for the next line. build makes the controls once, and setData
 * then turns them to the partner that OperateManager holds. The lines themselves live in
 * FriendModelLocator; this view looks them up by the partner's id whenever it counts or fills
 * entries. A line sent goes to the server and is not added to the history here. The view redraws
 * when lineFiled names its partner.
 */
#include "view/friends/FriendChatPanel.h"

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/InputText.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "platform/Tween.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/GetCompanyLogoPath.h"
#include "view/common/Labels.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/common/tips/TipsType.h"
#include "view/contracts/ScreenKeys.h"
#include "view/friends/FriendChoices.h"

namespace {

constexpr Color partnerInk = 0x00B6FE, ownInk = 0xFF6500, lineInk = 0xFFFFFF;
constexpr double enterSettles = 0.01;  // s: the line break that Enter leaves comes after the key

// Fills followsNewLines for the phone, whose chat goes to the newest line without asking which
// tablet tree runs.
bool always() { return true; }
struct Lines {
    bool followsNew;  // the iPad's chat scrolls to a new line, the web's stays where the player read
};
constexpr Lines ipadLines{.followsNew = true}, webLines{.followsNew = false};
const Lines& linesLook() { return pickByTablet(ipadLines, webLines); }
bool onIpad() { return linesLook().followsNew; }

// Four buttons at a step of 116 stand at x 30, 146, 262 and 378; the last ends at 486, inside the
// ground's 500. The history's view of 288 holds three entries of 96.
const FriendChatBase::Look phoneFriendChatLook{
    .background = "panel520_660Bg",
    .ground = "blackRectBg",
    .groundBox = {20, 62, 480, 580},
    .close = {455, 8},
    .closeSkin = "panelClose",
    .logo = {34, 70, 70, 70},
    .partner = {120, 86, 340, 30},
    .buttons = {30, 154},
    .buttonStep = {116, 0},
    .buttonSize = {108, 48},
    .history = {.step = {0, 96}, .view = {460, 288}, .first = {}},
    .historyPlace = {30, 214},
    .input = {30, 520, 350, 44},
    .inputGround = "webSecretaryNameBg",
    .multilineInput = false,
    .hint = {30, 572, 350, 28},
    .hintId = "can_input_words_num",
    .send = {394, 514},
    .sendSkin = "friendChatSend",
    .textSize = 24,
    .entrySize = 24,
    .followsNewLines = &always,
};
// The buttons stand at x 18, 92, 166 and 240, the last ending at 310 inside the ground's 318, and
// the view of 192 holds four entries of 48. followsNewLines is a function, not a flag, so the
// choice between iPad and web is made when showMsg calls it and not while this constant is set up.
const FriendChatBase::Look tabletFriendChatLook{
    .background = "web328_421WithTabPanelBg",
    .ground = "webBlackRectBg",
    .groundBox = {10, 38, 308, 374},
    .close = {283, 5},
    .closeSkin = "webPanelClose",
    .logo = {18, 40, 40, 40},
    .partner = {66, 50, 240, 18},
    .buttons = {18, 92},
    .buttonStep = {74, 0},
    .buttonSize = {70, 26},
    .history = {.step = {0, 48}, .view = {292, 192}, .first = {}},
    .historyPlace = {18, 128},
    .input = {18, 330, 220, 50},
    .inputGround = "webSecretaryNameBg",
    .multilineInput = true,
    .hint = {18, 386, 220, 18},
    .hintId = "web_can_input_words_num",
    .send = {246, 336},
    .sendSkin = nullptr,
    .textSize = 14,
    .entrySize = 12,
    .followsNewLines = &onIpad,
};

}  // namespace

// Makes the controls without a partner. The history is empty and the name blank until setData,
// which needs all of this in place.
void FriendChatBase::build() {
    const Look& look = look_;
    const auto background = addPicture(this, look.background);
    addFrame(this, look.ground, look.groundBox);
    add(Button::create("", {this, &FriendChatBase::close}, {.skin = look.closeSkin}), look.close)->setName("closeChat");
    addWindowTitle(this, tr("talk_with_others"), background->width());  // Talk
    logo_ = add(make<GameImage>(), look.logo.topLeft());
    logo_->setWidth(look.logo.width);
    logo_->setHeight(look.logo.height);
    partnerName_ = addLabel(this, "", look.partner, {.size = look.textSize, .color = 0xFFFFFF});
    addButtons();
    history_ = add(RowList<TextField>::create(look.history, {.make = {this, &FriendChatBase::makeEntry},
                                                             .fill = {this, &FriendChatBase::fillEntry}}),
                   look.historyPlace);
    // The ground reaches 4 past the field at the sides and 2 above and below: the phone's is 358
    // by 48 round a field of 350 by 44.
    addFrame(this, look.inputGround, {look.input.x - 4, look.input.y - 2, look.input.width + 8, look.input.height + 4});
    input_ = add(make<InputText>(look.input.width, look.input.height, ""), look.input.topLeft());
    input_->maxChars = mostCharacters;
    input_->multiline = look.multilineInput;
    input_->setDefaultFormat({.size = double(look.textSize), .color = 0xFFFFFF});
    addLabel(this, tr(look.hintId), look.hint,
             {.size = look.textSize - 4, .color = 0xC0C0C0});  // 30 characters at most
    // A look without a skin for the button gets a labelled one instead. Both carry the same name,
    // so a search by name finds the button in either tree.
    if (look.sendSkin) {
        add(Button::create("", {this, &FriendChatBase::clickSend}, {.skin = look.sendSkin}), look.send)
            ->setName("friendChatSend");
    } else {
        add(Button::create(tr("send"), {this, &FriendChatBase::clickSend}), look.send)  // Send
            ->setName("friendChatSend");
    }
    // Ahead of the field's own keys, so that the line break that Enter types goes with the line sent.
    on(EventType::KeyDown)
        .connect(
            this,
            [this](Event& event) {
                // Other keys pass on to the field untouched.
                if (event.key.key != Key::Enter) return;
                clickSend();
                // clickSend returns early on an empty text or a lone line break and leaves the
                // field as it was, so it is cleared here as well.
                input_->setText("");
                // The second clearing takes away the line break that the field adds after this
                // handler has run; without it the next message would begin with an empty line.
                Tween::delayedCall(enterSettles, {this, [this] { input_->setText(""); }});
            },
            1000);
    // Connected after history_ is made, because a line that arrives goes straight to it through
    // showMsg.
    FriendModelLocator::getInstance()->lineFiled.connect(this, &FriendChatBase::lineFiled);
    input_->takeFocus();
}

void FriendChatBase::addButtons() {
    const Look& look = look_;
    struct Action {
        std::string label;
        int tipsId;
        // A plain function pointer, so an action can capture nothing; the chat and the partner are
        // handed to it at the tap.
        void (*act)(const FriendChatBase& chat, const RelationPanelInfo& partner);
    };
    // Lives as long as this call does. The buttons must not keep references into it.
    const Action actions[] = {
        {.label = tr(32),  // Info
         .tipsId = TipsType::FRIEND_CHAT_CHECK_MESSAGE,
         .act =
             [](const FriendChatBase& chat, const RelationPanelInfo& partner) {
                 PlayerDetails::ask(partner.charId, PlayerDetails::backTo(&chat, PanelType::PANEL_FRIEND, true));
             }},
        {.label = tr(133),  // Befriend
         .tipsId = TipsType::FRIEND_CHAT_ADD_FRIEND,
         .act = [](const FriendChatBase&,
                   const RelationPanelInfo& partner) { RelationCGMessage::CG_ADD_FRIEND(partner.charName); }},
        {.label = "PK",
         .tipsId = 0,
         .act = [](const FriendChatBase&,
                   const RelationPanelInfo& partner) { RelationCGMessage::CG_QUERY_FRIEND_PK(partner.charId); }},
        {.label = tr(110),  // Blacklist
         .tipsId = TipsType::FRIEND_CHAT_ADD_BLACK,
         .act = [](const FriendChatBase&,
                   const RelationPanelInfo& partner) { RelationCGMessage::CG_ADD_BLACKLIST(partner.charName); }},
    };
    Point place = look.buttons;
    for (const Action& action : actions) {
        // Copied out for the lambda, since action refers to the local array, which is gone by the
        // time a button is tapped. partner_ is read through this at the tap, so the same buttons
        // serve whichever partner setData sets later.
        const auto act = action.act;
        const auto button =
            add(Button::create<ButtonWithTips>(action.label, {this, [this, act] { act(*this, partner_); }},
                                               {.stretch = look.buttonSize}),
                place);
        button->tipsId = action.tipsId;
        // Moves by the look's step after each button, so the order of the array is the order on
        // the screen.
        place = place + look.buttonStep;
    }
}

// The partner has to be in OperateManager before this is called, for it is the sole source here. A
// copy is kept, so a later choice there does not change whom this chat writes to until setData
// runs again.
void FriendChatBase::setData() {
    partner_ = OperateManager::getInstance()->friendChaterMsg;
    FriendModelLocator::Choices().chooseChatPartner(partner_.charId);
    logo_->setImagePath(GetCompanyLogoPath::getPath(partner_.level));
    const std::string level = "  Lv." + std::to_string(partner_.level);
    // The level is joined on after the name is escaped, inside the callback, so that whatever form
    // of the name showName passes in carries the whole level: a name Ann at level 12 reads "Ann
    // Lv.12".
    showName(partnerName_, partner_.charName, [&](const std::string& name) { return escapeMarkup(name) + level; });
    // Comes last, as it looks the lines up by the new partner's id.
    showMsg();
}

void FriendChatBase::clickSend() {
    const std::string text = input_->text();
    // Returns without clearing, which is why the Enter handler clears the field itself. Blanks are
    // not trimmed, so a text of spaces is sent.
    if (text.empty() || text == "\r" || text == "\n") return;  // a lone line break, as the field keeps it
    RelationCGMessage::CG_FRIEND_CHAT(partner_.charId, text);
    input_->setText("");
}

// Hides the chat itself and leaves whatever else closing takes to the owner's callback.
void FriendChatBase::close() {
    setVisible(false);
    close_();
}

// A line of another partner changes nothing on the screen; it is looked up when setData turns to
// that player.
void FriendChatBase::lineFiled(Long partner) {
    if (partner == partner_.charId) showMsg();
}

/// Only the lines near the view are laid out; the newest is brought to the bottom where the tree follows them.
void FriendChatBase::showMsg() {
    const auto& lines = FriendModelLocator::getInstance()->getMsgById(partner_.charId);
    history_->setCount(int(lines.size()), false);
    // The last index is the count less one: seven lines scroll to 6. With no lines it would be -1,
    // hence the test for empty.
    if (!lines.empty() && look_.followsNewLines()) history_->scrollTo(int(lines.size()) - 1);
}

// An entry is as wide as the view and one step high, 460 by 96 on the phone, and multiline because
// its markup puts the header and the text on separate lines.
Ref<TextField> FriendChatBase::makeEntry() {
    return TextUtils::createTextField("", {.size = look_.entrySize,
                                           .color = lineInk,
                                           .width = look_.history.view.width,
                                           .height = look_.history.step.y,
                                           .multiline = true});
}

// The lines are fetched afresh at each filling, not kept, so an entry that scrolls into view shows
// what the model holds then. An index past them leaves the entry as it was.
void FriendChatBase::fillEntry(TextField& entry, int index) {
    const auto& lines = FriendModelLocator::getInstance()->getMsgById(partner_.charId);
    if (index < int(lines.size())) entry.setMarkup(markup(lines[index]));
}

/// Every text in it is the server's, and shows as it is.
std::string FriendChatBase::markup(const FriendModelLocator::ChatLine& line) const {
    const Lettering lettering{.size = look_.entrySize};
    // An own line is headed by the word for "me" and the time, a partner's by the sender's name
    // and the time, each in its own colour.
    const std::string header =
        line.own
            ? colored(escapeMarkup(tr("chat_prompt_me")) + "    " + escapeMarkup(line.time), ownInk, lettering)
            : colored("  " + escapeMarkup(line.senderName) + ":    " + escapeMarkup(line.time), partnerInk, lettering);
    // The break and the colour tags are added after the escaping, so they alone act as markup: a
    // message of <br> appears as those four characters.
    return header + "<br>" + colored(escapeMarkup(line.text), lineInk, lettering);
}

// The callback is handed on by move; the look is a constant of this file, so the base can refer to
// it throughout.
FriendChatPanel::FriendChatPanel(Callback<> close) : FriendChatBase(std::move(close), phoneFriendChatLook) {}
WebFriendChatPanel::WebFriendChatPanel(Callback<> close) : FriendChatBase(std::move(close), tabletFriendChatLook) {}
