#include "view/friends/FriendRequests.h"

#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"

namespace FriendRequests {

void offer() {
    using namespace RelationCGMessage;
    using namespace FlowersCGMessage;
    OperateManager::getInstance()->requests = {.befriend = &CG_ADD_FRIEND,
                                               .blacklist = &CG_ADD_BLACKLIST,
                                               .unfriend = &CG_REMOVE_FRIEND,
                                               .pardon = &CG_REMOVE_BLACKLIST,
                                               .flowers = &CG_OPEN_FLOWERSPNAL,
                                               .flowersByText = &CG_OPEN_FLOWERSPNAL_ROLEUUID_STR};
    PlayerDetails::askWith({.byId = &CG_QUERY_FRIEND_INFO, .byText = &CG_QUERY_FRIEND_INFO_BY_STR_ID});
}

}  // namespace FriendRequests
