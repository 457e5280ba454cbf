#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

class IItem;

/// The picture under the finger during a drag.
class Cursor final : public Sprite {
public:
    Cursor();

    /// Centres the picture on the cursor and shows the cursor on its holder; null clears it.
    void setImage(Image* image);

    Weak<Sprite> holder;

private:
    void build() override;

    Ref<Bitmap> picture_;
};

/// What is being dragged. Drag sources fill and clear it; drop targets read it.
class CursorManager final : public Object {
public:
    static CursorManager* getInstance() { return singleton<CursorManager>(); }

    const Ref<Cursor> cursor = make<Cursor>();
    Ref<IItem> item;
    Ref<Node> content;
};
