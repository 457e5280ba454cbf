#pragma once

#include "view/contracts/IPrizeButton.h"

class ButtonWithEffect;

/// The HUD's button of the login packs: it glows while a day's pack waits, and asks for the list on every tap.
class QiandaoPresentBase : public IPrizeButton {
public:
    void setCanGet(bool canGet) override;
    bool canGet() const { return canGet_; }
    ButtonWithEffect* button() const { return button_; }

protected:
    explicit QiandaoPresentBase(const char* picture) : picture_(picture) {}

private:
    void build() final;

    const char* const picture_;
    Ref<ButtonWithEffect> button_;
    bool canGet_ = false;
};

class QiandaoPresent final : public QiandaoPresentBase {
public:
    QiandaoPresent() : QiandaoPresentBase("continuePresentImg") {}
};

class WebQiandaoPresent final : public QiandaoPresentBase {
public:
    WebQiandaoPresent() : QiandaoPresentBase("webContinuePresentImg") {}
};
