#pragma once

#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class Shape;
class TextField;
struct SecretaryData;

/// A secretary's head on the tablet's soul screen, with her name and level; a tap chooses her.
class WebShanghunSecretaryItem final : public Sprite, public IComponentTouch, public ITips {
public:
    using Click = Callback<void(WebShanghunSecretaryItem* item, const SecretaryData* secretary)>;

    WebShanghunSecretaryItem(int index, Click click) : index(index), click_(std::move(click)) {}

    void setData(const SecretaryData* secretary);
    void tapItem(Event& event) override;
    void showTips(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    /// Only asked of one that shows a secretary.
    Long id() const;
    const SecretaryData* secretary() const { return secretary_; }

    int index;

private:
    void build() override;

    Click click_;
    Ref<const SecretaryData> secretary_;
    bool selected_ = false;
    Ref<GameImage> head_;
    Ref<Sprite> plate_;
    Ref<TextField> name_, level_;
    Ref<Shape> frame_;
};
