#pragma once

#include <map>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "net/MessageManager.h"
#include "resource/UnitManager.h"
#include "shell/ReflectUtil.h"
#include "view/common/battle/BattleReturns.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/hud/functions/FunctionTable.h"

/// The keys of the screens that a feature registers in one tree, and the ids of the messages that its families handle.
struct FeatureReach {
    std::string_view name;
    std::vector<FaceType> faces;
    std::vector<PanelType> panels, prompts;
    std::vector<int> messages;
    /// The screens that the phone shows as a face and the tablet as a window.
    std::vector<std::pair<FaceType, PanelType>> pairs;
    /// The class registered under each key; a panel key sits in one of the two panel managers only.
    std::map<FaceType, const std::type_info*> faceClasses;
    std::map<PanelType, const std::type_info*> panelClasses;
};

/// The phone's tree or the tablet's, which the program runs.
enum class Tree { Phone, Tablet };
Tree runningTree();

/// Of a thing that each tree makes with a class of its own, the running tree's class, handed to `use` as
/// `use.template operator()<Class>()`; `void` stands for a tree without one, where nothing is called.
template <class Phone, class Tablet>
void byTree(Tree tree, auto use) {
    if constexpr (!std::is_void_v<Phone>) {
        if (tree == Tree::Phone) use.template operator()<Phone>();
    }
    if constexpr (!std::is_void_v<Tablet>) {
        if (tree == Tree::Tablet) use.template operator()<Tablet>();
    }
}
template <class Phone, class Tablet>
void byTree(auto use) {
    byTree<Phone, Tablet>(runningTree(), use);
}

/// The running tree's one of two classes, made as their base; empty in a tree without one (`void`):
///
///     IPrizeButton::makers[Prize::Boss] = {forever, &made<IPrizeButton, BossBattlePresent, WebBossBattlePresent>};
template <class Base, class Phone, class Tablet>
Ref<Base> made() {
    Ref<Base> thing;
    byTree<Phone, Tablet>([&]<class Class> { thing = make<Class>(); });
    return thing;
}

/// Registers, of a feature's screen rows, those of the running tree and of one manager. `void` stands for a tree
/// without the screen. Given a reach, it notes the keys of both managers there instead.
class ScreenRows {
public:
    using Tree = ::Tree;
    ScreenRows(Tree tree, bool faces) : tree_(tree), faces_(faces) {}
    ScreenRows(Tree tree, FeatureReach& reach) : tree_(tree), faces_(false), reach_(&reach) {}

    template <class Phone, class Tablet>
    void face(FaceType key) const {
        pick<Phone, Tablet>([&]<class Class> {
            if (reach_) {
                reach_->faceClasses[key] = &typeid(Class);
                return reach_->faces.push_back(key);
            }
            if (!faces_) return;
            FaceManager::getInstance()->registerFace<Class>(key);
            Screens::follow<Class>(key);
        });
    }
    template <class Phone, class Tablet>
    void panel(PanelType key) const {
        pick<Phone, Tablet>([&]<class Class> {
            if (reach_) {
                reach_->panelClasses[key] = &typeid(Class);
                return reach_->panels.push_back(key);
            }
            if (faces_) return;
            PanelManager::getInstance()->registerPanel<Class>(key);
            Screens::follow<Class>(key);
        });
    }
    template <class Phone, class Tablet>
    void prompt(PanelType key) const {
        pick<Phone, Tablet>([&]<class Class> {
            if (reach_) {
                reach_->panelClasses[key] = &typeid(Class);
                return reach_->prompts.push_back(key);
            }
            if (!faces_) PanelManager::getInstance()->registerPromptPanel<Class>(key);
        });
    }

    /// A screen that the phone shows as a face and the tablet as a window, each under its own key: `Screens::open`
    /// opens the running tree's one by either key. A face that pairs with two windows is opened by theirs, and its
    /// second pair names it `void`, since a key is registered once.
    template <class PhoneFace, class TabletPanel>
    void pair(FaceType face, PanelType panel) const {
        if (reach_) {
            reach_->pairs.emplace_back(face, panel);
        } else {
            Screens::pair(face, panel);
        }
        this->face<PhoneFace, void>(face);
        this->panel<void, TabletPanel>(panel);
    }

private:
    template <class Phone, class Tablet>
    void pick(auto add) const {
        byTree<Phone, Tablet>(tree_, add);
    }

