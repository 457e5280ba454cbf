#pragma once

#include "view/common/prizes/CeoBattlePresent.h"
#include "view/common/prizes/PicturePresent.h"

/// The HUD's button while a reward of the local 3v3 war waits: a picture and the glow, no caption; a tap asks for
/// the reward, and the button stays until the server's next word on it.
class Battle3v3PresentBase : public PicturePresent {
public:
    bool prizeWaits() const override;
    void tapItem(Event& event) override;

protected:
    using PicturePresent::PicturePresent;
};

class Battle3v3Present final : public Battle3v3PresentBase {
public:
    Battle3v3Present();
};

class WebBattle3v3Present final : public Battle3v3PresentBase {
public:
    WebBattle3v3Present();
};

/// The cross-server 3v3 reward: the contest's button with a picture of its own and no caption, which asks for the
/// cross-server rank reward. No reply that the client reads makes it wait yet.
class KuaFu3v3Present final : public CeoBattlePresent {
public:
    bool prizeWaits() const override;
    void tapItem(Event& event) override;

protected:
    std::string getBg() const override { return "battleKuaFu3v3PresentBtn"; }
    bool getVisible() const override { return false; }
};

/// The tablet's, whose press may also start a swipe of the bar around it, as the base's does.
class WebKuaFu3v3Present final : public WebCeoBattlePresent {
public:
    bool prizeWaits() const override;
    void tapItem(Event& event) override;

protected:
    std::string getBg() const override { return "webBattleKuaFu3v3PresentBtn"; }
    bool getVisible() const override { return false; }
};
