/*
 * Declares the list cells of both device trees. The shared base takes taps, acts as a radio item
 * for the group and is set apart by a Look, so a change to its behaviour reaches phone and tablet
 * alike.
 */
#pragma once

#include "components/DeviceLook.h"
#include "components/RadioItemGroup.h"
#include "net/message/data/SecretaryData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextStyle.h"

class GameImage;
class TextField;

/// A secretary's head in the list of the learning screen.
class LearningItemBase : public Sprite, public IComponentTouch, public IRadioItem {
public:
    using Click = Callback<void(const SecretaryData&)>;

    void setData(const SecretaryData& secretary, bool inLearning);
    // The visibility of the selection box is the only record of the choice; there is no separate
    // flag to keep in step.
    bool selected() const { return selection_->visible(); }
    void setSelected(bool selected) override { selection_->setVisible(selected); }
    void dispose();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    bool isEventTerminator() const override { return true; }

    struct Look {
        const char *ground, *plate;
        Rect head, plateBox, name, level, flag;
        TextStyle::TextSize nameSize, levelSize, numberSize;
        int flagSize;
    };

protected:
    LearningItemBase(const Look& look, int position, Click click);
    void build() override;

    // Empty until the first setData(); check it before use.
    std::optional<SecretaryData> secretary_;

private:
    // A copy, so the cell does not depend on how long the caller's look lives.
    Look look_;
    Click click_;
    Ref<GameImage> head_;
    Ref<Node> selection_;
    Ref<TextField> name_, level_, flag_;
};

/// 130 x 184.
class LearningSecretaryItem final : public LearningItemBase {
public:
    LearningSecretaryItem(int position, Click click);
};

/// 64 x 118; the name plate stands out by 8 on either side.
class WebLearningSecretaryItem final : public LearningItemBase, public ITips {
public:
    WebLearningSecretaryItem(int position, Click click);
    void showTips(Event& event) override;
};
