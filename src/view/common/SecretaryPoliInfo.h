#pragma once

#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"

class TextField;

/// A secretary's morale; its tooltip lists her business souls.
class PoliInfoBase : public Sprite, public ITips {
public:
    /// Reads the model once. A value that has not arrived shows as nothing.
    void setSecID(Long secretaryId);
    void showTips(Event& event) override;

protected:
    PoliInfoBase(const std::string& plate, const std::string& icon, int textSize);

private:
    void build() override;

    std::string plate_, icon_;
    int textSize_;
    Long secretaryId_;
    Ref<TextField> value_;
};

class SecretaryPoliInfo final : public PoliInfoBase {
public:
    SecretaryPoliInfo();
};

class WebSecretaryPoliInfo final : public PoliInfoBase {
public:
    WebSecretaryPoliInfo();
};
