#pragma once

#include <optional>
#include <variant>

#include "net/message/data/RelationData.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "view/common/menus/PlayerDetails.h"

/// The three menus of operations on another player. A screen opens one in one call, for a player, at a stage point,
/// with the way back of the details window that its "Info" asks for:
///
///     OperateManager::getInstance()->showChatOperate(
///         {player->id, player->name}, {.at = event.stagePoint, .wayBack = PlayerDetails::backTo(this, key)});
class OperateManager final : public Object {
public:
    static OperateManager* getInstance() { return singleton<OperateManager>(); }

    /// Whom a chat menu is for: the id, or its text when a link carries it so (the server is then asked by that text),
    /// and the name.
    struct ChatPlayer {
        std::variant<Long, std::string> id;
        std::string name;
    };
    /// The chat line that "Expose" reports; a menu without one has no such row.
    struct ReportedLine {
        std::string text, flag;
        int scope = 0;
    };
    /// Where and for whom a menu opens.
    struct Ask {
        Point at;                        // a stage point, where the finger is: the menu's layer takes it to its own
        PlayerDetails::WayBack wayBack;  // of the details window that "Info" brings; empty, its close leads nowhere
        /// For "Set as Private Chat"; without one, the HUD's chat turns to the player.
        Callback<void(const std::string& name)> whisper = {};
        std::optional<ReportedLine> report = {};
    };

    /// The requests of the rows but "Info" and "Expose", which are the friends': their feature hands them in as the
    /// game is prepared (`FriendRequests::offer`). A row whose request is missing asks nothing.
    struct Requests {
        void (*befriend)(const std::string& name) = nullptr;
        void (*blacklist)(const std::string& name) = nullptr;
        void (*unfriend)(Long id) = nullptr;
        void (*pardon)(Long id) = nullptr;  // off the blacklist
        void (*flowers)(Long id) = nullptr;
        void (*flowersByText)(const std::string& idText) = nullptr;
    };
    Requests requests;

    /// "Info", "Befriend", "Flower", "Blacklist", "Set as Private Chat", and "Expose" for a reported line.
    void showChatOperate(ChatPlayer player, Ask ask);
    /// For `friendMsg`, who is on the friend list or else on the blacklist.
    void showFriendOperate(Point at, bool isFriend, PlayerDetails::WayBack wayBack);
    void showRankOperate(Point at, PlayerDetails::WayBack wayBack);

    Ref<const RelationInfoData> friendMsg;
    RelationPanelInfo friendChaterMsg;  // the partner of the friend chat

    std::optional<Long> rankPlayerId;
    std::string rankPlayerName;

private:
    struct Row {
        std::string label;
        Callback<> action;
        bool enabled = true;
    };

    void show(Point at, std::vector<Row> rows);
    void reportChatPlayer();
    Callback<> onFriend(void (*operation)(const Requests&, const RelationInfoData&));
    Callback<> onRankedPlayer(void (*operation)(Long id));

    ChatPlayer chatPlayer_;
    std::optional<ReportedLine> reported_;
    PlayerDetails::WayBack wayBack_;
};
