#include "platform/display/Graphics.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/display/QtGeometry.h"

namespace {

struct Fill {
    QPainterPath path;
    QBrush brush;
    std::optional<Rect> soleRect;
};

struct Stroke {
    QPainterPath path;
    QPen pen;
    std::size_t fillsBelow;  // a line lies over the fill that it outlines
};

/// The toolkit's rasterizer follows an outline along the whole of its length: a circle a million pixels wide whose edge
/// crosses the screen took seconds a frame. What lies far outside the target is cut away first; nearer, the path is
/// painted as it is, so that an outline's smoothing stays as drawn. The toolkit cuts a path by an upright rectangle
/// exactly, curves and all, but by any other shape only once it has made its curves into lines: the cut is made in the
/// target's space, where the rectangle stands upright whatever the picture's turn, and taken back into the path's.
QPainterPath withinReach(const QPainterPath& path, const QPainter& painter) {
    constexpr int margin = 4096;
    const QPaintDevice* device = painter.device();
    const QRect reach = QRect(0, 0, device->width(), device->height()).adjusted(-margin, -margin, margin, margin);
    const QTransform transform = painter.combinedTransform();
    // A perspective would bend the path's curves as it maps them: no such path is cut.
    if (QRectF(reach).contains(transform.mapRect(path.boundingRect())) || !transform.isInvertible() ||
        transform.type() == QTransform::TxProject)
        return path;
    QPainterPath box;
    box.addRect(reach);
    return transform.inverted().map(transform.map(path).intersected(box));
}

}  // namespace

struct Graphics::Data {
    std::vector<Fill> fills;
    std::vector<Stroke> strokes;
    bool filling = false;
    std::optional<QPen> pen;
    bool penChanged = true;
    QPointF cursor;

    void beginFill(const QBrush& brush) {
        fills.push_back({QPainterPath(cursor), brush});
        filling = penChanged = true;
    }
};

Graphics::Graphics(Node& owner) : owner_(owner), data_(std::make_unique<Data>()) {}
Graphics::~Graphics() = default;

template <class Draw>
Graphics& Graphics::add(Draw draw) {
    if (data_->filling) {
        draw(data_->fills.back().path);
        data_->fills.back().soleRect.reset();
    }
    if (data_->pen) {
        if (std::exchange(data_->penChanged, false)) {
            data_->strokes.push_back({QPainterPath(data_->cursor), *data_->pen, data_->fills.size()});
        }
        draw(data_->strokes.back().path);
    }
    owner_.contentChanged();
    return *this;
}

Graphics& Graphics::clear() {
    *data_ = {};
    owner_.contentChanged();
    return *this;
}

Graphics& Graphics::beginFill(Color color, double alpha) {
    data_->beginFill(toQt(color, alpha));
    return *this;
}

Graphics& Graphics::beginGradientFill(Point from, Point to, const std::vector<GradientStop>& stops) {
    QLinearGradient gradient(toQt(from), toQt(to));
    for (const auto& stop : stops) gradient.setColorAt(stop.position, toQt(stop.color, stop.alpha));
    data_->beginFill(gradient);
    return *this;
}

Graphics& Graphics::beginImageFill(const Image& image, const Matrix& matrix) {
    QBrush brush(image.pixels());
    brush.setTransform(toQt(matrix));
    data_->beginFill(brush);
    return *this;
}

Graphics& Graphics::endFill() {
    data_->filling = false;
    return *this;
}

Graphics& Graphics::lineStyle(double thickness, Color color, double alpha) {
    data_->pen = QPen(toQt(color, alpha), std::max(0.0, thickness), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    data_->penChanged = true;
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    data_->cursor = {x, y};
    return add([&](QPainterPath& path) { path.moveTo(x, y); });
}

Graphics& Graphics::lineTo(double x, double y) {
    add([&](QPainterPath& path) { path.lineTo(x, y); });
    data_->cursor = {x, y};
    return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    const bool first = data_->filling && data_->fills.back().path.isEmpty();
    const QRectF rect = QRectF(x, y, width, height).normalized();
    add([&](QPainterPath& path) { path.addRect(rect); });
    if (first) data_->fills.back().soleRect = fromQt(rect);
    return *this;
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double cornerDiameter) {
    const double radius = cornerDiameter / 2;
    return add([&](QPainterPath& path) { path.addRoundedRect(x, y, width, height, radius, radius); });
}

Graphics& Graphics::drawEllipse(double x, double y, double width, double height) {
    return add([&](QPainterPath& path) { path.addEllipse(x, y, width, height); });
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
    return drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

Rect Graphics::bounds() const {
    Rect bounds;
    for (const Fill& fill : data_->fills) bounds = bounds.united(fromQt(fill.path.boundingRect()));
    for (const Stroke& stroke : data_->strokes) {
        const double half = stroke.pen.widthF() / 2;
        if (!stroke.path.isEmpty()) bounds = bounds.united(fromQt(stroke.path.boundingRect()).inflated(half, half));
    }
    return bounds;
}

bool Graphics::hits(Point point) const {
    const auto inFill = [&](const Fill& fill) {
        return fill.soleRect ? fill.soleRect->contains(point) : fill.path.contains(toQt(point));
    };
    const auto onLine = [&](const Stroke& stroke) {
        return QPainterPathStroker(stroke.pen).createStroke(stroke.path).contains(toQt(point));
    };
    return std::ranges::any_of(data_->fills, inFill) || std::ranges::any_of(data_->strokes, onLine);
}

std::optional<Rect> Graphics::soleRect() const {
    return data_->fills.size() == 1 ? data_->fills.front().soleRect : std::nullopt;
}

std::optional<Rect> Graphics::opaqueRect() const {
    for (const Fill& fill : data_->fills) {
        if (fill.soleRect && fill.brush.style() == Qt::SolidPattern && fill.brush.color().alpha() == 0xFF)
            return fill.soleRect;
    }
    return {};
}

void Graphics::paint(QPainter& painter, bool asMask) const {
    auto stroke = data_->strokes.begin();
    const auto strokeUpTo = [&](std::size_t fills) {
        for (; !asMask && stroke != data_->strokes.end() && stroke->fillsBelow <= fills; ++stroke) {
            painter.strokePath(stroke->path, stroke->pen);
        }
    };
    for (std::size_t i = 0; i < data_->fills.size(); ++i) {
        strokeUpTo(i);
        const Fill& fill = data_->fills[i];
        const QBrush brush = asMask ? QBrush(Qt::black) : fill.brush;
        const bool solid = brush.style() == Qt::SolidPattern;
        if (solid && brush.color().alpha() == 0) continue;
        const QTransform transform = painter.transform();
        if (fill.soleRect && solid && transform.type() <= QTransform::TxScale) {
            // On whole pixels, so that rectangles which meet leave no seam.
            const QRect pixels = nearestPixels(fromQt(transform.mapRect(toQt(*fill.soleRect))));
            painter.resetTransform();
            painter.fillRect(pixels, brush);
            painter.setTransform(transform);
        } else {
            painter.fillPath(withinReach(fill.path, painter), brush);
        }
    }
    strokeUpTo(data_->fills.size());
}
