/*
 * Supplies the attribute rows of the gem reset panel: a base class holds the text, lock box and
 * activate button, and two final classes supply build and isFull. The owner creates a row, sets
 * its index and both callbacks, and then fills it through setData or setMissing.
 */
#pragma once

#include "platform/display/Sprite.h"

class ButtonWithTips;
class CheckBoxWithTips;
class TipsTextField;
struct DiamondPropertyInfo;

/// One attribute line of the gem that is being reset.
class GemSuccinctItemBase : public Sprite {
public:
    void setData(const DiamondPropertyInfo& line);
    /// A line that the gem does not have yet.
    void setMissing(bool canActivate);
    CheckBoxWithTips* checkBox() const { return lock_; }

    // Place of the row in its panel, counted from 0 and set by the panel right after creation.
    int index = 0;
    Callback<void(int line, bool locked)> lockChanged;
    Callback<void(int line)> activated;

    struct Look;

protected:
    void layOut(const Look& look);
    virtual bool isFull(const DiamondPropertyInfo& line) const = 0;

private:
    Ref<TipsTextField> text_;
    Ref<CheckBoxWithTips> lock_;
    Ref<ButtonWithTips> activate_;
};

class GemSuccinctItem final : public GemSuccinctItemBase {
    void build() override;
    bool isFull(const DiamondPropertyInfo& line) const override;
};

class WebGemSuccinctItem final : public GemSuccinctItemBase {
    void build() override;
    bool isFull(const DiamondPropertyInfo& line) const override;
};
