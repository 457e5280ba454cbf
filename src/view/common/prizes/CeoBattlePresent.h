#pragma once

#include <string>

#include "view/common/prizes/GlowingPresent.h"

/// The HUD's button while a reward of the CEO contest waits: a picture, a caption and the glow. Each reward derives
/// from the twins and says what its tap asks for, and may replace the picture and the caption's visibility: the
/// contest's rewards (`CeoBattleRankPresent`) and the cross-server three-a-side's.
class CeoBattlePresentBase : public GlowingPresent {
public:
    struct Look {
        const char* picture;  // what `getBg` gives unless overridden
        const char* strip;
        Point glowPlace;
        int captionSize;
        bool captionAtFoot;  // centred 30 px above the picture's foot, or at `captionPlace`
        Point captionPlace;
        bool endsTouch;
    };

    void tapItem(Event& event) override = 0;
    bool isEventTerminator() const override { return look_.endsTouch; }

protected:
    explicit CeoBattlePresentBase(const Look& look) : look_(look) {}
    explicit CeoBattlePresentBase(Look&&) = delete;  // the table is kept

    // Read once, as the button builds.
    virtual std::string getTxt() const;
    virtual std::string getBg() const { return look_.picture; }
    virtual bool getVisible() const { return true; }

private:
    void build() override;

    const Look& look_;
};

class CeoBattlePresent : public CeoBattlePresentBase {
public:
    CeoBattlePresent();
};

class WebCeoBattlePresent : public CeoBattlePresentBase {
public:
    WebCeoBattlePresent();
};
