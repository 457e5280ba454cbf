#pragma once

#include <initializer_list>

#include "platform/Ref.h"

class Sprite;

/// What the client is waiting for.
enum class MaskLoadingType {
    FACE_INIT_PROGRESS,
    EMPLOYEE_CAN_TRADE_LIST,
    EMPLOYEE_LIST_INIT_PROGRESS,
    COMPANY_UPGRADE_INFO,
    COMPANY_UPGRADE,
    SUB_COMPANY_UPGRADE,
    SUB_COMPANY_INFO,
    TUITU_LIST_INIT_PROGRESS,
    SECRETARY_LIST_PROGRESS,
    SECRETARY_HIRE_LIST_PROGRESS,
    SECRETARY_HIRE_LIST,
    SECRETARY_CAN_DEVELOP,
    SECRETARY_TRAIN,
    SECRETARY_INFO_FACE,
    SCORE_REWARD_PANEL,
    BAG_ITEM_LIST,
    EQUIP_UPGRADE_PANEL,
    EQUIP_UPGRADE_INFO,
    EQUIP_UPGRADE,
    CHANGE_BAG_SCENE,
    EQUIP_UPGRADE_MENU,
    TUITU_ENTER_MAP_PROGRESS,
    TUITU_GET_MAP_POINT_INFO_PROGRESS,
    BATTLE_GET_REPORT_PROGRESS,
    BUZHEN_INIT_DATA_PROGRESS,
    VIP_PANEL_INFO,
    BAG_ITEM_USE,
    QUESTION_LIST,
    DAILY_QUESTION_LIST,
    SECRETARY_LERAN_FACE_INFO,
    LOGIN_PROGRESS,
    CREATE_ROLE_LOGIN_PROGRESS,
    REGISTER_NEW_USER,
    SHANGHUN_FACE_INFO,
    MINGGE_HUNT_FACE,
    DUISHOU_LIST,
    PAIHANGBANG_LIST,
    ZHANBAO_LIST,
    ADD_TIAOZHAN_TIMES,
    MISSION_ENEMY_INFO,
    ZONE_MAP_INFO_PROGRESS,
    ZONE_MAP_CITY_INFO_PROGRESS,
    EMPLOYEE_UP_NATURE,
    EMPLOYEE_INFO_PROGRESS,
    LOADING_EMBED_SWF,
    get91LOGIN_ACOUNT,
    WORLD_MAP_FACE_DATA,
    LOSSCONNECT_WAIT,
};

/// The busy mask: an invisible surface that takes every touch while any key is pending. A request raises it with the
/// replies that end the wait: the first of them to arrive lowers it, after its handler has run. A key that is
/// pending for five seconds without a further `show` is dropped, so a reply that never comes frees the screen too.
namespace MaskLoading {

inline Weak<Sprite> holder;

/// Until the first of the messages `replies` arrives (`MessageType` ids), or the key expires.
void awaitReply(MaskLoadingType key, std::initializer_list<int> replies);
/// A wait of the client's own, which ends by `hide`. With the animation, it expires as above; without it, never.
void show(MaskLoadingType key, bool animate = true);
/// Lowers one entry of the key.
void hide(MaskLoadingType key);
void closeAllShow();
bool inShowing();

}  // namespace MaskLoading
