#include "platform/display/Renderer.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/display/FilterPainter.h"
#include "platform/display/Image.h"
#include "platform/display/PaintState.h"
#include "platform/display/PaintingAhead.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Pixels.h"
#include "platform/display/QtGeometry.h"
#include "platform/display/Sprite.h"

namespace {

constexpr QRgb backgroundColor = 0xFF000000;
// Each damaged rectangle costs a walk of the tree, so beyond this many the nearest are joined. A joined rectangle
// repaints all that lies between its parts, and the home city alone changes in some 25 places at once (its bubbles,
// cars and walkers), so fewer would join what lies far apart.
constexpr std::size_t mostDamagedAreas = 32;
// The toolkit hands a fill, a scaled picture or one drawn at an opacity to its threads when it has 96 rows or more,
// whatever their width, which costs more processor time than it saves; a plain blit it never does. Each pass walks
// the tree again, so a pass is as tall as that allows, and narrow enough that its pixels stay in the cache.
constexpr int mostRowsAPass = 64;
constexpr s64 mostPixelsAPass = s64(mostRowsAPass) * 1280;
// A kept raster holds at most this many pixels; of a node that reaches farther, it holds what is painted.
constexpr s64 mostRasterPixels = 2048 * 2048;
// How far a kept raster that was cut to what is painted reaches beyond it, so that small moves use it again.
constexpr int movingMargin = 128;
// A still sprite larger than this is drawn as any other.
constexpr s64 mostStillPixels = 3072 * 2048;
constexpr auto smoothly = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

bool onScreen = false;
s64 paintings = 0;  // of the screen that painted anything, so far, and the one under way

/// Says, until its end, whether the screen is being painted.
class PaintingTheScreen {
public:
    explicit PaintingTheScreen(bool now) : outer_(std::exchange(onScreen, now)) {}
    PaintingTheScreen(const PaintingTheScreen&) = delete;
    ~PaintingTheScreen() { onScreen = outer_; }

private:
    bool outer_;
};

s64 pixelCount(const QRect& rect) { return s64(rect.width()) * rect.height(); }
double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }
Matrix linearPart(const Matrix& m) { return {m.a, m.b, m.c, m.d, 0, 0}; }
QRect grown(const QRect& rect, int by) { return rect.isEmpty() ? QRect() : rect.adjusted(-by, -by, by, by); }

/// With room for smoothing, hairlines and snapping to whole pixels.
QRect pixelsAround(const Rect& bounds, const Matrix& matrix) {
    return bounds.size() == Size{} ? QRect() : nearestPixels(matrix.mapRect(bounds).inflated(2, 2));
}

/// From the node's own space to the pixels of its raster.
Matrix matrixOf(const Raster& raster) {
    return raster.linear.then(Matrix::translation(-raster.offset.x(), -raster.offset.y()));
}

/// Rasters come and go with what they hold: a notice of many lines brings a tip of some MiB with it, and a layer
/// larger than what is kept is rastered anew at each painting. The space of those that went is kept for the next,
/// which clears what it takes of it, rather than given back to the system, whose new pages cost a call to fault in,
/// zeros and a call to give back. Small rasters share the allocator's heaps and are made as any picture.
class KeptSpace {
public:
    static QImage clear(QSize size) {
        const std::size_t rowBytes = sizeof(QRgb) * std::size_t(std::max(0, size.width()));
        const std::size_t bytes = rowBytes * std::size_t(std::max(0, size.height()));
        if (bytes < fewest || bytes > most) return Pixels::clear(size);
        Block* block = take(bytes);
        if (block) {
            std::memset(block->memory, 0, bytes);
        } else {
            void* memory = std::calloc(bytes, 1);
            if (!memory) return Pixels::clear(size);
            block = new Block{memory, bytes};
        }
        QImage pixels(static_cast<uchar*>(block->memory), size.width(), size.height(), qsizetype(rowBytes),
                      Pixels::storedFormat(true), &KeptSpace::give, block);
        return pixels;
    }

private:
    struct Block {
        void* memory;
        std::size_t bytes;
    };
    static constexpr std::size_t fewest = 256 << 10, most = 8 << 20;  // bytes, of a block and of all that are kept
    static constexpr std::size_t mostBlocks = 4;

