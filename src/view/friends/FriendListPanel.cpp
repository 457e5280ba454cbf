/*
 * Keeps the friends and the blacklisted players in two groups and shows the group of the current
 * tab, online players first. Records enter from the model when the panel is built and later one by
 * one through addOneFriend, deleteOneFriend, friendOnLine and friendOutLine, which change a group
 * and redraw if its tab is showing. Rows hold no order of their own: shownRecords() builds it
 * anew, and row indexes and selected_ are positions in it. Taps lead to the player menu or the
 * chat, with the player left in OperateManager for them.
 */
#include "view/friends/FriendListPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/FriendModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "platform/display/Event.h"
#include "platform/text/TextField.h"
#include "view/common/GetCompanyLogoPath.h"
#include "view/common/Labels.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/friends/FriendItem.h"

namespace {

constexpr Color green = 0x33FF00, yellow = 0xFFF100;
constexpr int firstLogPage = 1;

// The look holds this as a function, so the texts are looked up when the panel is built and not
// while the constants are initialised. The line breaks and colours are markup, which the prompt's
// label has to have switched on.
std::string phoneEmptyText() {
    return tr(513) + "<br>" +                          // No friend now!
           tr(167) + colored(tr(198), green) + "<br>"  // You can click + button above
           + tr(124) + tr("chat_panel");               // to add friends or add friend in Chat channel!
}

std::string tabletEmptyText() {
    return tr(477) + "<br>" +                                             // You have no friend yet.
           tr(207) + " " + colored(tr(58), yellow) + " " +                // You can click player's name in chat panel
           tr(124) + " " + tr("click") + " " + colored(tr(59), yellow) +  // to add friend or add friend Click below
           " " + tr(478);                                                 // to add friend.
}

// The view takes 430 / 86 = 5 whole rows. Placed at 206 they end at 636, inside the ground, which
// ends at 62 + 580 = 642.
const FriendListBase::Look phoneFriendListLook{
    .background = "panel520_660Bg",
    .ground = "blackRectBg",
    .groundBox = {20, 62, 480, 580},
    .titleId = 105,  // Friend List
    .logo = {34, 70, 80, 80},
    .ownName = {130, 76, 182, 30},  // clear of the flower log's button at 320
    .ownLevel = {130, 110, 200, 28},
    .tabs = {30, 156},
    .tabWidth = 130,
    .tabHeight = 44,
    .tabTextSize = 0,
    .selectedTab = "jingjichangSelected",
    .unselectedTab = "jingjichangUnselected",
    .rows = {.step = {0, 86}, .view = {460, 430}, .first = {}},
    .emptyPrompt = {40, 230, 440, 200},
    .textSize = 24,
    .addFriend = {400, 70},
    .flowerLog = {320, 70},
    .close = {455, 8},
    .closeSkin = "panelClose",
    .emptyText = &phoneEmptyText,
    .menuAtRowPoint = true,
};
// Eight rows of 32 fill the view of 256. From 128 they reach 384, just above the add button at
// 386, and the tabs end at 96 + 30 = 126, just above the rows.
const FriendListBase::Look tabletFriendListLook{
    .background = "web328_421WithTabPanelBg",
    .ground = "webBlackRectBg",
    .groundBox = {10, 38, 308, 374},
    .titleId = 480,  // Friend
    .logo = {18, 42, 46, 46},
    .ownName = {76, 46, 180, 18},
    .ownLevel = {76, 68, 120, 18},
    .tabs = {18, 96},
    .tabWidth = 90,
    .tabHeight = 30,
    .tabTextSize = 18,
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .rows = {.step = {0, 32}, .view = {292, 256}, .first = {}},
    .emptyPrompt = {24, 150, 280, 150},
    .textSize = 14,
    .addFriend = {200, 386},
    .flowerLog = {30, 390},
    .close = {283, 5},
    .closeSkin = "webPanelClose",
    .emptyText = &tabletEmptyText,
    .menuAtRowPoint = false,
};

constexpr Point listPlace{30, 206}, tabletListPlace{18, 128};

}  // namespace

