#pragma once

#include "components/PageNav.h"

class Bitmap;
class InputText;

/// The pages of a district or of the trade map on the phone: two arrows around the page's number.
class ZonePageNav : public PageNav {
public:
    explicit ZonePageNav(Handler handler) : PageNav(std::move(handler), {.space = 60, .pageOnly = true}) {}
    /// The district's name, which only the tablet's shows.
    virtual void setLabel(const std::string&) {}
    Button* leftArrow() const { return leftBtn_; }
    Button* rightArrow() const { return rightBtn_; }

protected:
    void build() override;

    Ref<Bitmap> ground_;
};

/// The tablet's: the district's name and a field that takes a page, which "Go" turns to.
class WebZonePageNav final : public ZonePageNav {
public:
    using ZonePageNav::ZonePageNav;
    void setLabel(const std::string& name) override;
    InputText* pageInput() const { return input_; }
    Button* goButton() const { return go_; }
    TextField* districtLabel() const { return label_; }
    /// The typed page, held to 1 to the count; an empty field is page 1.
    void go();

protected:
    void build() override;
    void showPage() override;

private:
    void typed();

    Ref<TextField> label_;
    Ref<InputText> input_;
    Ref<Button> go_;
};