    /// The smallest block that holds so many bytes.
    static Block* take(std::size_t bytes) {
        const std::scoped_lock lock(mutex());
        auto& kept = blocks();
        const auto fits = [&](const Block* one) { return one->bytes >= bytes; };
        auto best = kept.end();
        for (auto one = kept.begin(); one != kept.end(); ++one) {
            if (fits(*one) && (best == kept.end() || (*one)->bytes < (*best)->bytes)) best = one;
        }
        if (best == kept.end()) return nullptr;
        Block* taken = *best;
        kept.erase(best);
        return taken;
    }
    /// What the pixels call when the last of their copies goes. The smallest blocks go first beyond what is kept.
    static void give(void* info) {
        auto* block = static_cast<Block*>(info);
        const std::scoped_lock lock(mutex());
        auto& kept = blocks();
        kept.push_back(block);
        std::ranges::sort(kept, std::greater{}, &Block::bytes);
        std::size_t held = 0, count = 0;
        for (auto one = kept.begin(); one != kept.end(); ++one) {
            if (count == mostBlocks || held + (*one)->bytes > most) {
                for (auto dropped = one; dropped != kept.end(); ++dropped) {
                    std::free((*dropped)->memory);
                    delete *dropped;
                }
                kept.erase(one, kept.end());
                break;
            }
            held += (*one)->bytes;
            ++count;
        }
    }
    // Kept to the end of the process, whose last pixels may go after its statics.
    static std::mutex& mutex() {
        static auto* const kept = new std::mutex;
        return *kept;
    }
    static std::vector<Block*>& blocks() {
        static auto* const kept = new std::vector<Block*>;
        return *kept;
    }
};

QImage blankPixels(QSize size) { return KeptSpace::clear(size); }

/// The part of a node's pixels at a scale and rotation (`whole`) that a raster of them holds, drawn at `origin` in a
/// pass, and whether it is kept.
struct RasterArea {
    QRect area;
    bool keep;
};

RasterArea rasterArea(const QRect& whole, QPoint origin, const QRect& clip, const QRect& target, int reach) {
    // What is painted and a margin around it is kept, however large the whole; when even that is too large, only what
    // this clip shows is rastered, with as much around it as the filters reach, and it is not kept.
    const QRect painted = target.isEmpty() ? clip : target;
    const QRect area = whole & grown(painted, reach + movingMargin).translated(-origin);
    if (pixelCount(area) <= mostRasterPixels) return {area, true};
    return {whole & grown(clip, reach).translated(-origin), false};
}

/// Blits a raster, first painting it when there is none for this scale and rotation, or when the part that shows lies
/// beyond the pixels of one that was cut. Of a node that reaches far beyond what is painted, such as a line of
/// thousands of characters, only what lies in the target and a margin around it is rastered: `reach` is how far its
/// filters carry, so that what shows is as whole, and the margin lets it move a little before it is rastered again.
template <class Extent, class Paint>
void drawRaster(std::unique_ptr<Raster>& raster, const Matrix& matrix, QPainter& painter, const QRect& clip,
                const QRect& target, int reach, Extent extent, Paint paint) {
    const QPoint origin(toPixel(matrix.tx), toPixel(matrix.ty));
    const QRect wanted = clip.translated(-origin);
    if (raster && raster->linear == linearPart(matrix)) {
        const QRect needed = wanted & raster->whole;
        if (!needed.isEmpty() && !raster->exact.contains(needed)) raster = nullptr;
    }
    bool keep = true;
    if (!raster || raster->linear != linearPart(matrix)) {
        const QRect whole = extent(linearPart(matrix));
        const RasterArea fit = rasterArea(whole, origin, clip, target, reach);
        const QRect area = fit.area;
        keep = fit.keep;
        if (area.isEmpty()) return;
        raster = std::make_unique<Raster>(Raster{blankPixels(area.size()), area.topLeft(), linearPart(matrix)});
        raster->whole = whole;
        const auto inward = [&](int cut, int uncut) { return cut == uncut ? 0 : reach; };
        raster->exact = area.adjusted(inward(area.left(), whole.left()), inward(area.top(), whole.top()),
                                      -inward(area.right(), whole.right()), -inward(area.bottom(), whole.bottom()));
        paint(*raster);
    }
    painter.resetTransform();
    painter.drawImage(origin + raster->offset, raster->pixels);
    if (!keep) raster = nullptr;
}

/// Paints a node's content into its raster, on whichever thread.
void paintContentRaster(Raster& raster, const std::function<void(QPainter&)>& paint) {
    QPainter painter(&raster.pixels);
    painter.setRenderHints(smoothly);
    painter.setTransform(toQt(matrixOf(raster)));
    paint(painter);
}

// Smaller content is painted as quickly as the decoder's threads would be handed it and answer.
constexpr s64 leastPaintedAhead = 128 * 128;

