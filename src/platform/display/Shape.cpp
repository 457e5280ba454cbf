/*
 * Creates the drawing on first request; a shape without one paints nothing.
 */
#include "platform/display/Shape.h"

Graphics& Shape::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(*this);
    return *graphics_;
}

void Shape::paintContent(QPainter& painter) const {
    if (graphics_) graphics_->paint(painter);
}
