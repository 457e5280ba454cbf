#pragma once

/// What is asked of the login scene, of either tree, from outside.
class ILoginScene {
public:
    virtual ~ILoginScene() = default;
    /// Starts the client up; later calls only do what each showing of the scene needs.
    virtual void init() = 0;
    /// Shows the password field of the account form again, if that form is what the scene shows.
    virtual void showLoginModuleStageText() = 0;
};
