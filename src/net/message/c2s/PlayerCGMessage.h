/*
 * Sends the requests that take a player from login through role creation into the game, and the
 * one that reports another player. Each method forwards its strings and numbers as given and keeps
 * none of them, so credentials and role ids stay with the caller. Nothing here enforces an order
 * between the calls.
 */
#pragma once

#include "net/base/Sender.h"

/// Login, roles and reporting a player.
struct PlayerCGMessage final : private Sending {
    /// `device` is a JSON description, or "web".
    static void CG_PLAYER_LOGIN(const std::string& userName, const std::string& password, const std::string& device) {
        send(MessageType::CG_PLAYER_LOGIN, userName, password, device);
    }
    // One cookie takes the place of the user name and password, which makes `device` the second
    // argument here and the third in CG_PLAYER_LOGIN.
    static void CG_PLAYER_COOKIE_LOGIN(const std::string& cookie, const std::string& device) {
        send(MessageType::CG_PLAYER_COOKIE_LOGIN, cookie, device);
    }
    static void CG_ROLE_TEMPLATE() { send(MessageType::CG_ROLE_TEMPLATE); }
    static void CG_ROLE_RANDOM_NAME() { send(MessageType::CG_ROLE_RANDOM_NAME); }
    /// The profession is always 1.
    static void CG_CREATE_ROLE(const std::string& roleName, s32 secretaryTemplateId, s32 profession) {
        send(MessageType::CG_CREATE_ROLE, roleName, secretaryTemplateId, profession);
    }
    static void CG_PLAYER_ENTER(Long roleId) { send(MessageType::CG_PLAYER_ENTER, roleId); }
    static void CG_ENTER_SCENE() { send(MessageType::CG_ENTER_SCENE); }
    static void CG_ADD_ATTENTION(const std::string& text) { send(MessageType::CG_ADD_ATTENTION, text); }
    /// An empty line or tag is given as one space.
    static void CG_REPORT_PLAYER(s32 chatScope, Long playerId, const std::string& playerName,
                                 const std::string& chatLine, const std::string& reportTag) {
        send(MessageType::CG_REPORT_PLAYER, chatScope, playerId, playerName, chatLine, reportTag);
    }
    // All three parameters have the same type, so only their order tells them apart; keep it the
    // same here, in the `send` and at the caller.
    static void CG_IOS_QUICK_LOGIN(const std::string& text1, const std::string& text2, const std::string& text3) {
        send(MessageType::CG_IOS_QUICK_LOGIN, text1, text2, text3);
    }
    static void CG_BAND_IOS_QUICK_LOGIN_ACCOUNT(const std::string& text1, const std::string& text2) {
        send(MessageType::CG_BAND_IOS_QUICK_LOGIN_ACCOUNT, text1, text2);
    }
    /// Tells that the survey page was opened.
    static void CG_LOCAL_EXAM() { send(MessageType::CG_LOCAL_EXAM); }
};
