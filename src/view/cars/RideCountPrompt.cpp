/*
 * Holds a typed number within limits: each edit and each setCount() goes through normalise(),
 * which asks the subclass's limit() and writes the answer back. addField() must run first, since
 * it makes the field the others use.
 */
#include "view/cars/RideCountPrompt.h"

#include "components/InputText.h"
#include "components/Pictures.h"
#include "platform/Numbers.h"

int RideCountPrompt::count() const { return toInt(field_->text()); }

double RideCountPrompt::addField(double centre) {
    const auto skin = addPicture(this, look_.fieldSkin);
    if (look_.skinWidth > 0) skin->setWidth(look_.skinWidth);
    const double skinWidth = skin->width(), x = centre - skinWidth / 2;
    skin->setPosition(x, look_.fieldY + (look_.field.height - skin->height()) / 2);
    field_ = add(make<InputText>(look_.field.width, look_.field.height, "0-9"),
                 {x + (skinWidth - look_.field.width) / 2, look_.fieldY});
    field_->setDefaultFormat({.size = double(look_.textSize), .color = 0xFFFFFF, .align = look_.align});
    field_->maxChars = look_.maxChars;
    field_->edited.connect(this, &RideCountPrompt::normalise);
    if (look_.focus) on(EventType::AddedToStage).connect(field_, &InputField::takeFocus);
    return skinWidth;
}

void RideCountPrompt::setCount(int count) {
    field_->setText(std::to_string(count));
    normalise();
}

/// Digits only, without leading zeros, within the limits.
void RideCountPrompt::normalise() {
    const std::string text = std::to_string(limit(count()));
    // Text that is already right is left alone, so the caret stays where the player types. A
    // corrected one, such as 007 turned into 7, puts the caret at the end.
    if (text == field_->text()) return;
    field_->setText(text);
    field_->setSelection(field_->length(), field_->length());
}
