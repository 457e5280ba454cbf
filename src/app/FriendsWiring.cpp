#include "app/Feature.h"
#include "handler/FlowersHandler.h"
#include "handler/RelationHandler.h"
#include "handler/SortHandler.h"
#include "model/FriendModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/contracts/IFriendPanel.h"
#include "view/friends/AddFriendPanel.h"
#include "view/friends/FlowersPanel.h"
#include "view/friends/FlowersRecordsPanel.h"
#include "view/friends/FriendCheckPanel.h"
#include "view/friends/FriendPanel.h"
#include "view/friends/FriendRequests.h"
#include "view/friends/RankMainPanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<FriendPanel, WebFriendPanel>(PANEL_FRIEND);
    add.prompt<AddFriendPanel, WebAddFriendPanel>(PANEL_FRIEND_ADD);
    add.panel<FriendCheckPanel, WebFriendCheckPanel>(PANEL_FRIEND_CHECK);
    add.panel<RankMainPanel, WebRankMainPanel>(PANEL_RANK);
    add.panel<FlowersPanel, WebFlowersPanel>(PANEL_SEND_FLOWER);
    add.panel<FlowersRecordsPanel, WebFlowersRecordsPanel>(PANEL_FLOWER_RECORDS);
}

void addMessages(const MessageRows& add) {
    add.family<RelationGCMessage, RelationHandler>();
    add.family<FlowersGCMessage, FlowersHandler>();
    add.family<SortGCMessage, SortHandler>();
}

/// At the chat of the oldest unread sender; a window that returns to the friends, and the end of a duel, show them as
/// they were.
void openUnreadChat(const Doorway& way, const Opening& opening) {
    if (opening.wayBack == Opening::WayBack::AsItWas) return void(way.showPanel(PanelType::PANEL_FRIEND));
    const auto panel = way.showPanel<IFriendPanel>(PanelType::PANEL_FRIEND);
    const auto sender = FriendModelLocator::edit(ModelWriter())->takeUnread();
    if (panel && sender) panel->showCertainChatMsg(*sender);
}

constexpr LinkManager::Row links[] = {
    {.code = 33, .follow = &Doors::follow<PanelType::PANEL_FRIEND>},
};

constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::FRIENDPK,
     .phone =
         [] {
             BattleReturns::back(FaceType::FACE_SubCompanyMap);
             Doors::open(PanelType::PANEL_FRIEND, {.wayBack = Opening::WayBack::AsItWas});
         }},
};

/// The friends and the private chats are the role's: the same role keeps them from scene to scene.
void forgetFriends(bool anotherRole) {
    if (anotherRole) FriendModelLocator::edit(ModelWriter())->forgetRole();
}

/// The flowers: the answer of a gift or of the records shows the window and hands it what came; the records' own
/// button shows it again.
void openFlowers(const Doorway& way, const Opening&) { way.showPanel(PanelType::PANEL_SEND_FLOWER); }

/// The rankings: the HUD's ranking button and the rankings' answer show them as they are; a player's details go back to
/// them as they were.
void openRankings(const Doorway& way, const Opening&) { way.showPanel(PanelType::PANEL_RANK); }

constexpr Door doors[] = {
    {.key = PanelType::PANEL_FRIEND, .open = &openUnreadChat},
    {.key = PanelType::PANEL_SEND_FLOWER, .open = &openFlowers},
    {.key = PanelType::PANEL_RANK, .open = &openRankings},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Lower,
     .id = MainFuncButtonType::FRIEND,
     .index = 19,
     .phoneSkin = "ipadMainSecneFriend",
     .tabletSkin = "webMainSecneFriend",
     .traits = FunctionRow::guide,
     .open = &Doors::to<PanelType::PANEL_FRIEND>},
};

const Feature friends{"friends",
                      {
                          .screens = &addScreens,
                          .doors = doors,
                          .functions = functions,
                          .messages = &addMessages,
                          .links = links,
                          .battleReturns = returns,
                          .prepare = &FriendRequests::offer,
                          .forgetRole = &forgetFriends,
                      }};

}  // namespace
