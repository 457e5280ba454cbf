#include "view/common/frame/StageWatch.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <map>

#include "platform/Loop.h"
#include "platform/display/Stage.h"
#include "shell/GameSceneManager.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

namespace {

/// Where the frame put a screen: the layer that holds it while it is the frame's.
struct Placement {
    Weak<const Node> screen;
    Weak<const Sprite> layer;
};

std::map<const Node*, Placement>& placements() {
    static std::map<const Node*, Placement> placed;
    return placed;
}

const Node* byTheFrame = nullptr;

/// The frame's layers and the scene that holds them.
struct Layers {
    Weak<Sprite> faces, windows;
    Weak<Sprite> scene;
};
Layers layers;

std::string className(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

}  // namespace

bool StageWatch::follow(const Ref<Sprite>& faces, const Ref<Sprite>& windows) {
    Sprite* scene = faces->parent();
    if (!scene || windows->parent() != scene ||
        scene != GameSceneManager::getGameScene(GameSceneType::GAMEWORLD_SCENE)) {
        Loop::reportFailure(fmt::format("A second pair of layers was handed to the frame, and refused: {}",
                                        className(scene ? *scene : static_cast<const Node&>(*faces))));
        return false;
    }
    [[maybe_unused]] static const bool started = [] {
        Stage::instance()->entered.connect(forever, &StageWatch::entered);
        Stage::instance()->left.connect(forever, &StageWatch::left);
        Stage::instance()->restacked.connect(forever, &StageWatch::restacked);
        return true;
    }();
    layers = {faces, windows, scene};
    return true;
}

bool StageWatch::keptInItsScene(Node& layer, bool entering) {
    const bool faces = &layer == layers.faces.get();
    if (!faces && &layer != layers.windows.get()) return false;
    const Ref<Sprite> scene = layers.scene.lock();
    if (!scene) return true;
    // A layer that comes back with its scene is where the scene's own hands put it, in their order.
    if (layer.parent() == scene) {
        keptInOrder(layer);
        return true;
    }
    // One that leaves with its scene is.
    if (!entering && !scene->onStage()) return true;
    const Ref<Node> held = &layer;
    if (layer.parent()) layer.removeFromParent();
    const Sprite* other = faces ? layers.windows.get() : layers.faces.get();
    const int next = other && other->parent() == scene ? scene->childIndex(other) + (faces ? 0 : 1)
                                                       : (faces ? 0 : scene->numChildren());
    scene->addChildAt(&layer, next);
    Loop::reportFailure(
        fmt::format("The {} layer {}, and was put back", faces ? "faces'" : "windows'",
                    entering ? "came onto the stage outside its scene" : "left the stage while its scene stayed"));
    return true;
}

void StageWatch::keptInOrder(Node& layer) {
    const Ref<Sprite> scene = layers.scene.lock();
    Sprite* const faces = layers.faces.get();
    Sprite* const windows = layers.windows.get();
    if (!scene || !faces || !windows || faces->parent() != scene || windows->parent() != scene) return;
    const int below = scene->childIndex(faces), above = scene->childIndex(windows);
    if (below < above) return;
    // The one that moved goes back to the other's side: the faces just beneath the windows, or the windows just above
    // the faces.
    const bool facesMoved = &layer == faces;
    scene->setChildIndex(facesMoved ? static_cast<Node*>(faces) : windows, facesMoved ? above : below);
    Loop::reportFailure(facesMoved ? "The faces' layer went above the windows' in its scene, and was put back"
                                   : "The windows' layer went beneath the faces' in its scene, and was put back");
}

void StageWatch::restacked(Node& node) {
    if (&node == layers.faces.get() || &node == layers.windows.get()) keptInOrder(node);
}

StageWatch::ByTheFrame::ByTheFrame(const Node& screen) : outer_(std::exchange(byTheFrame, &screen)) {}

StageWatch::ByTheFrame::~ByTheFrame() {
    // A layer that is off the stage, as the game world's is until its scene shows, tells nobody: the frame notes where
    // it has put the screen itself.
    const Node* screen = std::exchange(byTheFrame, outer_);
    if (screen->parent()) {
        placements()[screen] = {screen, screen->parent()};
    } else {
        placements().erase(screen);
    }
}

void StageWatch::entered(Node& node) {
    if (keptInItsScene(node, true)) return;
    const auto* panel = dynamic_cast<const BasePanel*>(&node);
    const auto* face = panel ? nullptr : dynamic_cast<const BaseFace*>(&node);
    if (!panel && !face) return;
    auto& placed = placements();
    if (byTheFrame == &node) {
        placed[&node] = {&node, node.parent()};
        return;
    }
    // Its layer, or what holds that, has come back onto the stage with it.
    const auto found = placed.find(&node);
    if (found != placed.end() && found->second.screen.get() == &node && node.parent() &&
        found->second.layer.get() == node.parent())
        return;
    if (found != placed.end()) placed.erase(found);
    const Ref<Node> held = &node;
    node.removeFromParent();
    Loop::reportFailure(fmt::format("A {} came onto the stage behind the frame, and was taken off: {}, key {}",
                                    panel ? "window" : "face", className(node),
                                    panel ? int(panel->panelType()) : int(face->faceType())));
}

void StageWatch::left(Node& node) {
    if (keptInItsScene(node, false)) return;
    auto& placed = placements();
    const auto found = placed.find(&node);
    if (found == placed.end() || found->second.screen.get() != &node) return;
    // Its layer, or what holds that, has left the stage with it.
    if (node.parent() && found->second.layer.get() == node.parent()) return;
    placed.erase(found);
    if (byTheFrame == &node) return;
    if (auto* panel = dynamic_cast<BasePanel*>(&node)) return PanelManager::getInstance()->lost(*panel);
    if (auto* face = dynamic_cast<BaseFace*>(&node)) FaceManager::getInstance()->lost(*face);
}
