#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class TextField;

/// The picture of a prize of an event, with its count; a press shows its tooltip at the finger.
class PropTipsItem final : public Sprite, public ITips {
public:
    static constexpr int defaultCount = 99;

    /// The tooltip's width: the return rows of each tree have their own.
    explicit PropTipsItem(int tipsWidth = 230) : tipsWidth_(tipsWidth) {}
    void setData(const std::string& tip, int count = defaultCount);
    void setImagePath(const std::string& path);
    void showTips(Event& event) override;
    const std::string& tip() const { return tip_; }
    TextField* count() const { return count_; }

private:
    void build() override;

    int tipsWidth_;
    std::string tip_;
    Ref<GameImage> gameImg_;
    Ref<TextField> count_;
};
