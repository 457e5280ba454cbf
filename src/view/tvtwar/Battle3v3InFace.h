#pragma once

#include "view/common/battle/BattleFace.h"

class Battle3v3Field;

/// `FACE_3V3_IN` of the phones: a 3v3 fight on two formations, each on its floor grid, with the players of both
/// teams in their panels. No VS animation: the fight starts a second after the show. Its result window's Replay
/// plays it again.
class Battle3v3InFace final : public BattleFace {
public:
    Battle3v3InFace();

    Battle3v3Field* field() const;

private:
    void initFace() override;
    Ref<BattleField> makeField() override;
    const BusEvent<>& replayEvent() const override;
    void armiesPlaced() override;
    void showResultPanel() override;
};

/// The tablet's and the web's, which carry the chat.
class WebBattle3v3InFace final : public WebBattleFace {
public:
    WebBattle3v3InFace();

    Battle3v3Field* field() const;

private:
    void initFace() override;
    Ref<BattleField> makeField() override;
    const BusEvent<>& replayEvent() const override;
    void armiesPlaced() override;
    void showResultPanel() override;
};