/// The nodes that hold pixels painted ahead, which the next painting of the screen takes or drops.
std::vector<Weak<const Node>>& holdingAhead() {
    static std::vector<Weak<const Node>> all;
    return all;
}

/// The corner of a still sprite's pixels, placed at whole pixels by this matrix.
QPoint cornerOf(const Raster& still, const Matrix& matrix) {
    return QPoint(toPixel(matrix.tx), toPixel(matrix.ty)) + still.offset;
}

}  // namespace

void Renderer::paintAhead(const Node& node, QSize size, const Matrix& view) {
    PaintState& state = *node.paint_;
    if (!node.cachesContent() || state.content || state.aheadOf == state.contentChanges || !node.onStage()) return;
    // The matrix as the painting of the screen makes it, from the root down. Within a layer, or beneath what is not
    // drawn, the content is painted otherwise or not at all.
    std::vector<const Node*> path;
    for (const Node* at = &node; at; at = at->parent_) {
        if (!isDrawn(*at) || isLayer(*at)) return;
        path.push_back(at);
    }
    Matrix matrix = view;
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        matrix = (*at)->matrix().then(matrix);
        if ((*at)->still_ && matrix.axisAligned()) {
            matrix.tx = toPixel(matrix.tx);
            matrix.ty = toPixel(matrix.ty);
        }
    }
    const Matrix linear = linearPart(matrix);
    const QRect whole = pixelsAround(node.contentBounds(), linear), screen(QPoint(), size);
    const QPoint origin(toPixel(matrix.tx), toPixel(matrix.ty));
    const RasterArea fit = rasterArea(whole, origin, screen, screen, 0);
    if (!fit.keep || pixelCount(fit.area) < leastPaintedAhead || !fit.area.intersects(screen.translated(-origin)) ||
        (state.ahead && state.ahead->linear == linear && state.ahead->offset == fit.area.topLeft() &&
         state.ahead->pixels.size() == fit.area.size()))
        return;
    auto painting = node.paintingForThreads();
    if (!painting) return;
    Raster made{{}, fit.area.topLeft(), linear};
    made.whole = whole;
    made.exact = fit.area;
    const s64 changes = state.contentChanges;
    state.aheadOf = changes;
    const auto came = [&node, made, changes, version = painting->version](Image* pixels) mutable {
        PaintState& state = *node.paint_;
        if (state.aheadOf == changes) state.aheadOf.reset();
        const auto now = node.paintingForThreads();
        if (!pixels || state.contentChanges != changes || state.content || !now || now->version != version) return;
        made.pixels = pixels->pixels();
        state.ahead = std::make_unique<Raster>(std::move(made));
        state.aheadVersion = version;
        holdingAhead().emplace_back(&node);
    };
    PaintingAhead::askedOne();
    PictureDecoder::paint(fit.area.size(),
                          [paint = std::move(painting->paint), raster = made](QImage& pixels) mutable {
                              raster.pixels = std::move(pixels);
                              paintContentRaster(raster, paint);
                              pixels = std::move(raster.pixels);
                          },
                          {&node, came});
}

s64 Renderer::paint(const Node& root, QSize size, const Matrix& view) {
    // What was painted ahead for this painting and not taken by it is of no use after it.
    struct DropAhead {
        DropAhead() = default;
        DropAhead(const DropAhead&) = delete;
        ~DropAhead() {
            for (const Weak<const Node>& held : std::exchange(holdingAhead(), {})) {
                if (const Node* node = held.get()) node->paint_->ahead = nullptr;
            }
        }
    } dropAhead;
    const bool picturesChanged =
        std::exchange(imageRevision_, Image::revisionOfPainted()) != Image::revisionOfPainted();
    if (picturesChanged) dropLayers(root);
    const bool everything = picturesChanged || surface_.size() != size || view_ != view;
    if (surface_.size() != size) surface_ = QImage(size, QImage::Format_RGB32);
    view_ = view;

    damaged_.clear();
    covered_.clear();
    if (everything) damage(surface_.rect());
    findDamage(root, view, surface_.rect(), everything);
    damage_ = {};
    if (damaged_.empty()) return 0;
    ++paintings;

    QPainter painter(&surface_);
    painter.setRenderHints(smoothly);
    const PaintingTheScreen screen(true);
    s64 painted = 0;
    for (const QRect& area : damaged_) {
        const int rows = std::clamp(int(mostPixelsAPass / std::max(1, area.width())), 1, mostRowsAPass);
        for (int top = area.top(); top <= area.bottom(); top += rows) {
            const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
            painter.resetTransform();
            painter.setOpacity(1);
            painter.setClipRect(band);
            // A band drawn from its cover on needs no background, and beneath the opaque pixels of a still sprite
            // nothing shows either.
            const Matrix placed = root.matrix().then(view);
            const Node* cover = coverOf(root, placed, band);
            const auto opaque =
                std::ranges::find_if(covered_, [&](const QRect& still) { return still.intersects(band); });
            if (!cover && opaque == covered_.end()) {
                painter.fillRect(band, QColor(backgroundColor));
            } else if (!cover && !opaque->contains(band)) {
                QRegion background(band);
                for (const QRect& still : covered_) background -= still;
                for (const QRect& part : background) painter.fillRect(part, QColor(backgroundColor));
            }
            draw(root, placed,
                 {.painter = painter,
                  .clip = band,
                  .target = surface_.rect(),
                  .onScreen = true,
                  .beneath = cover ? &cover : nullptr});
        }
        damage_ += area;
        painted += pixelCount(area);
    }
    return painted;
}

