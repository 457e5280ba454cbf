#pragma once

#include <vector>

#include "platform/Callback.h"

class Effect;

/// A figure that the unit clock moves. It reads the time from `GameConfig::stamp`.
class IUnit {
public:
    virtual ~IUnit() = default;
    virtual void update() = 0;
};

/// A battle figure.
class IBattleUnit : public IUnit {
public:
    virtual void dispose() = 0;
};

/// A passer-by or a car of the company map.
class IStreetUnit : public IUnit {
public:
    /// Ends its trip, which takes it off the clock.
    virtual void moveEnd() = 0;
};

/// The unit clock: advances every effect and figure once a frame, and holds them while they are registered.
class UnitManager final : public Object {
public:
    /// What the face that is shown lets move, besides effects. The company map moves figures too.
    enum class Scene { Still, Figures, CompanyMap };

    static UnitManager* getInstance() { return singleton<UnitManager>(); }

    void update();
    /// Ends the battle figures and the disposable effects.
    void dispose();

    // An add never looks for the item; a remove takes its first occurrence, if there is one.
    void addRole(IBattleUnit* role);
    void removeRole(IBattleUnit* role);
    void addTuituRunner(IUnit* runner);
    void removeTuituRunner(IUnit* runner);
    void addPassanger(IStreetUnit* passanger);
    void removePassanger(IStreetUnit* passanger);
    void removeAllPassanger();
    void addCarEffect(IStreetUnit* car);
    /// Also takes the car out of the display tree.
    void removeCarEffect(IStreetUnit* car);
    void removeAllCarEffect();
    void addEffect(Effect* effect);
    void removeEffect(Effect* effect);
    void addNoDisposeEffect(Effect* effect);
    void removeNoDisposeEffect(Effect* effect);

    /// Answered by the face manager; unset, nothing but effects moves.
    Callback<Scene()> shownScene;
    bool subCompanyShow = false;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);
    UnitManager() = default;

    /// A list that may change while it is updated: each item that is in it when its turn comes is updated once.
    template <class Item>
    struct Roster {
        void add(Item* item);
        void remove(Item* item);
        void update();

        std::vector<Ref<Item>> items;
        std::size_t next = 0;
    };

    Roster<IBattleUnit> roles_;
    Roster<IUnit> runners_;
    Roster<IStreetUnit> passangers_, cars_;
    Roster<Effect> effects_, lastingEffects_;
};
