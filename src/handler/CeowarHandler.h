/*
 * Declares the contest's static handlers, one for each server message. They keep nothing
 * themselves: what must outlast a message goes into `CEOBattleModel`, and the rest lives in the
 * window that receives it.
 */
#pragma once

#include "net/message/s2c/CeowarGCMessage.h"

/// The CEO contest: its main screen and windows in both trees, the player's tooltip and the HUD's rewards and glow.
struct CeowarHandler {
    static void GC_CEOWAR_RULE_PANEL(const gc::GC_CEOWAR_RULE_PANEL& message);
    static void GC_CEOWAR_MY_REPORT_STAGE1(const gc::GC_CEOWAR_MY_REPORT_STAGE1& message);
    static void GC_CEOWAR_MY_REPORT_STAGE2(const gc::GC_CEOWAR_MY_REPORT_STAGE2& message);
    // Updates the model even if the main screen does not come up.
    static void GC_OPEN_CEOWAR_PANEL(const gc::GC_OPEN_CEOWAR_PANEL& message);
    static void GC_CEOWAR_USER_TIPS(const gc::GC_CEOWAR_USER_TIPS& message);
    static void GC_CEOWAR_GET_REPORT_LIST(const gc::GC_CEOWAR_GET_REPORT_LIST& message);
    static void GC_CEOWAR_GET_BET_PANEL(const gc::GC_CEOWAR_GET_BET_PANEL& message);
    // The only handler here that sends a request to the server in its turn, and only when the
    // result is 1.
    static void GC_CEOWAR_BET(const gc::GC_CEOWAR_BET& message);
    static void GC_CEOWAR_MY_BET(const gc::GC_CEOWAR_MY_BET& message);
    static void GC_CEOWAR_PRICE_RANK(const gc::GC_CEOWAR_PRICE_RANK& message);
    static void GC_CEOWAR_RULE_DETAIL(const gc::GC_CEOWAR_RULE_DETAIL& message);
    static void GC_IS_CEOWAR_RANK_REWARD(const gc::GC_IS_CEOWAR_RANK_REWARD& message);
    // Writes the model, then signals the main scene's effect.
    static void GC_CEOWAR_BTN_SHOW_EFFECT(const gc::GC_CEOWAR_BTN_SHOW_EFFECT& message);
    static void GC_IS_CEOWAR_WORLD_RANK_REWARD(const gc::GC_IS_CEOWAR_WORLD_RANK_REWARD& message);
    static void GC_CEOWAR_SERVER_LIST_STR(const gc::GC_CEOWAR_SERVER_LIST_STR& message);
};