void FriendListBase::build() {
    const Look& look = look_;
    const auto background = addPicture(this, look.background);
    addFrame(this, look.ground, look.groundBox);
    addWindowTitle(this, tr(look.titleId), background->width());
    logo_ = add(make<GameImage>(), look.logo.topLeft());
    logo_->setWidth(look.logo.width);
    logo_->setHeight(look.logo.height);
    // The player's own data may not be there yet; the panel then shows an empty name and "Lv.0".
    const Ref<const HumanInfoData> own = PlayerDataLocator::getInstance()->humanInfo;
    showName(addLabel(this, "", look.ownName, {.size = look.textSize, .color = 0xFFFFFF}), own ? own->name.get() : "");
    addLabel(this, "Lv." + std::to_string(own ? own->level.get() : 0), look.ownLevel,
             {.size = look.textSize - 2, .color = yellow});
    // Needs logo_, so it follows the lines that create and size it.
    resetCompanyImg();
    // Each device adds its own buttons. The call is virtual and so belongs here, not in the base
    // constructor, where the derived version would not run yet.
    addControls();
    add(Button::create("", {this, [this] { host_.close(); }}, {.skin = look.closeSkin}), look.close)
        ->setName("closeFriends");

    // One row list serves both tabs, since fillRow looks up the records of the current tab.
    // menuAtRowPoint, set for the phone alone, also picks the list's place.
    rows_ = add(RowList<FriendItem>::create(
                    look.rows, {.make = {this, &FriendListBase::makeRow}, .fill = {this, &FriendListBase::fillRow}}),
                look.menuAtRowPoint ? listPlace : tabletListPlace);
    emptyPrompt_ = addLabel(this, look.emptyText(), look.emptyPrompt,
                            {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
    emptyPrompt_->setVisible(false);
    // The bar comes after rows_ and emptyPrompt_, because choosing a tab ends in draw(), which
    // uses both.
    tabs_ = add(TapBar::create({this, &FriendListBase::chooseTab},
                               {.width = look.tabWidth, .height = look.tabHeight, .textSize = look.tabTextSize}),
                look.tabs);
    tabs_->setTapItemSkin(look.selectedTab, look.unselectedTab);
    // The order of the labels must match the values of Tab: chooseTab turns the bar's index
    // straight into one.
    tabs_->setBarData({tr(103), tr(110)}, friends);  // Friend, Blacklist

    // Files the records without drawing; one draw() at the end serves them all, where addOneFriend
    // would redraw for each.
    for (const auto& [id, record] : FriendModelLocator::getInstance()->getAllFriendsMsg()) file(record);
    draw();
}

void FriendListBase::askFlowerLog() { FlowersCGMessage::CG_OPEN_FLOWERSLOGPANAL(firstLogPage); }

/// A player who is listed already stays as listed.
void FriendListBase::file(const RelationInfoData* record) {
    // Both tables are checked, so a player stands in one group at most. A friend who is to be
    // blacklisted must first leave through deleteOneFriend; until then a record with the other
    // relation is ignored.
    if (friends_.table.contains(record->charId) || blacklisted_.table.contains(record->charId)) return;
    // The relation picks the group and the online state at this moment picks the list. A later
    // change of that state does not move the player by itself; friendOnLine and friendOutLine do
    // that.
    Group& group = groupOf(record->relationType);
    (record->isOnline == FriendModelLocator::online ? group.online : group.offline).emplace_back(record);
    group.table[record->charId] = record;
}

void FriendListBase::addOneFriend(const RelationInfoData* record) {
    file(record);
    drawIfShown(record->relationType);
}

// The caller knows only the id, so the table supplies the record to look for in the two lists. An
// id that is not listed changes nothing and causes no redraw.
void FriendListBase::deleteOneFriend(int relationType, Long charId) {
    Group& group = groupOf(relationType);
    const auto listed = group.table.find(charId);
    if (listed == group.table.end()) return;
    for (auto* list : {&group.online, &group.offline}) {
        const auto at = std::find(list->begin(), list->end(), listed->second);
        if (at == list->end()) continue;
        list->erase(at);
        break;
    }
    // Erased last, since the search above still reads the record through `listed`.
    group.table.erase(listed);
    drawIfShown(relationType);
}

/// Only a player who is offline moves, and takes the new record with him.
void FriendListBase::friendOnLine(const RelationInfoData* record) {
    Group& group = groupOf(record->relationType);
    // Searched by id, because the record passed in may be another object than the one held. A
    // player already online or not listed at all is not found, and the call ends without a redraw.
    const auto at = std::find_if(group.offline.begin(), group.offline.end(),
                                 [&](const auto& held) { return held->charId == record->charId; });
    if (at == group.offline.end()) return;
    group.offline.erase(at);
    group.online.emplace_back(record);
    // The table has to take the new record too: deleteOneFriend searches the lists for the object
    // that the table holds.
    group.table[record->charId] = record;
    drawIfShown(record->relationType);
}

// Moves a player from the online list to the end of the offline one, and does nothing for a player
// who is not in the online list.
void FriendListBase::friendOutLine(Long charId, int relationType) {
    Group& group = groupOf(relationType);
    const auto at = std::find_if(group.online.begin(), group.online.end(),
                                 [&](const auto& held) { return held->charId == charId; });
    if (at == group.online.end()) return;
    // The model has marked its record offline.
    const auto held = FriendModelLocator::getInstance()->getOneFriendMsgById(charId);
    // Uses the held record if the model no longer knows the player. The push must come before the
    // erase, because `at` points into the online list and is invalid afterwards.
    group.offline.push_back(held ? held : *at);
    group.online.erase(at);
    drawIfShown(relationType);
}

// Without a company model the logo keeps the picture it has.
void FriendListBase::resetCompanyImg() {
    if (const Ref<const CompanyModel> company = CompanyModelLocator::getInstance()->getCompanyModel())
        logo_->setImagePath(GetCompanyLogoPath::getPath(company->level));
}

// Empties both groups and returns to the friends' tab. tab_ is compared before it is set, so the
// bar is touched only when another tab was chosen, and draw() then reads the right group.
void FriendListBase::clear() {
    friends_ = {};
    blacklisted_ = {};
    if (tab_ != friends) tabs_->onlySetSelectedTab(friends);
    tab_ = friends;
    draw();
}

// The position in this vector is the row's index: with 2 online and 3 offline players, index 2 is
// the first offline one. The pointers are borrowed from the group, so callers fetch the vector
// afresh instead of keeping it over a change.
std::vector<const RelationInfoData*> FriendListBase::shownRecords() const {
    const Group& group = tab_ == friends ? friends_ : blacklisted_;
    std::vector<const RelationInfoData*> records;
    for (const auto& record : group.online) records.push_back(record);
    for (const auto& record : group.offline) records.push_back(record);
    return records;
}

void FriendListBase::drawIfShown(int relationType) {
    // Compares two yes-or-no answers: is the relation a friend's, and is the friends' tab up. They
    // agree for a friend on the friends' tab and for any other relation on the blacklist;
    // otherwise the change waits unseen until the tab is chosen.
    if ((relationType == 1) == (tab_ == friends)) draw();
}

/// A redraw lets go of the selection, since its row may show another player now.
void FriendListBase::draw() {
    // Has to come before setCount, since fillRow compares selected_ with the index to mark a row.
    selected_.reset();
    rows_->setCount(int(shownRecords().size()), false);
    // An empty blacklist shows no prompt, as the text is about adding friends.
    emptyPrompt_->setVisible(tab_ == friends && friends_.online.empty() && friends_.offline.empty());
}

void FriendListBase::chooseTab(int index) {
    // Ignores a negative index and the tab already showing, so choosing the current tab again
    // keeps the selection.
    if (index < 0 || Tab(index) == tab_) return;
    tab_ = Tab(index);
    rows_->setCount(0);
    draw();
}

Ref<FriendItem> FriendListBase::makeRow() {
    return make<FriendItem>(FriendItem::Tapped{this, &FriendListBase::tapRow},
                            Callback<void(FriendItem&)>{this, &FriendListBase::chatWith});
}

void FriendListBase::fillRow(FriendItem& row, int index) {
    const auto records = shownRecords();
    // An empty selected_ equals no index, so no row is marked then. An index past the end leaves
    // the row as it was.
    if (index < int(records.size())) row.setData(records[index], selected_ == index);
}

void FriendListBase::tapRow(FriendItem& row, Event& event) {
    const auto records = shownRecords();
    // The position is found from the record that the row holds, not from a stored index, so it
    // fits the present order. A row whose record is no longer listed does nothing.
    const auto at = std::find(records.begin(), records.end(), row.record());
    if (at == records.end()) return;
    const std::optional<int> before = std::exchange(selected_, int(at - records.begin()));
    if (before) {
        // The row chosen before may have no sprite at present, in which case there is nothing to
        // unmark. selected_ has already moved on, so the refill clears the old mark.
        if (FriendItem* other = rows_->row(*before)) fillRow(*other, *before);
    }
    fillRow(row, *selected_);
    OperateManager* menu = OperateManager::getInstance();
    // The player is put into the manager before the menu opens, because the chat takes its partner
    // from friendChaterMsg.
    menu->friendMsg = row.record();
    menu->friendChaterMsg = {row.record()->charId, row.record()->charName, row.record()->level};
    // The phone opens the menu at a fixed point of the row, the tablet where the tap fell. With
    // the panel unscaled at the stage's origin and the list not scrolled, the phone's first row at
    // (30, 206) gives (230, 256).
    menu->showFriendOperate(look_.menuAtRowPoint ? row.localToGlobal({200, 50}) : event.stagePoint, row.isFriend(),
                            PlayerDetails::backTo(this, PanelType::PANEL_FRIEND, true));
}

/// Blacklisted players have no chat from their row.
void FriendListBase::chatWith(FriendItem& row) {
    if (!row.isFriend()) return;
    // The partner must be named before openChat(), since the chat reads it from here when it gets
    // its data.
    OperateManager::getInstance()->friendChaterMsg = {row.record()->charId, row.record()->charName,
                                                      row.record()->level};
    host_.openChat();
    // A tap on the row may have opened the player menu already, so it is put away once the chat is
    // up.
    OperateContiner::getInstance()->hide();
}

FriendListPanel::FriendListPanel(Host host) : FriendListBase(std::move(host), phoneFriendListLook) {}

void FriendListPanel::addControls() {
    add(Button::create("", {this, [] { PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_FRIEND_ADD); }},
                       {.skin = "addFriendBtn"}),
        phoneFriendListLook.addFriend)
        ->setName("addFriend");
    add(Button::create("", {this, &FriendListPanel::askFlowerLog}, {.skin = "friendSendFlower"}),
        phoneFriendListLook.flowerLog)
        ->setName("flowerLog");
}

WebFriendListPanel::WebFriendListPanel(Host host) : FriendListBase(std::move(host), tabletFriendListLook) {}

void WebFriendListPanel::addControls() {
    add(Button::create(tr(320),
                       {this,
                        [] {  // Add Friend
                            PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_FRIEND_ADD);
                        }},
                       {.skin = "webAddFriendBtn"}),
        tabletFriendListLook.addFriend)
        ->setName("addFriend");
    // The record link is a label and not a button: it must be touchable, and its text must carry
    // the link in its markup. The handler ignores which link was activated.
    const auto link =
        addLabel(this, tr("flowers_records_link"),  // Record
                 {tabletFriendListLook.flowerLog.x, tabletFriendListLook.flowerLog.y},
                 {.size = tabletFriendListLook.textSize, .color = 0x33FF00, .touchable = true, .markup = true});
    link->linkActivated.connect(this, [this](const std::string&) { askFlowerLog(); });
    // Bears the same name as the phone's button, so either can be found by it.
    link->setName("flowerLog");
}
