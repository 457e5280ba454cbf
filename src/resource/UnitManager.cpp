/*
 * Advances the registered items group by group: effects in every scene, roles and runners unless
 * the scene is still, passers-by and cars on the company map alone. Each group is a roster that
 * holds references and allows its items to add and remove while it is being updated.
 */
#include "resource/UnitManager.h"

#include <algorithm>

#include "platform/Loop.h"
#include "resource/Effect.h"

template <class Item>
void UnitManager::Roster<Item>::add(Item* item) {
    items.emplace_back(item);
}

template <class Item>
void UnitManager::Roster<Item>::remove(Item* item) {
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return;
    // While item 2 is updated, next is 3. Removing item 0, 1 or 2 moves the rest down by one, so
    // next becomes 2 and nobody is skipped; removing a later item leaves it alone.
    if (std::size_t(found - items.begin()) < next) --next;
    items.erase(found);
}

template <class Item>
void UnitManager::Roster<Item>::update() {
    for (next = 0; next < items.size();) {
        // The reference keeps an item alive that removes itself. The index moves on before the
        // update, because remove counts on it.
        const Ref<Item> item = items[next++];
        Loop::run([&item] { item->update(); });  // one that fails must not freeze the rest
    }
}

void UnitManager::update() {
    effects_.update();
    lastingEffects_.update();
    if (shownScene() != Scene::Still) {
        roles_.update();
        runners_.update();
    }
    subCompanyShow = shownScene() == Scene::CompanyMap;
    if (subCompanyShow) {
        passangers_.update();
        cars_.update();
    }
}

void UnitManager::dispose() {
    const auto disposeAll = [](auto& roster) {
        while (!roster.items.empty()) {
            // Removed before it is disposed, so the loop comes to an end whether or not dispose
            // unregisters the item.
            const auto item = roster.items.front();
            roster.remove(item);
            item->dispose();
        }
    };
    disposeAll(roles_);
    disposeAll(effects_);
}

void UnitManager::addRole(IBattleUnit* role) { roles_.add(role); }
void UnitManager::removeRole(IBattleUnit* role) { roles_.remove(role); }
void UnitManager::addTuituRunner(IUnit* runner) { runners_.add(runner); }
void UnitManager::removeTuituRunner(IUnit* runner) { runners_.remove(runner); }

void UnitManager::addPassanger(IStreetUnit* passanger) { passangers_.add(passanger); }
void UnitManager::removePassanger(IStreetUnit* passanger) { passangers_.remove(passanger); }

void UnitManager::removeAllPassanger() {
    // Walks over a copy, since moveEnd takes the passer-by out of the list.
    for (const auto& passanger : std::vector(passangers_.items)) passanger->moveEnd();
}

void UnitManager::addCarEffect(IStreetUnit* car) { cars_.add(car); }

void UnitManager::removeCarEffect(IStreetUnit* car) {
    // Cast while the roster still holds the car, as its reference may be the last.
    const auto node = cast<Node>(car);
    cars_.remove(car);
    if (node) node->removeFromParent();
}

void UnitManager::removeAllCarEffect() {
    for (const auto& car : std::vector(cars_.items)) car->moveEnd();
}

void UnitManager::addEffect(Effect* effect) { effects_.add(effect); }
void UnitManager::removeEffect(Effect* effect) { effects_.remove(effect); }
void UnitManager::addNoDisposeEffect(Effect* effect) { lastingEffects_.add(effect); }
void UnitManager::removeNoDisposeEffect(Effect* effect) { lastingEffects_.remove(effect); }
