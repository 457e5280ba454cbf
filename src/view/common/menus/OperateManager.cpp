/*
 * Builds the rows of the three player menus and runs the action of the row that is tapped. Each
 * public method stores what its actions will need, then hands its rows to the private show(),
 * which splits them into labels and flags for the one shared menu. Most actions read this object's
 * members at the tap, not at the opening, so a player changed in between is the one acted on.
 * wayBack_ is shared by all three menus, and each opening replaces it.
 */
#include "view/common/menus/OperateManager.h"

#include "lang/Texts.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/menus/OperateContiner.h"
#include "view/contracts/IFriendPanel.h"

namespace {

constexpr int infoText = 32, befriendText = 133, blacklistText = 110;  // Info, Befriend, Blacklist
constexpr const char* flowerText = "send_Flower";                      // Flower

void openFriendChat() {
    if (const auto panel = PanelManager::getInstance()->getPanelByType<IFriendPanel>(PanelType::PANEL_FRIEND))
        panel->showFriendChatPanel();
}

// The report is sent with a single space in place of an empty text or flag.
std::string orBlank(const std::string& text) { return text.empty() ? " " : text; }

/// Makes a request that its feature has handed in.
template <class Request, class Argument>
void call(Request* request, const Argument& argument) {
    // A request that was not handed in is null, and its row then does nothing when tapped.
    if (request) request(argument);
}

}  // namespace

void OperateManager::showChatOperate(ChatPlayer player, Ask ask) {
    chatPlayer_ = std::move(player);
    // Overwritten even when the new menu has no line to report, so that one from an earlier menu
    // cannot linger.
    reported_ = std::move(ask.report);
    wayBack_ = std::move(ask.wayBack);
    // Only report and wayBack have been moved out of ask, so whisper and at can still be read. The
    // callback is copied, because the row's action outlives ask.
    const auto whisper = ask.whisper
                             ? ask.whisper
                             : Callback<void(const std::string&)>{ChatManager::getInstance(), &ChatManager::whisperTo};
    // Makes an action that picks its request by the form of the id held at the tap: the first for
    // a Long, the second for text.
    const auto byId = [this](auto&& sendById, auto&& sendByText) {
        return Callback<>{this, [this, sendById, sendByText] {
                              if (const Long* id = std::get_if<Long>(&chatPlayer_.id)) return sendById(*id);
                              sendByText(std::get<std::string>(chatPlayer_.id));
                          }};
    };
    std::vector<Row> rows{
        {tr(infoText), byId([this](Long id) { PlayerDetails::ask(id, wayBack_); },
                            [this](const std::string& id) { PlayerDetails::ask(id, wayBack_); })},
        {tr(befriendText), {this, [this] { call(requests.befriend, chatPlayer_.name); }}},
        {tr(flowerText), byId([this](Long id) { call(requests.flowers, id); },
                              [this](const std::string& id) { call(requests.flowersByText, id); })},
        {tr(blacklistText), {this, [this] { call(requests.blacklist, chatPlayer_.name); }}},
        {tr(266), {this, [this, whisper] { whisper(chatPlayer_.name); }}},  // Set as Private Chat
    };
    if (reported_) rows.push_back({tr(157), {this, &OperateManager::reportChatPlayer}});  // Expose
    show(ask.at, std::move(rows));
}

void OperateManager::showFriendOperate(Point at, bool isFriend, PlayerDetails::WayBack wayBack) {
    wayBack_ = std::move(wayBack);
    // onFriend takes a plain function pointer, so these lambdas must capture nothing; the record
    // and the requests reach them as arguments. The last row uses one of the two: unfriend for a
    // friend, pardon otherwise.
    const auto unfriend = onFriend([](auto& asks, auto& player) { call(asks.unfriend, player.charId); });
    const auto pardon = onFriend([](auto& asks, auto& player) { call(asks.pardon, player.charId); });
    show(at,
         {
             {tr(104), {this, &openFriendChat}, isFriend},  // Chat
             {tr(infoText),
              {this,
               [this] {
                   // friendMsg may have been cleared since the menu opened, so it is tested at the
                   // tap.
                   if (friendMsg) PlayerDetails::ask(friendMsg->charId, wayBack_);
               }}},
             {tr(befriendText), onFriend([](auto& asks, auto& player) { call(asks.befriend, player.charName); }),
              !isFriend},
             {tr(flowerText), onFriend([](auto& asks, auto& player) { call(asks.flowers, player.charId); }), isFriend},
             {tr(blacklistText), onFriend([](auto& asks, auto& player) { call(asks.blacklist, player.charName); }),
              isFriend},
             {tr(44), isFriend ? unfriend : pardon},  // Delete from list
         });
}

void OperateManager::showRankOperate(Point at, PlayerDetails::WayBack wayBack) {
    wayBack_ = std::move(wayBack);
    show(at, {
                 {tr(infoText),
                  {this,
                   [this] {
                       // Tested before it is read, as no ranked player need be set.
                       if (rankPlayerId) PlayerDetails::ask(*rankPlayerId, wayBack_);
                   }}},
                 {tr(befriendText), {this, [this] { call(requests.befriend, rankPlayerName); }}},
                 {tr(flowerText), onRankedPlayer(requests.flowers)},
             });
}

void OperateManager::show(Point at, std::vector<Row> rows) {
    std::vector<std::string> labels;
    std::vector<bool> enabled;
    for (const Row& row : rows) {
        labels.push_back(row.label);
        enabled.push_back(row.enabled);
    }
    // The rows are captured by value, since the local list is gone by the time of the tap. Labels
    // and rows share one order, so the tapped index finds its own action.
    OperateContiner::getInstance()->show(at, labels, {this, [rows](int row) { rows.at(row).action(); }}, enabled);
}

Callback<> OperateManager::onFriend(void (*operation)(const Requests&, const RelationInfoData&)) {
    return {this, [this, operation] {
                if (friendMsg) operation(requests, *friendMsg);
            }};
}

// The request pointer is fixed when the menu opens, unlike the rows that read requests at the tap;
// the player's id is still read at the tap.
Callback<> OperateManager::onRankedPlayer(void (*operation)(Long)) {
    return {this, [this, operation] {
                if (rankPlayerId) call(operation, *rankPlayerId);
            }};
}

void OperateManager::reportChatPlayer() {
    if (!reported_) return;
    // The report takes a Long, so an id carried as text is converted first.
    const Long* id = std::get_if<Long>(&chatPlayer_.id);
    PlayerCGMessage::CG_REPORT_PLAYER(reported_->scope,
                                      id ? *id : Long::fromString(std::get<std::string>(chatPlayer_.id)),
                                      chatPlayer_.name, orBlank(reported_->text), orBlank(reported_->flag));
}
