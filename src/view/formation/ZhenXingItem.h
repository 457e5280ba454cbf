#pragma once

#include <optional>

#include "net/message/data/FormationData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
class Shape;
class TextField;

/// One of the player's formations in the list, or a blank that fills a page (index -1).
class ZhenXingItem final : public Sprite, public IComponentTouch, public ITips {
public:
    explicit ZhenXingItem(int index) : index_(index) {}

    void setData(const SimpleArrayData& formation);
    const std::optional<SimpleArrayData>& data() const { return data_; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);

    /// Hears a tap with the index, blanks included.
    Callback<void(int)> clickFunction;

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void showTips(Event& event) override;

private:
    void build() override;

    int index_;
    std::optional<SimpleArrayData> data_;
    Ref<Bitmap> background_;
    Ref<GameImage> icon_;
    Ref<TextField> label_;
    Ref<Shape> frame_;
    bool selected_ = false;
};
