/*
 * Fills the request slots of the player menus and the details window with the friend and flower
 * messages, so that those shared views need not name them.
 */
#include "view/friends/FriendRequests.h"

#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"

namespace FriendRequests {

void offer() {
    using Relation = RelationCGMessage;
    using Flowers = FlowersCGMessage;
    // Only function addresses are stored here; no request leaves until a menu calls one. The
    // assignment replaces the whole set at once.
    OperateManager::getInstance()->requests = {.befriend = &Relation::CG_ADD_FRIEND,
                                               .blacklist = &Relation::CG_ADD_BLACKLIST,
                                               .unfriend = &Relation::CG_REMOVE_FRIEND,
                                               .pardon = &Relation::CG_REMOVE_BLACKLIST,
                                               .flowers = &Flowers::CG_OPEN_FLOWERSPNAL,
                                               .flowersByText = &Flowers::CG_OPEN_FLOWERSPNAL_ROLEUUID_STR};
    PlayerDetails::askWith(
        {.byId = &Relation::CG_QUERY_FRIEND_INFO, .byText = &Relation::CG_QUERY_FRIEND_INFO_BY_STR_ID});
}

}  // namespace FriendRequests
