/*
 * Sends the tower's panel, battle and gold-star requests. Two kinds of key are in use: buying
 * takes an s32 template id, while adding stars names one piece of equipment by its uuid.
 */
#pragma once

#include "net/base/Sender.h"

/// The tower, with its medal exchange and the adding of stars to equipment.
struct SkyscraperCGMessage final : private Sending {
    static void CG_SKYSCRAPER_PANNEL() { send(MessageType::CG_SKYSCRAPER_PANNEL); }
    static void CG_SKYSCRAPER_BUY_GOLD_STAR_PANNEL() { send(MessageType::CG_SKYSCRAPER_BUY_GOLD_STAR_PANNEL); }
    static void CG_SKYSCRAPER_BUY_GOLD_STAR(s32 templateId) {
        send(MessageType::CG_SKYSCRAPER_BUY_GOLD_STAR, templateId);
    }
    // Takes the same uuid as CG_SKYSCRAPER_UPDATE_GOLD_STAR but sends the separate info message.
    static void CG_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO(const std::string& uuid) {
        send(MessageType::CG_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO, uuid);
    }
    static void CG_SKYSCRAPER_START_BATTLE() { send(MessageType::CG_SKYSCRAPER_START_BATTLE); }
    static void CG_SKYSCRAPER_UPDATE_GOLD_STAR(const std::string& uuid) {
        send(MessageType::CG_SKYSCRAPER_UPDATE_GOLD_STAR, uuid);
    }
};
