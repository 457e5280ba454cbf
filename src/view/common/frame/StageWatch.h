#pragma once

class Node;
class Sprite;
template <class T>
class Ref;

/// The frame's watch over the stage, which tells it of every node that comes or goes (`Stage::entered`, `Stage::left`):
/// the frame knows its screens there from the stage itself.
///
/// A window or a face that comes onto the stage by any way but the frame's own (`BasePanel::show`, `BaseFace::forward`
/// and the rest) is taken off again at once, before the next frame is drawn, and reported as a failure that names its
/// class and key: the loop's log has it, and a test fails on it. One that the frame staged and that leaves its layer by
/// any way but the frame's is no longer said to show: the frame closes it as it closes it itself, and it is no longer
/// the current window or face.
///
/// It follows the frame's two layers as it follows the screens: a layer that leaves the stage while its scene stays,
/// or that comes onto the stage anywhere but in its scene, is put back in its scene, beneath or above the other, and
/// reported; and so is one that moves out of their order there, the faces' above the windows'
/// (`scene->addChild(faces)`, `setChildIndex`, `swapChildren`), since a face would then cover every window that the
/// frame says shows.
class StageWatch final {
public:
    /// Follows the stage with these layers as the frame's, which the game world's scene holds (`Screens::setLayers`).
    /// A pair that another scene holds, or none, is refused and reported: the answer is false, and the frame keeps
    /// the layers that it had.
    static bool follow(const Ref<Sprite>& faces, const Ref<Sprite>& windows);

    /// While one lives, the screen that the frame puts on its layer or takes off is the frame's doing; where it stands
    /// as the last one ends is where the frame put it.
    class ByTheFrame {
    public:
        explicit ByTheFrame(const Node& screen);
        ByTheFrame(const ByTheFrame&) = delete;
        ByTheFrame& operator=(const ByTheFrame&) = delete;
        ~ByTheFrame();

    private:
        const Node* outer_;
    };

private:
    static void entered(Node& node);
    static void left(Node& node);
    /// Whether the node is one of the frame's layers, which is then back in its scene.
    static bool keptInItsScene(Node& layer, bool entering);
    static void restacked(Node& node);
    /// Puts the faces' layer back beneath the windows' where the one that moved has gone past the other.
    static void keptInOrder(Node& layer);
};