    Tree tree_;
    bool faces_;
    FeatureReach* reach_ = nullptr;
};

/// Binds a feature's message families to their handlers; given a reach, notes their ids there instead.
struct MessageRows {
    template <class Decoder, class Handler>
    void family() const {
        // Each message's id is found by its own type, in `gc`.
        if (reach)
            return Decoder::forEachMessage([&](const auto& message) { reach->messages.push_back(idOf(message)); });
        MessageManager::getInstance()->registerMessageReciever(make<typename Decoder::template Bound<Handler>>());
    }
    FeatureReach* reach = nullptr;
};

/// A class that a guide's path may start from, at its newest instance. One that is only passed through is plain
/// `ReflectUtil::Addressable`.
template <class Screen>
ReflectUtil::Addressable<Screen> anchor(std::string_view name) {
    return ReflectUtil::Addressable<Screen>(name).anchor(Screen::ins);
}

/// A face on which the figures of `UnitManager` move, and how.
struct FaceScene {
    FaceType face;
    UnitManager::Scene scene;
};

/// What one feature adds to the game, as rows in its own `app/<Feature>Wiring.cpp`:
///
///     const Feature quest{"quest", {
///         .screens = [](const ScreenRows& add) { add.panel<QuestMainPanel, WebQuestPanel>(PANEL_MAIN_QUEST); },
///         .doors = doors,  // constexpr Door doors[] = {{.key = PANEL_MAIN_QUEST, .open = &openQuests}};
///         .functions = functions,  // its HUD buttons: constexpr FunctionRow functions[] = {{.bar = Bar::Upper, ...}};
///         .anchors = [] { anchor<QuestMainPanel>("QuestMainPanel"); },
///         .messages = [](const MessageRows& add) { add.family<QuestGCMessage, QuestHandler>(); },
///         .links = links,  // constexpr LinkManager::Row links[] = {{.code = 12, .follow = &askEnemyRoute}};
///     }};
///
/// A feature registers itself, its doors, its buttons, its link codes and its battle returns as the program loads; the
/// start-up reads every feature's rows, in the order of their names, so that no central list names a feature.
class Feature {
public:
    struct Rows {
        void (*screens)(const ScreenRows& add) = nullptr;
        /// The one opener of each of its screens that more than one way leads into (`Doors`), beside its row.
        std::span<const Door> doors = {};
        /// Its buttons on the HUD's bars, which call its doors or send its requests.
        std::span<const FunctionRow> functions = {};
        /// The classes and members that a guide from the server may name (`ReflectUtil`).
        void (*anchors)() = nullptr;
        void (*messages)(const MessageRows& add) = nullptr;
        /// The link codes of texts that lead into the feature (`LinkManager`).
        std::span<const LinkManager::Row> links = {};
        /// Where the result window of the feature's single battles leads (`BattleReturns`).
        std::span<const BattleReturns::Row> battleReturns = {};
        /// Its faces that show moving figures; on any other face they stand still.
        std::span<const FaceScene> faceScenes = {};
        /// What the feature connects once, as the game is prepared: models to screens, and its makers.
        void (*prepare)() = nullptr;
        /// What its models drop as a role enters the game scene: what must not outlast the scene, and, when
        /// `anotherRole` is true, what belonged to the role that entered before. The one place where a feature
        /// forgets a role.
        void (*forgetRole)(bool anotherRole) = nullptr;
    };

    Feature(std::string_view name, Rows rows);
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    std::string_view name() const { return name_; }

    /// The screens of the running tree: the faces, or the panels and prompts.
    static void registerFaces();
    static void registerPanels();
    static void registerAnchors();
    /// Makes the connection front and binds each family to its handler. A second call replaces the bindings.
    static void bindMessages();
    static void prepareAll();
    /// Every feature's `forgetRole`.
    static void forgetRole(bool anotherRole);
    static UnitManager::Scene sceneOf(FaceType face);
    /// What each feature registers in the running tree, for the rounds that go over every feature's screens.
    static std::vector<FeatureReach> reaches();

private:
    static void each(auto use);

    std::string_view name_;
    Rows rows_;
};
