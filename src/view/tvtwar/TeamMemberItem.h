#pragma once

#include "net/message/data/TeamBattleData.h"
#include "platform/display/Sprite.h"

class Button;
class GameImage;
class TextField;

/// A member of the player's 3v3 team: head, role and name, level, the secretaries chosen, and for the leader the
/// kick of another member; Choose secretary where the server allows it.
class TeamMemberItem final : public Sprite {
public:
    static Size size();

    void setMemberData(const TvtTeamMateInfoData& member, bool playerLeads);
    const TvtTeamMateInfoData& data() const { return mData; }

    Ref<TextField> name, level, secretaries;
    Ref<Button> kick, chooseSecretary;

private:
    void build() override;
    void nameTapped();

    TvtTeamMateInfoData mData;
    Ref<GameImage> head_;
};