bool Renderer::paintingTheScreen() { return onScreen; }

void Renderer::inPasses(QPainter& painter, const QRect& area, const std::function<void(const QRect& band)>& paint) {
    if (area.isEmpty()) return;
    const int rows = std::clamp(int(mostPixelsAPass / std::max(1, area.width())), 1, mostRowsAPass);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        painter.save();
        const QTransform transform = painter.transform();
        painter.resetTransform();
        painter.setClipRect(band, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.setTransform(transform);
        paint(band);
        painter.restore();
    }
}

void Renderer::drawInto(QImage& target, const Node& node, const Matrix& matrix) {
    const PaintingTheScreen picture(false);
    QPainter painter(&target);
    painter.setRenderHints(smoothly);
    const Point scroll = node.clipRect_.value_or(Rect{}).topLeft();
    draw(node, Matrix::translation(-scroll.x, -scroll.y).then(matrix), {painter, target.rect()});
}

void Renderer::findDamage(const Node& node, const Matrix& parent, QRect clip, bool alreadyDamaged) {
    PaintState& state = *node.paint_;
    if (!alreadyDamaged && !state.changed && !state.changedBelow) return;
    const bool layer = isLayer(node);
    const bool whole = !alreadyDamaged && (state.changed || layer);
    const QRect before = std::exchange(state.area, {}), lost = std::exchange(state.lost, {});
    if (state.changed) state.movedBefore = std::exchange(state.movedIn, paintings + 1);
    state.changed = state.changedBelow = false;

    if (isDrawn(node)) {
        const Matrix matrix = node.matrix().then(parent);
        if (layer) {
            state.area = extent(node, matrix) & clip;
        } else {
            if (const auto own = clipOf(node)) clip &= pixelsAround(*own, matrix);
            if (node.still_) {
                if (const QRect opaque = opaqueOnScreen(node, matrix, clip); !opaque.isEmpty())
                    covered_.push_back(opaque);
            }
            state.area = pixelsAround(node.contentBounds(), matrix) & clip;
            if (const Sprite* sprite = node.asSprite()) {
                for (const auto& child : sprite->children()) {
                    findDamage(*child, matrix, clip, alreadyDamaged || whole);
                    state.area |= child->paint_->area;
                }
            }
        }
    }
    if (whole) {
        damage(before);
        damage(state.area);
    } else if (!alreadyDamaged) {
        damage(lost & before);
    }
}

QRect Renderer::opaqueOnScreen(const Node& node, const Matrix& matrix, const QRect& clip) const {
    const Raster* still = node.paint_->still.get();
    if (!still || still->opaque.isEmpty() || clipOf(node) || !matrix.axisAligned() ||
        still->linear != linearPart(matrix) || node.alpha_ < 1)
        return {};
    // Drawn from its pixels at full opacity, and not as a part of the pixels of another still sprite.
    for (const Node* above = node.parent_; above; above = above->parent_) {
        if (above->still_ || above->alpha_ < 1) return {};
    }
    // The clip of an ancestor reaches a little beyond the pixels that it shows.
    const QRect shown = clip == surface_.rect() ? clip : grown(clip, -3);
    return still->opaque.translated(cornerOf(*still, matrix)) & shown;
}

