#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

class InputField;

/// The password box of the login forms. Its input floats above the whole stage, so a form does not scale, move or
/// cover it, and hides it whenever it leaves the screen.
class PassWordText : public Sprite {
public:
    /// The area is in stage coordinates. `onFocusOut` is also called for the keyboard's done key.
    explicit PassWordText(Rect area, Callback<> onFocusOut = {});
    ~PassWordText() override;

    void show(Sprite* parent);
    /// What was typed stays.
    void hide();

    std::string text() const;
    void setText(std::string_view text);
    void setAlign(Align align);
    void setFontSize(int size);
    /// A pattern as for `InputField::allowed`; "^ " refuses the space.
    void setRestrict(std::string pattern);
    void setMaxChars(int count);
    InputField* input() const { return input_; }

private:
    void build() override;
    void setFormat(const TextFormat& format);

    Ref<InputField> input_;
    Callback<> onFocusOut_;
    Weak<Sprite> shownIn_;
};
