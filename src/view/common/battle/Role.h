#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "resource/UnitManager.h"
#include "resource/tables/RoleData.h"
#include "shell/touch/TouchContracts.h"

class Effect;
struct BattleForceVO;

/// What a replay tells a unit, figure or car.
class IForce {
public:
    virtual ~IForce() = default;
    virtual void attack() = 0;
    virtual void playSkillEffect(int id) = 0;
    virtual void playSpecileEffect(int id) = 0;
    virtual void showSkillName(const std::string& text) = 0;
    /// Type 1 is a loss, any other a gain.
    virtual void showPopUp(int type, int value) = 0;
    /// One `BattleActionFlagKeyDefine` value; any other shows nothing.
    virtual void showActionFlag(int flag) = 0;
    virtual void beaten() = 0;
    virtual void soldierAmountChangeTo(int amount) = 0;
    virtual void soldierEnergyChangeTo(int energy) = 0;
    virtual void updateBuffs(const std::vector<int>& kinds) = 0;
    virtual void dispose() = 0;
};

/// A unit on a battle field: its animated model, life and energy bars, the effects played on it, the numbers, flags
/// and names that pop up over it, and its tooltip. Made once for a grid cell and set up again for each battle.
class Role : public Sprite, public IForce, public IBattleUnit, public ITips {
public:
    /// The figure adds itself to the container.
    explicit Role(Sprite* container);
    ~Role() override;

    void setIsGroupBattle(bool group);
    /// For subclasses: the state of a fresh figure.
    virtual void initData();
    /// One frame, from the unit clock.
    void update() override;
    void showHPBar();
    /// Standing and running loop; any other action plays `times` passes (0 and 1 are one, negative for ever), then
    /// `onEnd` and standing.
    void gotoAndPlay(int action, Callback<> onEnd = {}, int times = 0);
    /// Disposes the figure and takes the frame table and the unit. A null table leaves the model still.
    virtual void configRole(const RoleData* roleData, const BattleForceVO& unit);

    void attack() override;
    void playSkillEffect(int id) override;
    void beaten() override;
    void playSpecileEffect(int id) override;
    void showPopUp(int type, int value) override;
    void showSkillName(const std::string& text) override;
    void soldierAmountChangeTo(int amount) override;
    void showActionFlag(int flag) override;
    void soldierEnergyChangeTo(int energy) override;
    void updateBuffs(const std::vector<int>& kinds) override;

    int side() const { return side_; }
    void setSide(int side) { side_ = side; }
    int direction() const { return direction_; }
    /// 1 faces right (the attacker), -1 left.
    virtual void setDirection(int direction);
    void dispose() override;
    void showTips(Event& event) override;
    /// The secretary's aura, on the iPad.
    void startChuangShiEffect();
    /// Where numbers, flags and names pop up, so that no neighbour covers them; without one, on the figure itself.
    void setPopUpLayer(Sprite* layer) { popUpLayer_ = layer; }

    int roleId = 0;
    std::string roleName;
    int roleLevel = 0;

    // For tests and the tooltip.
    int action() const { return action_; }
    int amount() const { return amount_; }
    int energy() const { return energy_; }
    bool hidden() const { return hidden_; }
    double top() const { return top_; }
    Bitmap* model() const { return model_; }
    Bitmap* hpBar() const { return hpBack_; }
    Bitmap* energyBar() const { return energyBack_; }
    const std::map<int, Ref<Effect>>& buffEffects() const { return buffs_; }

protected:
    void build() override;
    /// Where pop-ups of this figure go, by facing.
    struct Offsets {
        double hitBackX = 0, hitBackY = 0, skillNameX = 0, popUpX = 0, critX = 0, parryX = 0, dodgeX = 0, counterX = 0,
               buffX = 0;
    };
    const Offsets& offsets() const { return offsets_; }
    /// The container for a pop-up: one that stands where the figure does, in the pop-up layer.
    Sprite* popUpHost();
    /// Stores the facing and turns the effects, without the bars.
    void setFacing(int direction);
    /// Whether the figure shows its life and energy.
    virtual bool hasBars() const { return true; }

    Weak<Sprite> container_;
    Ref<Bitmap> model_ = make<Bitmap>();
    Ref<Effect> skillEffect_, attackEffect_;
    Ref<Bitmap> hpBack_, hpBar_, energyBack_, energyBar_;
    int maxAmount_ = 0, amount_ = 0, maxEnergy_ = 0, energy_ = 0;

private:
    void hide();
    void reappear();
    /// Moves the model back and aside, dims it, and puts it back where it stood.
    void swayBack(double dx, double dy, double alpha, double seconds);
    /// Of the current action, at the current speed.
    double frameTime() const;

    const RoleData* data_ = nullptr;
    double top_ = 0;
    int action_ = ActionType::STAND;
    double begin_ = 0, total_ = -1;
    int loops_ = -1;
    Callback<> onEnd_;
    int drawn_ = -1;
    int speed_ = 1;
    int direction_ = 1, side_ = 0;
    bool hidden_ = false, swaying_ = false;
    Offsets offsets_;
    int secNature_ = 0;
    std::string secSkillName_;
    int aura_ = 0;
    Ref<Effect> auraEffect_;
    std::map<int, Ref<Effect>> buffs_;
    std::vector<int> lastBuffs_;
    Point rest_;  // of the model, while it sways
    Weak<Sprite> popUpLayer_;
    Ref<Sprite> popUpHost_;
};
