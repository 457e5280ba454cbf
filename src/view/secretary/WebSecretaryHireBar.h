/*
 * Declares a panel that is refilled through setData for each candidate, rather than created anew.
 */
#pragma once

#include "platform/display/Sprite.h"

class Button;
class GameImage;
class TextField;
class TipsTextField;
struct SecretaryData;

/// The chosen candidate and her price, in the place of the detail page.
class WebSecretaryHireBar final : public Sprite {
public:
    // Weak, so it does not keep the panel alive; the constructor points it at the newest instance.
    static inline Weak<WebSecretaryHireBar> ins;
    WebSecretaryHireBar();
    ~WebSecretaryHireBar() override;

    void setData(const SecretaryData* candidate);

    Ref<Button> hireBtn;

private:
    void build() override;
    Ref<TipsTextField> addAbility(int tipsId, int row);
    void showReputation();

    // Kept after setData because the recruit button needs her later.
    Ref<const SecretaryData> candidate_;
    Ref<GameImage> body_;
    Ref<TipsTextField> negotiation_, refute_, confidence_, skill_;
    Ref<TextField> name_, honorNeeded_, goldNeeded_, reputation_;
};
