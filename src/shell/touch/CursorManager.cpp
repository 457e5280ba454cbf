/*
 * Draws the dragged picture centred on the cursor's origin; touches pass through it to what lies
 * below.
 */
#include "shell/touch/CursorManager.h"

#include "shell/GameConfig.h"

Cursor::Cursor() {
    setTouchable(false);
    setChildrenTouchable(false);
}

void Cursor::build() { picture_ = add(make<Bitmap>()); }

void Cursor::setImage(Image* image) {
    picture_->setImage(image);
    // With null, the cursor keeps its current parent.
    if (!image) return;
    GameConfig::layoutScale().scale(*picture_);
    picture_->setPosition(-picture_->width() / 2, -picture_->height() / 2);
    if (holder) holder->addChild(this);
}
