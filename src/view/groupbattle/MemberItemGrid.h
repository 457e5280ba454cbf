#pragma once

#include <optional>

#include "net/message/data/GroupBattleData.h"
#include "view/common/items/ItemGrid.h"

class Bitmap;
class Button;
class MemberItem;
class TextField;

/// A seat of the player's team: the member's head, name and level, the leader's mark, or the wait for a member. The
/// leader removes the others and moves them, by their move button on the tablet and by dragging on the phone.
class MemberItemGrid final : public ItemGrid {
public:
    struct Actions {
        Callback<void(Long charId)> remove;
        Callback<> move;
    };
    explicit MemberItemGrid(Actions actions) : ItemGrid(ItemGridType::BUZHEN_ZHENXING), actions_(std::move(actions)) {}

    void setMember(const std::optional<MissionTeamMateInfo>& member, bool leading);
    const std::optional<MissionTeamMateInfo>& member() const;
    /// The drop of another member's head.
    void touchUp(Event& event) override;

    Ref<Button> removeButton, moveButton;
    Ref<TextField> leaderMark, waiting;

protected:
    void build() override;
    Point inset() const override;

private:
    Actions actions_;
    Ref<MemberItem> head_;
    Ref<Bitmap> empty_;
    Ref<TextField> name_, level_;
};
