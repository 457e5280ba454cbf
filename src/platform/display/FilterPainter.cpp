#include "platform/display/FilterPainter.h"

#include <QImage>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/display/QtGeometry.h"

namespace FilterPainter {
namespace {

constexpr double widestBlur = 255;
constexpr int mostPasses = 15;
constexpr int farthestReach = 512;

std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.width()) * std::size_t(image.height())};
}

float unit(double value) { return value > 0 ? float(std::min(value, 1.0)) : 0.0f; }
int channel(float value) { return value > 0 ? int(std::lround(std::min(value, 255.0f))) : 0; }

struct Blur {
    double width, height;  // of the box, in device pixels
    int passes;

    template <class AnyFilter>
    Blur(const AnyFilter& filter, double scale)
        : width(box(filter.blurX * scale)),
          height(box(filter.blurY * scale)),
          passes(std::clamp(filter.quality, 0, mostPasses)) {}
    static double box(double size) { return size > 1 ? std::min(size, widestBlur) : 1; }
    int reach() const { return passes * int(std::ceil((std::max(width, height) - 1) / 2)); }
};

template <class AnyFilter>
QPoint offsetOf(const AnyFilter& filter, double scale) {
    const double angle = filter.angle * std::numbers::pi / 180, distance = filter.distance * scale;
    return {toPixel(distance * std::cos(angle)), toPixel(distance * std::sin(angle))};
}

/// One channel of a picture as reals in 0..1; everything outside is 0.
class Plane {
public:
    Plane(QImage& image, int shift) : width_(image.width()), height_(image.height()) {
        values_.reserve(pixelsOf(image).size());
        for (QRgb pixel : pixelsOf(image)) values_.push_back(float(pixel >> shift & 0xFF) / 255);
    }

    float at(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[y * width_ + x]; }

    Plane& blur(const Blur& blur) {
        for (double box : {blur.height, blur.width}) {
            for (int pass = 0; pass < blur.passes && box > 1; ++pass) blurColumns(box);
            transpose();
        }
        return *this;
    }

private:
    // A running sum over whole rows. The two outermost rows of the box count in part, so its size need not be whole.
    void blurColumns(double box) {
        const int radius = int((box - 1) / 2);
        const float edge = float((box - 1) / 2 - radius), weight = float(1 / box);
        const std::vector<float> source = values_, nothing(width_);
        const auto row = [&](int y) { return y < 0 || y >= height_ ? nothing.data() : &source[y * width_]; };
        std::vector<float> sums(width_);
        for (int y = -radius - 1; y < height_; ++y) {
            const float *entering = row(y + radius), *left = row(y - radius - 1), *ahead = row(y + radius + 1);
            for (int x = 0; x < width_; ++x) sums[x] += entering[x] - left[x];
            if (y < 0) continue;
            float* out = &values_[y * width_];
            for (int x = 0; x < width_; ++x) out[x] = (sums[x] + edge * (left[x] + ahead[x])) * weight;
        }
    }

    void transpose() {
        std::vector<float> turned(values_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) turned[x * height_ + y] = values_[y * width_ + x];
        }
        values_ = std::move(turned);
        std::swap(width_, height_);
    }

    int width_, height_;
    std::vector<float> values_;
};

Plane blurredAlpha(QImage& image, const Blur& blur) { return std::move(Plane(image, 24).blur(blur)); }

template <class Change>
void eachPixel(QImage& image, Change change) {
    QRgb* pixel = pixelsOf(image).data();
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) *pixel = change(*pixel, x, y);
    }
}

/// `pixel * kept + color * added`, the colour being opaque.
QRgb mix(QRgb pixel, float kept, Color color, float added) {
    const auto part = [&](int own, int other) { return channel(float(own) * kept + float(other) * added); };
    return qRgba(part(qRed(pixel), qRed(color)), part(qGreen(pixel), qGreen(color)), part(qBlue(pixel), qBlue(color)),
                 part(qAlpha(pixel), 255));
}

float alphaOf(QRgb pixel) { return float(qAlpha(pixel)) / 255; }
QRgb behind(QRgb pixel, Color color, float alpha) { return mix(pixel, 1, color, alpha * (1 - alphaOf(pixel))); }
QRgb inside(QRgb pixel, Color color, float alpha) { return mix(pixel, 1 - alpha, color, alpha * alphaOf(pixel)); }

void paint(QImage& image, const GlowFilter& glow, double scale) {
    const Plane spread = blurredAlpha(image, Blur(glow, scale));
    eachPixel(image, [&](QRgb pixel, int x, int y) {
        const float near = glow.inner ? 1 - spread.at(x, y) : spread.at(x, y);
        return (glow.inner ? inside : behind)(pixel, glow.color, unit(near * glow.strength) * unit(glow.alpha));
    });
}

void paint(QImage& image, const DropShadowFilter& shadow, double scale) {
    const Plane spread = blurredAlpha(image, Blur(shadow, scale));
    const QPoint offset = offsetOf(shadow, scale);
    eachPixel(image, [&](QRgb pixel, int x, int y) {
        const float near = spread.at(x - offset.x(), y - offset.y());
        return behind(pixel, shadow.color, unit(near * shadow.strength) * unit(shadow.alpha));
    });
}

