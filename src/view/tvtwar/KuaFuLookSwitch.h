#pragma once

#include "components/Button.h"

class TextField;

/// The way from a lobby list to the qualified teams or to the points rank, whichever the server's switch offers: a
/// button on the phone, a link on the tablet. It hides while the switch offers neither.
class KuaFuLookSwitch final : public Sprite {
public:
    struct Look {
        bool isLink;
        int qualifiedText, rankText;
    };

    KuaFuLookSwitch(Look&&, const ButtonOptions&) = delete;
    /// The link's text takes the button's size.
    KuaFuLookSwitch(const Look& look, const ButtonOptions& button) : look_(look), button_(button) {}

    /// 1 the qualified teams, 2 the points rank, else neither.
    void setSwitch(int lookSwitch) { offer(lookSwitch, lookSwitch == 1 ? look_.qualifiedText : look_.rankText); }
    /// The same under a caption of its own.
    void offer(int lookSwitch, int caption);

    Ref<Button> button;   // the phone's
    Ref<TextField> link;  // the tablet's

private:
    void build() override;
    void lookAt();

    const Look& look_;
    const ButtonOptions button_;
    int switch_ = 0;
};
