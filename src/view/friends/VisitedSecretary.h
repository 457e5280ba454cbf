#pragma once

#include "net/message/data/CommonItem.h"
#include "net/message/data/SecretaryData.h"
#include "net/message/data/VisitData.h"

/// A secretary of the player that the inspection window shows, from either form of the server's answer.
struct VisitedSecretary {
    Long id;
    int photoId = 0, nature = 0, level = 0;
    std::string name;
    int negotiation = 0, refute = 0, confidence = 0;  // with their additions
    int exp = 0, expMax = 0;
    std::string skillName, skillDesc;

    static VisitedSecretary of(const SecretaryData& secretary);
    static VisitedSecretary of(const QuerySecretaryData& secretary);
};

/// What a secretary wears in one slot: the full record carries the item's tip, the short one only its words.
struct WornItem {
    int slot = 0;  // 0 to 5
    std::string icon;
    Ref<const CommonItem> full;
    std::string props;

    static WornItem of(const Ref<const CommonItem>& item);
    static WornItem of(const QuerySecretaryCommonItemInfoData& item);
};
