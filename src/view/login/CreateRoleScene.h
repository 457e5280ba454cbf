#pragma once

#include "shell/ResponderMediator.h"
#include "view/login/RoleScene.h"

class InputField;
struct SecretaryData;

/// A player without a role names a company and picks its first secretary. The scene is built from the templates that
/// the player model holds at that moment, and serves until the next successful login.
class CreateRoleSceneBase : public RoleScene {
public:
    /// Goes in whole: the limits of the field bind typing only.
    virtual void setRandomName(const std::string& name);

protected:
    struct Look;
    explicit CreateRoleSceneBase(Look&&) = delete;
    explicit CreateRoleSceneBase(const Look& look);
    void build() override;

    /// Puts the class back in the scene table, so that the next role creation gets a new scene.
    virtual void dispose();

    ResponderMediator responder;
    Ref<InputField> nameField;
    /// From the name row down to the label over the carousel.
    std::vector<Ref<Node>> form;

private:
    void addForm();
    void addCarousel();
    Ref<Node> makePage(int index) const;
    void choose(int index);
    void start();

    const Look& look_;
    std::vector<Ref<const SecretaryData>> templates_;
    int chosen_ = 0;
    Ref<TextField> secretaryName_;
};

class CreateRoleScene final : public CreateRoleSceneBase {
public:
    CreateRoleScene();

    void show() override;
    void setRandomName(const std::string& name) override;

private:
    void build() override;
    void dispose() override;
    void spreadOverTallScreen();
    /// Shrinks the whole scene onto a screen that is too low for it, the backdrop still reaching across.
    void fitLowScreen();
    void focusName();
};

class IpadCreateRoleScene final : public CreateRoleSceneBase {
public:
    IpadCreateRoleScene();

private:
    void dispose() override;
};