const Node* Renderer::coverOf(const Node& node, const Matrix& matrix, const QRect& band) {
    // What is drawn apart, kept as pixels or seen through is no cover, nor anything in it.
    if (node.alpha_ < 1 || node.still_ || isLayer(node) || !matrix.axisAligned()) return nullptr;
    if (const auto clip = clipOf(node); clip && !nearestPixels(matrix.mapRect(*clip)).contains(band)) return nullptr;
    if (const Sprite* sprite = node.asSprite()) {
        for (const Node* child : sprite->children() | std::views::reverse) {
            // A cover lies in the band's whole width and height, and so does whatever holds it.
            if (!isDrawn(*child) || !child->paint_->area.contains(band)) continue;
            if (const Node* cover = coverOf(*child, child->matrix().then(matrix), band)) return cover;
        }
    }
    // Smoothing, scaling and rounding to whole pixels may leave the outermost pixels partly clear.
    // Whole pixels are taken as `toPixel` keeps them, since a wild size or scale reaches far beyond what an int holds.
    const int edge = 1 + toPixel(std::ceil(std::max(std::abs(matrix.a), std::abs(matrix.d))));
    const auto inside = [&](const Rect& own) {
        const Rect area = matrix.mapRect(own);
        return QRect(
                   QPoint(toPixel(std::ceil(area.x)) + edge, toPixel(std::ceil(area.y)) + edge),
                   QPoint(toPixel(std::floor(area.right())) - edge - 1, toPixel(std::floor(area.bottom())) - edge - 1))
            .contains(band);
    };
    // The bounds first, which cost nothing to find.
    if (!inside(node.contentBounds())) return nullptr;
    const auto opaque = node.opaqueContent();
    return opaque && inside(*opaque) ? &node : nullptr;
}

void Renderer::damage(const QRect& area) {
    if (area.isEmpty()) return;
    const auto waste = [&](const QRect& other) {
        return pixelCount(area | other) - pixelCount(area) - pixelCount(other);
    };
    const auto nearest = std::ranges::min_element(damaged_, {}, waste);
    if (nearest == damaged_.end() || (waste(*nearest) > 0 && damaged_.size() < mostDamagedAreas)) {
        damaged_.push_back(area);
        return;
    }
    const QRect joined = area | *nearest;
    damaged_.erase(nearest);
    damage(joined);
}

bool Renderer::isDrawn(const Node& node) { return node.visible_ && node.alpha_ > 0 && !node.masked_; }

bool Renderer::isLayer(const Node& node) {
    return !node.filters_.empty() || node.colorTransform_ || (node.mask_ && !maskRect(node));
}

std::optional<Rect> Renderer::maskRect(const Node& node) {
    const auto* shape = dynamic_cast<const Shape*>(node.mask_.get());
    if (!shape || !shape->graphics_ || (shape->asSprite() && shape->asSprite()->numChildren() > 0)) return {};
    const auto rect = shape->graphics_->soleRect();
    if (!rect || !node.maskMatrix().axisAligned()) return {};
    return node.maskMatrix().mapRect(*rect);
}

std::optional<Rect> Renderer::clipOf(const Node& node) {
    const auto mask = node.mask_ ? maskRect(node) : std::nullopt;
    if (mask && node.clipRect_) return mask->intersected(*node.clipRect_);
    return mask ? mask : node.clipRect_;
}

QRect Renderer::extent(const Node& node, const Matrix& matrix) {
    QRect area = pixelsAround(node.contentBounds(), matrix);
    if (const Sprite* sprite = node.asSprite()) {
        for (const auto& child : sprite->children()) {
            if (isDrawn(*child)) area |= extent(*child, child->matrix().then(matrix));
        }
    }
    if (node.clipRect_) area &= pixelsAround(*node.clipRect_, matrix);
    if (node.mask_) area &= pixelsAround(node.mask_->localBounds(), node.maskMatrix().then(matrix));
    return grown(area, FilterPainter::reach(node.filters_, scaleOf(matrix)));
}

void Renderer::draw(const Node& node, const Matrix& matrix, const Pass& pass) {
    if (pass.asMask || !isLayer(node)) return drawPlain(node, matrix, pass);
    if (pass.beneath && *pass.beneath) return;
    auto& layer = node.paint_->layer;
    if (layer && node.mask_ && layer->mask != node.maskMatrix()) layer = nullptr;
    pass.painter.setOpacity(pass.alpha);
    drawRaster(
        layer, matrix, pass.painter, pass.clip, pass.target, FilterPainter::reach(node.filters_, scaleOf(matrix)),
        [&](const Matrix& linear) { return extent(node, linear); }, [&](Raster& raster) { paintLayer(node, raster); });
}

