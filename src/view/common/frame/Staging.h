#pragma once

/// What a call that puts a screen on the stage or takes it off asks for (`BasePanel::show`, `BaseFace::forward` and
/// the rest), and only the frame can make: outside the frame, only a screen's own override, handed one by the frame,
/// can pass it on to its base. A member pointer to one of these calls is therefore of no use without it.
class Staging {
public:
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

private:
    Staging() = default;
    friend class BasePanel;
    friend class BaseFace;
    friend class PanelManager;
    friend class FaceManager;
};
