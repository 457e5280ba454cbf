/*
 * Builds the requests of the car pages, each a single `send` of a message type and the caller's
 * arguments. The methods share no state, so a skill id or look id has to be passed anew with every
 * call. All return void: a result never comes back through the call itself.
 */
#pragma once

#include "net/base/Sender.h"

/// The player's car: training, looks, conversion and skills.
struct MycarCGMessage final : private Sending {
    static void CG_CAR_INFO() { send(MessageType::CG_CAR_INFO); }
    static void CG_CAR_TRAIN_GOLG() { send(MessageType::CG_CAR_TRAIN_GOLG); }
    /// Trains with diamonds.
    static void CG_CAR_TRAIN_BOND() { send(MessageType::CG_CAR_TRAIN_BOND); }
    /// The super training.
    static void CG_CAR_TRAIN_MOST() { send(MessageType::CG_CAR_TRAIN_MOST); }
    static void CG_CAR_UPDATE_STAGE() { send(MessageType::CG_CAR_UPDATE_STAGE); }
    static void CG_CAR_CHANGE_PANAL() { send(MessageType::CG_CAR_CHANGE_PANAL); }
    // Takes the same kind of id as CG_CAR_SHELL_TIPS, a look's template id and not a skill id.
    static void CG_CAR_CHANGE(s32 lookTemplateId) { send(MessageType::CG_CAR_CHANGE, lookTemplateId); }
    static void CG_CAR_MODIFY_PANAL() { send(MessageType::CG_CAR_MODIFY_PANAL); }
    static void CG_CAR_MODIFY_COMMON() { send(MessageType::CG_CAR_MODIFY_COMMON); }
    static void CG_CAR_MODIFY_ONEKEY_PANAL() { send(MessageType::CG_CAR_MODIFY_ONEKEY_PANAL); }
    // The count goes out in one message, so asking for 5 conversions is one call with 5 and not
    // five calls.
    static void CG_CAR_MODIFY_ONEKEY(s32 conversions) { send(MessageType::CG_CAR_MODIFY_ONEKEY, conversions); }
    static void CG_CAR_SKILL_PANAL() { send(MessageType::CG_CAR_SKILL_PANAL); }
    static void CG_CAR_SKILL_LEVEL_PANAL(s32 skillId) { send(MessageType::CG_CAR_SKILL_LEVEL_PANAL, skillId); }
    // The skill goes first and the item second. Both are plain s32, so swapped arguments would
    // still compile.
    static void CG_CAR_SKILL_LEVEL(s32 skillId, s32 itemId) { send(MessageType::CG_CAR_SKILL_LEVEL, skillId, itemId); }
    static void CG_CAR_SKILL_RARITY_PANAL(s32 skillId) { send(MessageType::CG_CAR_SKILL_RARITY_PANAL, skillId); }
    static void CG_CAR_SKILL_RARITY(s32 skillId, s32 itemId) {
        send(MessageType::CG_CAR_SKILL_RARITY, skillId, itemId);
    }
    static void CG_CAR_SKILL_TIPS(s32 skillId) { send(MessageType::CG_CAR_SKILL_TIPS, skillId); }
    static void CG_CAR_SHELL_TIPS(s32 lookTemplateId) { send(MessageType::CG_CAR_SHELL_TIPS, lookTemplateId); }
    /// Trains with gold, 1 to 50 times.
    static void CG_CAR_TRAIN_GOLG_ONEKEY(s32 trainings) { send(MessageType::CG_CAR_TRAIN_GOLG_ONEKEY, trainings); }
    // Keeps the skill-then-item order of the level and rarity requests.
    static void CG_CAR_SKILL_ITEM_USE(s32 skillId, s32 itemId) {
        send(MessageType::CG_CAR_SKILL_ITEM_USE, skillId, itemId);
    }
};