void Renderer::paintLayer(const Node& node, Raster& raster) {
    const Matrix matrix = matrixOf(raster);
    QPainter painter(&raster.pixels);
    painter.setRenderHints(smoothly);
    // In bands, as the screen is painted: a layer of a window's size would otherwise wake the toolkit's threads.
    inPasses(painter, raster.pixels.rect(), [&](const QRect& band) { drawPlain(node, matrix, {painter, band}); });
    if (node.mask_) raster.mask = node.maskMatrix();
    if (node.mask_ && !maskRect(node)) {
        QImage cover = blankPixels(raster.pixels.size());
        QPainter coverPainter(&cover);
        coverPainter.setRenderHints(smoothly);
        inPasses(coverPainter, cover.rect(), [&](const QRect& band) {
            draw(*node.mask_, raster.mask.then(matrix), {.painter = coverPainter, .clip = band, .asMask = true});
        });
        coverPainter.end();
        painter.resetTransform();
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        inPasses(painter, raster.pixels.rect(), [&](const QRect&) { painter.drawImage(0, 0, cover); });
    }
    painter.end();
    FilterPainter::apply(raster.pixels, node.filters_, scaleOf(matrix));
    if (node.colorTransform_) FilterPainter::apply(raster.pixels, *node.colorTransform_);
}

bool Renderer::drawStill(const Node& node, const Matrix& placed, const Pass& pass) {
    if (pass.alpha < 1 || !placed.axisAligned() || clipOf(node)) return false;
    auto& still = node.paint_->still;
    if (!still || still->linear != linearPart(placed)) {
        // Only a move after its first placement makes them, as in a drag, whose first frame then already draws from
        // them: a sprite that stays where it was first put draws no more than what changes in it.
        if (node.paint_->movedIn != paintings || node.paint_->movedBefore == 0) return false;
        const QRect area = extent(node, linearPart(placed));
        if (area.isEmpty() || pixelCount(area) > mostStillPixels) return false;
        still = std::make_unique<Raster>(Raster{blankPixels(area.size()), area.topLeft(), linearPart(placed)});
        const PaintingTheScreen picture(false);
        QPainter painter(&still->pixels);
        painter.setRenderHints(smoothly);
        drawPlain(node, matrixOf(*still),
                  {.painter = painter, .clip = still->pixels.rect(), .stillAsDrawn = true, .leftOut = &still->over});
        painter.end();
        still->opaque = Pixels::opaqueInside(still->pixels);
    }
    QPainter& painter = pass.painter;
    painter.resetTransform();
    painter.setOpacity(1);
    const QPoint corner = cornerOf(*still, placed);
    still->drawnAt = corner;
    // The opaque part is copied rather than blended, and the edges around it are blended.
    const QRect& solid = still->opaque;
    if (solid.isEmpty()) {
        painter.drawImage(corner, still->pixels);
    } else {
        const QImage& pixels = still->pixels;
        const QImage copied(pixels.constScanLine(solid.top()) + std::ptrdiff_t(solid.left()) * 4, solid.width(),
                            solid.height(), pixels.bytesPerLine(), QImage::Format_RGB32);
        painter.drawImage(corner + solid.topLeft(), copied);
        const QRect all = pixels.rect();
        for (const QRect& edge : {QRect(all.left(), all.top(), all.width(), solid.top()),
                                  QRect(QPoint(all.left(), solid.bottom() + 1), all.bottomRight()),
                                  QRect(all.left(), solid.top(), solid.left(), solid.height()),
                                  QRect(QPoint(solid.right() + 1, solid.top()), QPoint(all.right(), solid.bottom()))}) {
            if (!edge.isEmpty()) painter.drawImage(corner + edge.topLeft(), pixels, edge);
        }
    }
    // Where a moving node is, all of the subtree is drawn again, in its order, unless the node lies on top of all
    // there and may be drawn alone over the kept pixels. The places are the same in every pass of a painting.
    std::vector<QRect>& areas = still->overAreas;
    std::vector<const Node*>& alone = still->overAlone;
    if (std::exchange(still->overAreasIn, paintings) != paintings) {
        areas.clear();
        alone.clear();
        for (const Node* moving : still->over) movingAreas(*moving, areas, alone);
        for (const QRect& stale : still->stale) {
            areas.push_back(stale.translated(corner));
            alone.push_back(nullptr);
        }
        orderOver(node, areas, alone);
    }
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const QRect area = areas[i] & pass.clip;
        if (area.isEmpty()) continue;
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        Pass over = pass;
        over.clip = area;
        over.stillAsDrawn = true;
        if (const Node* moving = alone[i]) {
            Matrix matrix = moving->matrix();
            for (const Node* above = moving->parent_; above != &node; above = above->parent_)
                matrix = matrix.then(above->matrix());
            for (const Node* at = moving; at != &node; at = at->parent_) over.alpha *= std::min(at->alpha_, 1.0);
            draw(*moving, matrix.then(placed), over);
        } else {
            drawPlain(node, placed, over);
        }
        painter.restore();
    }
    return true;
}

