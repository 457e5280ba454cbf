#pragma once

#include <QImage>
#include <QRegion>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

class Node;
class QPainter;
struct Raster;

/// Paints a tree onto a surface that it keeps, and only where the tree has changed.
///
/// A node with filters, a colour transform or a mask that is no rectangle is a *layer*: its subtree is painted apart
/// and kept as pixels. A still sprite keeps the pixels of its subtree too, without what moves in it, from the first
/// frame in which it moves. Where a node's opaque content covers a whole pass, nothing before it is drawn there.
class Renderer {
public:
    /// Answers the number of pixels painted.
    s64 paint(const Node& root, QSize size, const Matrix& view);
    void forget() { view_.reset(); }
    const QImage& surface() const { return surface_; }
    const QRegion& lastPainted() const { return damage_; }

    static void drawInto(QImage& target, const Node& node, const Matrix& matrix);
    /// For a node whose content is kept as pixels, and which the next painting of a screen of that size and view
    /// paints where it stands now: has the decoder's threads paint those pixels meanwhile, where they can, so that the
    /// painting takes them rather than painting them. A change of the content drops them, and so does that painting.
    static void paintAhead(const Node& node, QSize size, const Matrix& view);
    /// While a renderer paints its surface, rather than a picture that is kept: what is painted can be painted again.
    static bool paintingTheScreen();
    /// Paints an area of device pixels in bands, each clipped to its band and called with it, small enough that the
    /// toolkit paints them on the calling thread rather than waking its own threads, which costs more than it saves.
    static void inPasses(QPainter& painter, const QRect& area, const std::function<void(const QRect& band)>& paint);

private:
    struct Pass {
        QPainter& painter;
        QRect clip;
        // All that the pass paints, where that is more than the clip: the screen, which is painted in bands.
        QRect target;
        double alpha = 1;
        bool onScreen = false;  // the nodes' remembered areas apply
        bool asMask = false;
        bool stillAsDrawn = false;  // a still sprite is drawn as any other
        // Where the moving nodes are put instead of being drawn.
        std::vector<const Node*>* leftOut = nullptr;
        // While it points to a node, whose content covers the pass, what comes before that node is not drawn.
        const Node** beneath = nullptr;
    };

    void findDamage(const Node& node, const Matrix& parent, QRect clip, bool alreadyDamaged);
    /// The node, the last in the order of painting, whose opaque content covers all of the band; null when there is
    /// none. Nothing before it shows there. It is looked for only where the painting is plain.
    static const Node* coverOf(const Node& node, const Matrix& matrix, const QRect& band);
    void damage(const QRect& area);
    /// The pixels on the screen of a still sprite that will be drawn from its kept pixels, whole and placed at
    /// `matrix`, in which all are opaque; empty if it will not.
    QRect opaqueOnScreen(const Node& node, const Matrix& matrix, const QRect& clip) const;

    // In these, `matrix` leads from the node's own space to the pixels.
    static void draw(const Node& node, const Matrix& matrix, const Pass& pass);
    static void drawPlain(const Node& node, const Matrix& given, Pass pass);
    static void drawContent(const Node& node, const Matrix& matrix, const Pass& pass);
    /// Draws a still sprite, placed at whole pixels, from its pixels, and false where it cannot be.
    static bool drawStill(const Node& node, const Matrix& placed, const Pass& pass);
    /// For a still sprite that a cover hides: its kept pixels lie where it is now.
    static void keepStillPlace(const Node& node, const Matrix& placed);
    /// Where a moving node was last painted on the screen, in as many rectangles as it has things that move apart, and
    /// the node that each of them holds.
    static void movingAreas(const Node& node, std::vector<QRect>& areas, std::vector<const Node*>& nodes);
    /// Of the places of what moves over a still sprite's kept pixels: keeps the nodes that may be drawn alone there and
    /// clears the others, whose places get all of the subtree again, and puts them in the order of their drawing. A
    /// place that is only partly hidden is cut into the parts that are and the parts around them.
    static void orderOver(const Node& still, std::vector<QRect>& areas, std::vector<const Node*>& alone);
    /// Of the area of a thing that moves in the subtree of a still sprite: where something that the kept pixels hold
    /// and that is painted after the thing lies, empty where nothing does; none where what holds it does not draw it as
    /// it is.
    static std::optional<QRegion> hiddenPart(const Node& still, const Node& moving, const QRect& area);
    /// Adds to `found` where something in this subtree, which is painted after a thing that moves and is not one of
    /// those drawn over the kept pixels (`over`), lies in the area.
    static void paintedIn(const Node& node, const QRect& area, const std::vector<const Node*>& over, QRegion& found);
    static void paintLayer(const Node& node, Raster& raster);
    static QRect extent(const Node& node, const Matrix& matrix);
    static bool isDrawn(const Node& node);
    static bool isLayer(const Node& node);
    static std::optional<Rect> maskRect(const Node& node);
    static std::optional<Rect> clipOf(const Node& node);
    static void dropLayers(const Node& node);

    QImage surface_;
    std::optional<Matrix> view_;
    int imageRevision_ = 0;
    std::vector<QRect> damaged_;
    std::vector<QRect> covered_;  // by the opaque pixels of still sprites, which need no background beneath
    QRegion damage_;
};
