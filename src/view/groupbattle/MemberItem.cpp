/*
 * Shows a member's head in a square of the given side and decides whether it may be dragged.
 */
#include "view/groupbattle/MemberItem.h"

#include "components/GameImage.h"
#include "resource/PathProxy.h"

void MemberItem::build() {
    Item::build();
    picture_ = add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL));
    picture_->setWidth(side_);
    picture_->setHeight(side_);
}

void MemberItem::setMember(const std::optional<MissionTeamMateInfo>& member, bool leading, bool draggable) {
    member_ = member;
    // Position 0 is the leader, whose head stays put; an empty seat has nothing to drag.
    canDrag = draggable && member && member->position != 0 && leading;
    picture_->setVisible(member.has_value());
    if (member) picture_->setImagePath(PathProxy::getSecretaryHeadPath(member->photoId));
}
