#pragma once

#include "platform/Callback.h"

class Effect;
class Sprite;

/// The flash in the middle of the screen from which the button of a newly opened function flies to its place.
class NewFunctionEffect final : public Object {
public:
    static inline Weak<Sprite> holder;

    static NewFunctionEffect* getInstance() { return singleton<NewFunctionEffect>(); }

    /// Replaces any earlier request. `onDone` follows the play, or the failure to load its sheet.
    void showNewFunctionEffect(Callback<> onDone);

private:
    void play();
    void giveUp();
    void finish();

    Callback<> onDone_;
    bool waiting_ = false;  // for the sheet
    Ref<Sprite> origin_;
    Ref<Effect> effect_;
};
