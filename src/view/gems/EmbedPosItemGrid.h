#pragma once

#include "net/message/data/GemData.h"
#include "view/common/items/ItemGrid.h"

class Button;
class GemItem;
class GemStars;
class TextField;

/// One of the six positions of a watch.
class EmbedPosItemGridBase : public ItemGrid, public ITips {
public:
    static constexpr int START_TIP_ID = 7602;  // plus the position: why it is locked

    /// Null empties the position.
    void setData(const DiamondInfo* gem);
    const std::optional<DiamondInfo>& getData() const { return gem_; }

    void touchUp(Event& event) override;
    void tapItem(Event& event) override;
    void showTips(Event& event) override;

    Callback<void(const IItem& dragged, int position)> dropped;
    // Only for a position that holds a gem.
    Callback<void(int position)> tapped, doubleTapped, resetTapped;

    struct Look;

protected:
    explicit EmbedPosItemGridBase(int position);
    void layOut(const Look& look);
    /// What this tree shows of the gem besides its icon and stars.
    virtual void describe() {}

    Ref<GemItem> icon_;

private:
    std::optional<DiamondInfo> gem_;
    Ref<GemStars> stars_;
    Ref<Button> reset_;
    int lockTipWidth_ = 0;
};

class EmbedPosItemGrid final : public EmbedPosItemGridBase {
public:
    explicit EmbedPosItemGrid(int position) : EmbedPosItemGridBase(position) {}

private:
    void build() override;
};

class WebEmbedPosItemGrid final : public EmbedPosItemGridBase {
public:
    explicit WebEmbedPosItemGrid(int position) : EmbedPosItemGridBase(position) {}

private:
    void build() override;
    void describe() override;

    Ref<TextField> name_, lines_;
};

/// A line of mark-up for each attribute: its name, the separator and its value.
std::string gemAttributeLines(const DiamondInfo& gem, std::string_view separator);
