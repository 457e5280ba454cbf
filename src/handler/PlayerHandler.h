/*
 * Declares the handlers of login, role choice, scene entry and account values. They are static and
 * share no fields; the progress between them is kept in GameConfig and the models.
 */
#pragma once

#include "net/message/s2c/PlayerGCMessage.h"

/// The replies that lead from the login request to the game world.
struct PlayerHandler {
    static void GC_LOGIN_SUCCESS(const gc::GC_LOGIN_SUCCESS& message);
    static void GC_LOGIN_FAILED(const gc::GC_LOGIN_FAILED& message);
    // Branches on the number of roles: none, one or several.
    static void GC_ROLE_LIST(const gc::GC_ROLE_LIST& message);
    static void GC_ROLE_TEMPLATE(const gc::GC_ROLE_TEMPLATE& message);
    static void GC_ROLE_RANDOM_NAME(const gc::GC_ROLE_RANDOM_NAME& message);
    static void GC_FAILED_MSG(const gc::GC_FAILED_MSG& message);
    static void GC_SCENE_INFO(const gc::GC_SCENE_INFO& message);
    // Acts once for each time firstEnterGameScene was raised; further messages return at once.
    static void GC_ENTER_SCENE(const gc::GC_ENTER_SCENE& message);
    // Stays silent for the anti-addiction code.
    static void GC_NOTIFY_EXCEPTION(const gc::GC_NOTIFY_EXCEPTION& message);
    static void GC_BROWSER_URL(const gc::GC_BROWSER_URL& message);
    static void GC_PASSPORT_ID(const gc::GC_PASSPORT_ID& message);
    // Ignores a list of fewer than two roles.
    static void GC_ROLE_DETAIL_INFO(const gc::GC_ROLE_DETAIL_INFO& message);
    static void GC_LOCAL_EXAM(const gc::GC_LOCAL_EXAM& message);
    static void GC_REPORT_USER_ACTION_INFO(const gc::GC_REPORT_USER_ACTION_INFO& message);
    // A later cookie replaces the earlier one.
    static void GC_COOKIE_VALUE(const gc::GC_COOKIE_VALUE& message);
    static void GC_PASSPORT_ID_STR(const gc::GC_PASSPORT_ID_STR& message);

    // The client does not act on these.
    static void GC_BAND_IOS_QUICK_LOGIN_ACCOUNT(const gc::GC_BAND_IOS_QUICK_LOGIN_ACCOUNT&) {}
    static void GC_IS_NEED_BAND_QUICK_LOGIN_ACCOUNT(const gc::GC_IS_NEED_BAND_QUICK_LOGIN_ACCOUNT&) {}
};