void Renderer::orderOver(const Node& still, std::vector<QRect>& areas, std::vector<const Node*>& alone) {
    // Of a thing that something painted after it partly hides, what is hidden gets the subtree again and the rest is
    // drawn alone.
    std::vector<QRect> parts;
    std::vector<const Node*> partNodes;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const QRect& area = areas[i];
        const auto hidden = alone[i] ? hiddenPart(still, *alone[i], area) : std::optional<QRegion>();
        if (!hidden) {
            parts.push_back(area);
            partNodes.push_back(nullptr);
            continue;
        }
        for (const QRect& part : *hidden) {
            parts.push_back(part);
            partNodes.push_back(nullptr);
        }
        for (const QRect& around : QRegion(area).subtracted(*hidden)) {
            parts.push_back(around);
            partNodes.push_back(alone[i]);
        }
    }
    const std::size_t count = parts.size();
    // Where each lies in the order of painting, as the indices of its ancestors among their siblings.
    std::vector<std::vector<int>> paths(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!partNodes[i]) continue;
        for (const Node* at = partNodes[i]; at != &still; at = at->parent_)
            paths[i].push_back(at->parent_->childIndex(at));
        std::ranges::reverse(paths[i]);
    }
    // Where two meet, each is drawn alone only if the other is too and neither holds the other: the subtree drawn again
    // in one area would draw what moves in the other twice. Those drawn alone go in the order of painting.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!partNodes[i]) continue;
            for (std::size_t j = 0; j < count && partNodes[i]; ++j) {
                if (j == i || !parts[j].intersects(parts[i]) || partNodes[j] == partNodes[i]) continue;
                const auto& shorter = paths[i].size() <= paths[j].size() ? paths[i] : paths[j];
                const auto& longer = paths[i].size() <= paths[j].size() ? paths[j] : paths[i];
                if (!partNodes[j] || std::equal(shorter.begin(), shorter.end(), longer.begin())) {
                    partNodes[i] = nullptr;
                    dropped = true;
                }
            }
        }
    }
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        if (!partNodes[a] || !partNodes[b]) return !partNodes[a] && partNodes[b];
        return paths[a] < paths[b];
    });
    areas.clear();
    alone.clear();
    for (const std::size_t i : order) {
        areas.push_back(parts[i]);
        alone.push_back(partNodes[i]);
    }
}

std::optional<QRegion> Renderer::hiddenPart(const Node& still, const Node& moving, const QRect& area) {
    QRegion hidden;
    const std::vector<const Node*>& over = still.paint_->still->over;
    for (const Node* at = &moving; at != &still; at = at->parent_) {
        const Sprite* holder = at->parent_;
        if (!holder) return {};
        if (holder != &still && (!isDrawn(*holder) || holder->still_ || isLayer(*holder) || clipOf(*holder))) return {};
        const auto& siblings = holder->children();
        const auto self = std::ranges::find(siblings, at);
        if (self == siblings.end()) return {};
        for (auto later = std::next(self); later != siblings.end(); ++later) {
            if (isDrawn(**later)) paintedIn(**later, area, over, hidden);
        }
    }
    return hidden;
}

void Renderer::paintedIn(const Node& node, const QRect& area, const std::vector<const Node*>& over, QRegion& found) {
    // What moves over the kept pixels is not in them, and it is drawn after this thing, in the order of painting.
    if (node.moving_ && std::ranges::find(over, &node) != over.end()) return;
    const QRect part = node.paint_->area & area;
    if (part.isEmpty() || QRegion(part).subtracted(found).isEmpty()) return;
    const Sprite* sprite = node.asSprite();
    if (!sprite || node.contentBounds().size() != Size{} || isLayer(node) || clipOf(node)) {
        found += part;
        return;
    }
    for (const auto& child : sprite->children()) {
        if (isDrawn(*child)) paintedIn(*child, area, over, found);
    }
}

void Renderer::keepStillPlace(const Node& node, const Matrix& placed) {
    const auto& still = node.paint_->still;
    if (still && still->linear == linearPart(placed))
        still->drawnAt = QPoint(toPixel(placed.tx), toPixel(placed.ty)) + still->offset;
}

