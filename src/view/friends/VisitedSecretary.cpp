/*
 * Brings the two record forms of a secretary, and of an item that she wears, to the one shape that
 * the inspection views draw.
 */
#include "view/friends/VisitedSecretary.h"

namespace {

template <class Record>
VisitedSecretary common(const Record& secretary) {
    // Each ability is kept as one sum: a base of 50 with 7 added is stored as 57.
    return {.id = secretary.id,
            .photoId = secretary.secretaryPhotoId,
            .nature = secretary.nature,
            .level = secretary.level,
            .name = secretary.name,
            .negotiation = secretary.negotiation + secretary.negotiationAdded,
            .refute = secretary.refute + secretary.refuteAdded,
            .confidence = secretary.confidence + secretary.confidenceAdded,
            .exp = secretary.exp,
            .expMax = secretary.expMax,
            .skillName = secretary.skillName,
            .skillDesc = secretary.skillDesc};
}

}  // namespace

VisitedSecretary VisitedSecretary::of(const SecretaryData& secretary) { return common(secretary); }
VisitedSecretary VisitedSecretary::of(const QuerySecretaryData& secretary) { return common(secretary); }

WornItem WornItem::of(const Ref<const CommonItem>& item) {
    return {.slot = item->index, .icon = item->icon, .full = item, .props = {}};
}

// `full` stays null here, which makes WebFriendEquipItem::showTips() fall back on `props`.
WornItem WornItem::of(const QuerySecretaryCommonItemInfoData& item) {
    return {.slot = item.index, .icon = item.icon, .full = {}, .props = item.props};
}
