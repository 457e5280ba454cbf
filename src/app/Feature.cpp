/*
 * Keeps the list of features, sorted by name, and runs their rows. A feature's constructor enters
 * it in the list and hands its doors, buttons, link codes and battle returns on at once; its
 * screens, anchors, messages and preparation wait for the static calls, which walk the list and
 * skip a row left null. Sorting makes the walk independent of the order in which the wiring files
 * are initialised.
 */
#include "app/Feature.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/GameConfig.h"
#include "shell/Tree.h"

namespace {

/// Made on first use, since features register themselves while the program loads.
std::vector<const Feature*>& registered() {
    static std::vector<const Feature*> features;
    return features;
}

}  // namespace

Tree runningTree() { return GameConfig::isPhone() ? Tree::Phone : Tree::Tablet; }

Feature::Feature(std::string_view name, Rows rows) : name_(name), rows_(rows) {
    auto& features = registered();
    // The first name not less than the new one: with "escort" and "exam" listed, "events" goes in
    // before "exam", while a second "exam" would find its equal here and throw.
    const auto place = std::ranges::lower_bound(features, name, {}, &Feature::name);
    if (place != features.end() && (*place)->name() == name)
        throw std::logic_error("two features named " + std::string(name));
    // Only the address is kept, so a feature must live as long as the program.
    features.insert(place, this);
    Doors::add(rows.doors);
    addFunctions(rows.functions);
    LinkManager::add(rows.links);
    BattleReturns::add(rows.battleReturns);
}

void Feature::each(auto use) {
    for (const Feature* feature : registered()) use(feature->rows_);
}

void Feature::registerFaces() {
    // `true` takes the faces and `false`, below, the panels and prompts: the same rows run twice,
    // each time registering their half.
    const ScreenRows add(runningTree(), true);
    each([&](const Rows& rows) {
        if (rows.screens) rows.screens(add);
    });
}

void Feature::registerPanels() {
    const ScreenRows add(runningTree(), false);
    each([&](const Rows& rows) {
        if (rows.screens) rows.screens(add);
    });
}

void Feature::registerAnchors() {
    each([](const Rows& rows) {
        if (rows.anchors) rows.anchors();
    });
}

void Feature::bindMessages() {
    MessageManager::getInstance();
    const MessageRows add;
    each([&](const Rows& rows) {
        if (rows.messages) rows.messages(add);
    });
}

void Feature::prepareAll() {
    each([](const Rows& rows) {
        if (rows.prepare) rows.prepare();
    });
}

void Feature::forgetRole(bool anotherRole) {
    each([&](const Rows& rows) {
        if (rows.forgetRole) rows.forgetRole(anotherRole);
    });
}

UnitManager::Scene Feature::sceneOf(FaceType face) {
    for (const Feature* feature : registered()) {
        for (const FaceScene& row : feature->rows_.faceScenes) {
            if (row.face == face) return row.scene;
        }
    }
    return UnitManager::Scene::Still;
}

std::vector<FeatureReach> Feature::reaches() {
    std::vector<FeatureReach> all;
    for (const Feature* feature : registered()) {
        // This reference holds only until the next `emplace_back`, so both uses stay within the
        // round.
        FeatureReach& reach = all.emplace_back(FeatureReach{.name = feature->name()});
        if (feature->rows_.screens) feature->rows_.screens(ScreenRows(runningTree(), reach));
        if (feature->rows_.messages) feature->rows_.messages(MessageRows{.reach = &reach});
    }
    return all;
}
