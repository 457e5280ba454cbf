#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/Node.h"

/// A vector drawing.
class Shape : public Node {
public:
    Graphics& graphics();
    /// Whether the drawing fills this point of the node's own space.
    bool fills(Point point) const { return graphics_ && graphics_->hits(point); }

protected:
    Rect contentBounds() const override { return graphics_ ? graphics_->bounds() : Rect{}; }
    bool hitsContent(Point point) const override { return graphics_ && graphics_->hits(point); }
    void paintContent(QPainter& painter) const override;
    std::optional<Rect> opaqueContent() const override { return graphics_ ? graphics_->opaqueRect() : std::nullopt; }

private:
    friend class Renderer;
    std::unique_ptr<Graphics> graphics_;
};