/// For each channel, the first one whose values are all the same as its own.
std::array<int, 4> alikeChannels(const QImage& image) {
    std::array<int, 4> first{0, 1, 2, 3};
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const std::size_t count = std::size_t(image.width()) * std::size_t(image.height());
    for (int later = 1; later < 4; ++later) {
        for (int earlier = 0; earlier < later && first[later] == later; ++earlier) {
            if (first[earlier] != earlier) continue;
            const bool alike = std::all_of(pixels, pixels + count, [=](QRgb pixel) {
                return (pixel >> 8 * later & 0xFF) == (pixel >> 8 * earlier & 0xFF);
            });
            if (alike) first[later] = earlier;
        }
    }
    return first;
}

void paint(QImage& image, const BlurFilter& filter, double scale) {
    // A white or grey shape has alike channels, which blur alike: each is blurred once.
    const std::array<int, 4> source = alikeChannels(image);
    std::array<std::optional<Plane>, 4> planes;
    for (int c = 0; c < 4; ++c) {
        if (source[c] == c) planes[c].emplace(image, 8 * c).blur(Blur(filter, scale));
    }
    eachPixel(image, [&](QRgb, int x, int y) {
        std::array<QRgb, 4> values{};
        QRgb blurred = 0;
        for (int c = 0; c < 4; ++c) {
            if (source[c] == c) values[c] = QRgb(channel(planes[c]->at(x, y) * 255));
            blurred |= values[source[c]] << 8 * c;
        }
        return blurred;
    });
}

void paint(QImage& image, const GradientBevelFilter& bevel, double scale) {
    const std::size_t stops = std::min({bevel.colors.size(), bevel.alphas.size(), bevel.ratios.size()});
    if (stops == 0) return;
    std::array<std::pair<Color, float>, 256> ramp;
    for (int ratio = 0; ratio < 256; ++ratio) {
        std::size_t next = 0;
        while (next + 1 < stops && bevel.ratios[next] < ratio) ++next;
        const std::size_t last = next > 0 ? next - 1 : 0;
        const float t = unit(double(ratio - bevel.ratios[last]) / std::max(1, bevel.ratios[next] - bevel.ratios[last]));
        ramp[ratio] = {mix(bevel.colors[last], 1 - t, bevel.colors[next], t),
                       std::lerp(unit(bevel.alphas[last]), unit(bevel.alphas[next]), t)};
    }
    const Plane spread = blurredAlpha(image, Blur(bevel, scale));
    const QPoint offset = offsetOf(bevel, scale);
    eachPixel(image, [&](QRgb pixel, int x, int y) {
        const float slope = spread.at(x + offset.x(), y + offset.y()) - spread.at(x - offset.x(), y - offset.y());
        const auto [color, alpha] = ramp[channel(128 + 128 * slope * float(bevel.strength))];
        return inside(pixel, color, alpha);
    });
}

void paint(QImage& image, const ColorMatrixFilter& filter, double) {
    std::array<float, 20> m;
    std::ranges::copy(filter.matrix, m.begin());
    for (QRgb& pixel : pixelsOf(image)) {
        if (qAlpha(pixel) == 0) continue;
        const QRgb plain = qUnpremultiply(pixel);
        const float r = qRed(plain), g = qGreen(plain), b = qBlue(plain), a = qAlpha(plain);
        const auto row = [&](int i) {
            return channel(m[i] * r + m[i + 1] * g + m[i + 2] * b + m[i + 3] * a + m[i + 4]);
        };
        pixel = qPremultiply(qRgba(row(0), row(5), row(10), row(15)));
    }
}

int reachOf(const ColorMatrixFilter&, double) { return 0; }
int reachOf(const DropShadowFilter& shadow, double scale) {
    return Blur(shadow, scale).reach() + offsetOf(shadow, scale).manhattanLength();
}
template <class AnyFilter>
int reachOf(const AnyFilter& filter, double scale) {
    return Blur(filter, scale).reach();
}

}  // namespace

int reach(const Filters& filters, double scale) {
    int total = 0;
    for (const Filter& filter : filters)
        total += std::visit([&](const auto& one) { return reachOf(one, scale); }, filter);
    return std::min(total, farthestReach);
}

void apply(QImage& pixels, const Filter& filter, double scale) {
    std::visit([&](const auto& one) { paint(pixels, one, scale); }, filter);
}

void apply(QImage& pixels, const ColorTransform& t) {
    const ColorMatrixFilter asMatrix{{t.red, 0,       0,      0,       t.redOffset,    //
                                      0,     t.green, 0,      0,       t.greenOffset,  //
                                      0,     0,       t.blue, 0,       t.blueOffset,   //
                                      0,     0,       0,      t.alpha, t.alphaOffset}};
    paint(pixels, asMatrix, 1);
}

}  // namespace FilterPainter
