#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

class Scroller;
class TextField;

/// The targets of a run: one text, scrolled by dragging, whose item names open their tooltips.
class GuanQianListBase : public Sprite {
public:
    void setData(std::string_view markup);
    /// "jingying" for a sweep, "tanpan" for a negotiation; another kind changes nothing.
    void changeType(std::string_view kind);

public:
    struct Look {
        Size view;
        double sweepHeight, negotiationHeight;
        double textWidth;
        int textSize;
    };

protected:
    explicit GuanQianListBase(const Look& look) : look_(look) {}
    explicit GuanQianListBase(Look&&) = delete;  // the table is kept

private:
    void build() override;

    const Look& look_;
    Ref<Sprite> content_;
    Ref<TextField> text_;
    Ref<Scroller> scroller_;
};

class GuanQianList final : public GuanQianListBase {
public:
    GuanQianList();
};

class WebGuanQiaList final : public GuanQianListBase {
public:
    WebGuanQiaList();
};
