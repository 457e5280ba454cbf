#pragma once

class Node;

/// The frame's watch over the stage, which tells it of every node that comes or goes (`Stage::entered`, `Stage::left`):
/// the frame knows its screens there from the stage itself.
///
/// A window or a face that comes onto the stage by any way but the frame's own (`BasePanel::show`, `BaseFace::forward`
/// and the rest) is taken off again at once, before the next frame is drawn, and reported as a failure that names its
/// class and key: the loop's log has it, and a test fails on it. One that the frame staged and that leaves its layer by
/// any way but the frame's is no longer said to show: the frame closes it as it closes it itself, and it is no longer
/// the current window or face.
class StageWatch final {
public:
    /// Starts following the stage; the frame does so once it has its layers (`Screens::setLayers`). Once is enough.
    static void start();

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
};
