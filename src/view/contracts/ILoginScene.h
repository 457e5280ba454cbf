#pragma once

/// What is asked of the login scene, of either tree, from outside.
class ILoginScene {
public:
    virtual ~ILoginScene() = default;
    /// Starts the client up; later calls only do what each showing of the scene needs.
    virtual void init() = 0;
};
