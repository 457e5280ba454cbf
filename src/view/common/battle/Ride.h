#pragma once

#include <vector>

#include "model/battle/BattleReport.h"
#include "view/common/battle/Role.h"

class Image;
class TextField;

/// A side's car on a battle field: it drives in during the versus animation, shows its skill's name, effects and
/// numbers when the report gives it steps, and its data as a tooltip.
class Ride final : public Role {
public:
    explicit Ride(Sprite* container);

    /// [start x, start y, end x, end y], or empty.
    void setMovingPath(std::vector<double> path) { path_ = std::move(path); }
    /// Takes this side's car from the report and shows its picture. Throws for a picture without offsets.
    void setRideData();
    /// Shows a copy of the picture.
    void setChar(Image* picture);
    void startMove();
    void stopMove();
    bool moving() const { return moving_; }
    /// A car skill effect id, "2_1".
    void showEffect(const std::string& id);
    void clearEffect();

    void setDirection(int direction) override;
    void playSkillEffect(int) override {}
    void playSpecileEffect(int) override {}
    void attack() override {}
    void beaten() override {}
    void showActionFlag(int) override {}
    void showPopUp(int type, int value) override;
    void showSkillName(const std::string& text) override;
    void showTips(Event& event) override;
    void dispose() override;

    // For tests.
    Bitmap* picture() const { return picture_; }
    const std::vector<BattleRideRecord>& rideData() const { return rideData_; }
    const std::string& pictureId() const { return pictureId_; }

protected:
    void build() override;
    bool hasBars() const override { return false; }

private:
    void playNextEffect();

    Ref<Bitmap> picture_ = make<Bitmap>();
    Ref<Effect> effects_[2];
    Ref<TextField> skillName_;
    std::vector<double> path_;
    std::vector<BattleRideRecord> rideData_;
    std::string pictureId_;
    std::vector<std::string> pendingEffects_;
    std::size_t nextEffect_ = 0, usedPlayers_ = 0;
    bool moving_ = false;
};