void Renderer::movingAreas(const Node& node, std::vector<QRect>& areas, std::vector<const Node*>& nodes) {
    // Of a sprite that only holds what moves, such as a street's traffic, each child apart.
    const Sprite* sprite = node.asSprite();
    if (!sprite || sprite->numChildren() == 0 || node.contentBounds().size() != Size{} || isLayer(node) ||
        clipOf(node)) {
        if (isDrawn(node) && !node.paint_->area.isEmpty()) {
            areas.push_back(node.paint_->area);
            nodes.push_back(&node);
        }
        return;
    }
    if (!isDrawn(node)) return;
    for (const auto& child : sprite->children()) movingAreas(*child, areas, nodes);
}

void Renderer::drawPlain(const Node& node, const Matrix& given, Pass pass) {
    // A still sprite lies at whole pixels however it is drawn, so that its kept pixels, what is drawn over them and
    // what is drawn without them meet.
    Matrix matrix = given;
    if (node.still_ && matrix.axisAligned()) {
        matrix.tx = toPixel(matrix.tx);
        matrix.ty = toPixel(matrix.ty);
    }
    const bool covered = pass.beneath && *pass.beneath;
    if (node.still_ && pass.onScreen && !pass.stillAsDrawn) {
        if (covered) return keepStillPlace(node, matrix);
        if (drawStill(node, matrix, pass)) return;
    }
    const auto clip = clipOf(node);
    if (clip) {
        pass.clip &= nearestPixels(matrix.mapRect(*clip));
        if (pass.clip.isEmpty()) return;
        pass.painter.save();
        pass.painter.resetTransform();
        pass.painter.setClipRect(pass.clip, Qt::IntersectClip);
        if (!matrix.axisAligned()) {
            pass.painter.setTransform(toQt(matrix));
            pass.painter.setClipRect(toQt(*clip), Qt::IntersectClip);
        }
    }
    if (covered && *pass.beneath == &node) *pass.beneath = nullptr;
    if (!(pass.beneath && *pass.beneath) && pixelsAround(node.contentBounds(), matrix).intersects(pass.clip))
        drawContent(node, matrix, pass);
    if (const Sprite* sprite = node.asSprite()) {
        for (const auto& child : sprite->children()) {
            // What moves is left out even while it is hidden or clear, so that it is drawn over the pixels once shown.
            if (pass.leftOut && child->moving_) {
                pass.leftOut->push_back(child);
                continue;
            }
            if (!isDrawn(*child) || (pass.onScreen && !child->paint_->area.intersects(pass.clip))) continue;
            Pass inner = pass;
            inner.alpha *= std::min(child->alpha_, 1.0);
            draw(*child, child->matrix().then(matrix), inner);
        }
    }
    if (clip) pass.painter.restore();
}

void Renderer::drawContent(const Node& node, const Matrix& matrix, const Pass& pass) {
    pass.painter.setOpacity(pass.alpha);
    if (node.cachesContent()) {
        const auto paint = [&](Raster& raster) {
            paintContentRaster(raster, [&](QPainter& painter) { node.paintContent(painter); });
        };
        const auto extent = [&](const Matrix& linear) { return pixelsAround(node.contentBounds(), linear); };
        PaintState& state = *node.paint_;
        // Pixels painted ahead are taken where they are those that would be painted here.
        if (const std::unique_ptr<Raster> ahead = std::move(state.ahead); ahead && !state.content) {
            const RasterArea fit =
                rasterArea(ahead->whole, {toPixel(matrix.tx), toPixel(matrix.ty)}, pass.clip, pass.target, 0);
            const auto now = node.paintingForThreads();
            if (ahead->linear == linearPart(matrix) && ahead->whole == extent(ahead->linear) && fit.keep &&
                fit.area == QRect(ahead->offset, ahead->pixels.size()) && now && now->version == state.aheadVersion) {
                state.content = std::make_unique<Raster>(std::move(*ahead));
                PaintingAhead::tookOne();
            }
        }
        return drawRaster(state.content, matrix, pass.painter, pass.clip, pass.target, 0, extent, paint);
    }
    pass.painter.setTransform(toQt(matrix));
    const auto* shape = pass.asMask ? dynamic_cast<const Shape*>(&node) : nullptr;
    if (shape && shape->graphics_) {
        shape->graphics_->paint(pass.painter, true);
    } else {
        node.paintContent(pass.painter);
    }
}

void Renderer::dropLayers(const Node& node) {
    node.paint_->layer = nullptr;
    node.paint_->still = nullptr;
    if (const Sprite* sprite = node.asSprite()) {
        for (const auto& child : sprite->children()) dropLayers(*child);
    }
}
