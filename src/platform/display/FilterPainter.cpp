#include "platform/display/FilterPainter.h"

#include <emmintrin.h>
#include <immintrin.h>
#include <xmmintrin.h>
#include <QImage>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Numbers.h"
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
// Rounds half away from zero as `lround` does, without its call: below a half it gives 0, and from a half on the sum
// is exact or lands on a half, which the cut rounds down as it should. Both agree on every float.
int channel(float value) {
    return value >= 0.5f ? int(std::min(value, 255.0f) + 0.5f) : 0;  // NOLINT(bugprone-incorrect-roundings)
}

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

/// Space for values that every element of is written before it is read: growing it leaves the new ones as they are.
template <class T>
struct Unset : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Unset<U>;
    };
    Unset() = default;
    template <class U>
    explicit Unset(const Unset<U>&) {}
    template <class U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};
using Floats = std::vector<float, Unset<float>>;

using Bytes = std::vector<u8, Unset<u8>>;
using Pixels = std::vector<QRgb, Unset<QRgb>>;

std::atomic<bool> keepingAllowed = true;

/// Whether filters use again what was kept, and keep what they give back.
bool keeping() { return keepingAllowed.load(std::memory_order_relaxed); }

/// What the program keeps of its filtering for the next, so that large pictures do not take new pages each time: space
/// for the values of planes, for the channel bytes that a plane is read from, for the part of a layer that is copied
/// out to be filtered, and the last blurs of small pictures (`KeptBlurs`). Every thread that filters takes from this
/// one store and gives back to it, so that the whole is held to one bound however many threads filter, and a thread
/// that stays on after its task (as the toolkit's pool keeps its threads) keeps nothing of its own: space in use is not
/// kept, and space given back that does not fit beside what is kept goes.
class KeptSpace {
public:
    /// A long notice's glows on the phone keep 8.9 MB for the next (`longNoticeGlow`): space for two planes and for
    /// the part copied out, 2.5 MB each, and for the part's channel as bytes; the last blurs of small pictures keep a
    /// few hundred KB.
    static constexpr std::size_t most = 10 << 20;  // bytes

    /// Never destroyed: a pool thread may filter while the process exits.
    static KeptSpace& whole() {
        static auto* kept = new KeptSpace;
        return *kept;
    }

    std::size_t held() {
        const std::scoped_lock locked(lock_);
        return heldNow();
    }

    /// Room for `size` values. The planes of large pictures use the space of those before them again: a glow over a
    /// tip of many lines blurs a million values several times, and new pages for each buffer cost as much as the
    /// blur, and so did filling them with zeros that are then written over. A plane takes room for all that it may
    /// come to hold at once (its classes are never more than its pixels), since space that grows later is new pages
    /// again. Room for a few values is taken anew.
    Floats takeFloats(std::size_t size) {
        Floats taken;
        if (size < fewestValues) return taken;
        if (keeping()) {
            const std::scoped_lock locked(lock_);
            // The smallest that holds it, else the largest, which then grows.
            auto best = floats_.end();
            for (auto one = floats_.begin(); one != floats_.end(); ++one) {
                const bool holds = one->capacity() >= size;
                if (best == floats_.end() ||
                    (holds && (best->capacity() < size || one->capacity() < best->capacity())) ||
                    (!holds && best->capacity() < size && one->capacity() > best->capacity()))
                    best = one;
            }
            if (best != floats_.end()) {
                taken = std::move(*best);
                floats_.erase(best);
            }
        }
        taken.reserve(size);
        return taken;
    }
    /// The largest spaces for values are kept, within their own bound and what else is kept.
    void give(Floats&& floats) {
        if (floats.capacity() < fewestValues || !keeping()) return;
        floats.clear();
        std::vector<Floats> all;  // what is not kept goes once the lock is let go
        const std::scoped_lock locked(lock_);
        floats_.push_back(std::move(floats));
        std::ranges::sort(floats_, std::greater{}, &Floats::capacity);
        all = std::exchange(floats_, {});
        // What else is kept, in values.
        const std::size_t besides = heldNow() / sizeof(float), bound = most / sizeof(float);
        std::size_t held = 0;
        for (Floats& one : all) {
            if (held + one.capacity() > mostValues || besides + held + one.capacity() > bound) continue;
            held += one.capacity();
            floats_.push_back(std::move(one));
        }
    }
    Bytes takeBytes() { return take(bytes_); }
    Pixels takePart() { return take(part_); }
    void give(Bytes&& bytes) { keepLarger(bytes_, bytes); }
    void give(Pixels&& part) { keepLarger(part_, part); }
    /// What the kept blurs hold now. Where that takes the whole past the bound, spaces go, the smallest first.
    void blursHold(std::size_t bytes) {
        std::vector<Floats> floats;
        Bytes channel;
        Pixels part;
        const std::scoped_lock locked(lock_);
        blurs_ = bytes;
        while (heldNow() > most && !floats_.empty()) {
            floats.push_back(std::move(floats_.back()));
            floats_.pop_back();
        }
        if (heldNow() > most) channel = std::exchange(bytes_, {});
        if (heldNow() > most) part = std::exchange(part_, {});
    }

private:
    static constexpr std::size_t fewestValues = 64 * 1024, mostValues = 2 * 1024 * 1024;

    std::size_t heldNow() const {
        std::size_t floats = 0;
        for (const Floats& one : floats_) floats += one.capacity();
        return sizeof(float) * floats + bytes_.capacity() + sizeof(QRgb) * part_.capacity() + blurs_;
    }
    template <class Space>
    Space take(Space& kept) {
        if (!keeping()) return {};
        const std::scoped_lock locked(lock_);
        return std::exchange(kept, {});
    }
    /// Another thread may have given back such a space meanwhile: the larger stays, where it fits.
    template <class Space>
    void keepLarger(Space& kept, Space& given) {
        if (!keeping()) return;
        Space dropped;  // goes once the lock is let go
        const std::scoped_lock locked(lock_);
        constexpr std::size_t unit = sizeof(typename Space::value_type);
        if (given.capacity() <= kept.capacity() || heldNow() - unit * kept.capacity() + unit * given.capacity() > most)
            return;
        dropped = std::exchange(kept, std::move(given));
    }

    std::mutex lock_;
    std::vector<Floats> floats_;  // the largest first
    Bytes bytes_;
    Pixels part_;
    std::size_t blurs_ = 0;
};

/// Each value of a channel as a real in 0..1.
const std::array<float, 256> unitOf = [] {
    std::array<float, 256> units{};
    for (int value = 0; value < 256; ++value) units[std::size_t(value)] = float(value) / 255;
    return units;
}();

/// The rows that differ from the row above them, the first included. Two columns are alike where they are alike in
/// these rows, since every other row repeats one of them.
std::vector<int> changingRows(const QImage& image) {
    const std::span<const QRgb> pixels{reinterpret_cast<const QRgb*>(image.constBits()),
                                       std::size_t(image.width()) * std::size_t(image.height())};
    const std::size_t width = std::size_t(image.width()), rowBytes = sizeof(QRgb) * width;
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (y == 0 || std::memcmp(&pixels[y * width], &pixels[(y - 1) * width], rowBytes) != 0) rows.push_back(y);
    }
    return rows;
}

/// The buffers of a plane's passes down its columns, the first holding the values, and how to blur them.
struct Strips {
    std::array<float*, 2> buffers;
    int width, height;
    double box;
    int passes;
};

constexpr int stripWidth = 32;  // values, 128 bytes a row

/// The passes of a blur down the columns of `strips`, a strip of them at a time; see `Plane::blurColumns`. Written
/// once and compiled for two sets of instructions, with the same arithmetic in the same order on each value.
[[gnu::always_inline]] inline void sumStripsOf(const Strips& strips) {
    const int radius = int((strips.box - 1) / 2), width = strips.width, height = strips.height;
    const float edge = float((strips.box - 1) / 2 - radius), weight = float(1 / strips.box);
    std::array<float, stripWidth> nothing{}, sums{};
    for (int left = 0; left < width; left += stripWidth) {
        const int count = std::min(stripWidth, width - left);
        for (int pass = 0; pass < strips.passes; ++pass) {
            const float* source = strips.buffers[pass % 2] + left;
            float* out = strips.buffers[1 - pass % 2] + left;
            const auto row = [&](int y) {
                return y < 0 || y >= height ? nothing.data() : source + std::size_t(y) * width;
            };
            std::fill_n(sums.begin(), count, 0.0f);
            for (int y = -radius - 1; y < height; ++y) {
                const float *entering = row(y + radius), *leaving = row(y - radius - 1), *ahead = row(y + radius + 1);
                for (int x = 0; x < count; ++x) sums[x] += entering[x] - leaving[x];
                if (y < 0) continue;
                float* into = out + std::size_t(y) * width;
                for (int x = 0; x < count; ++x) into[x] = (sums[x] + edge * (leaving[x] + ahead[x])) * weight;
            }
        }
    }
}

void sumStrips(const Strips& strips) { sumStripsOf(strips); }
[[gnu::target("avx2")]] void sumStripsWide(const Strips& strips) { sumStripsOf(strips); }

std::atomic<bool> wideAllowed = true, squareTurnsAllowed = true;

/// Whether this processor has eight reals to a vector, and they are to be used.
bool wideVectors() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && wideAllowed.load(std::memory_order_relaxed);
}

/// One channel of a picture as reals in 0..1; everything outside is 0. Alike columns are kept once: a column's class
/// names its values, so that a shape of one colour, whose rows and columns mostly repeat, blurs in a few columns. Each
/// column blurs on its own, so a class blurs exactly as each of its columns would.
class Plane {
public:
    Plane(QImage& image, int shift) : Plane(image, shift, changingRows(image)) {}
    /// `rows` as `changingRows` gives them.
    Plane(QImage& image, int shift, const std::vector<int>& rows) : width_(image.width()), height_(image.height()) {
        // The channel of the rows that change, read from the picture once: the steps below read it three times, and
        // a tip of many lines is larger than the cache where its bytes alone are not. The space is kept for the
        // next, so that its pages are not new each time.
        const std::span<QRgb> pixels = pixelsOf(image);
        const std::size_t width = std::size_t(width_);
        Bytes kept = KeptSpace::whole().takeBytes();
        kept.resize(rows.size() * width);
        u8* bytes = kept.data();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const QRgb* row = &pixels[std::size_t(rows[k]) * width];
            u8* into = bytes + k * width;
            for (std::size_t x = 0; x < width; ++x) into[x] = u8(row[x] >> shift);
        }
        const std::vector<std::uint64_t> hashes = columnHashes(
            width_, int(rows.size()), [&](int x, int k) { return std::uint32_t(bytes[std::size_t(k) * width + x]); });
        classify(hashes, [](int, int) { return true; });
        // Alike hashes are checked row by row; a column that differs from the first of its class gets a class of its
        // own. Only the columns that joined another's class are checked: in the letters of a text nearly every column
        // is a class of its own.
        std::vector<int> joined;
        for (int x = 0; x < width_; ++x) {
            if (firsts_[class_[x]] != x) joined.push_back(x);
        }
        std::vector<char> differs(width);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const u8* row = bytes + k * width;
            for (const int x : joined) differs[x] |= char(row[x] != row[firsts_[class_[x]]]);
        }
        if (std::ranges::find(differs, 1) != differs.end()) {
            for (int x = 0; x < width_; ++x) {
                if (differs[x]) {
                    class_[x] = int(firsts_.size());
                    firsts_.push_back(x);
                }
            }
            classes_ = int(firsts_.size());
        }
        values_ = KeptSpace::whole().takeFloats(whole());
        values_.resize(std::size_t(height_) * std::size_t(classes_));
        // A row that does not change repeats the last one that does.
        float* into = values_.data();
        std::size_t k = 0;
        for (int y = 0; y < height_; ++y) {
            while (k + 1 < rows.size() && rows[k + 1] <= y) ++k;
            const u8* row = bytes + k * width;
            for (const int x : firsts_) *into++ = unitOf[row[x]];
        }
        KeptSpace::whole().give(std::move(kept));
    }

    Plane(Plane&&) = default;
    Plane(const Plane&) = delete;
    Plane& operator=(Plane&&) = default;
    Plane& operator=(const Plane&) = delete;
    ~Plane() {
        KeptSpace::whole().give(std::move(values_));
        KeptSpace::whole().give(std::move(source_));
    }

    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[std::size_t(y) * classes_ + class_[x]];
    }
    /// The values of row `y` by class, for a walk along a row that lies within the plane.
    const float* valuesOf(int y) const { return &values_[std::size_t(y) * classes_]; }
    const int* classes() const { return class_.data(); }

    Plane& blur(const Blur& blur) {
        for (double box : {blur.height, blur.width}) {
            if (box > 1) blurColumns(box, blur.passes);
            transpose();
        }
        KeptSpace::whole().give(std::move(source_));  // what the passes read, which a plane that is kept need not hold
        source_ = {};
        return *this;
    }

    /// The values of one row as channels, by class, and the class of each column.
    void rowChannels(int y, std::vector<QRgb>& channels) const {
        channels.resize(std::size_t(classes_));
        const float* row = &values_[std::size_t(y) * classes_];
        for (int k = 0; k < classes_; ++k) channels[k] = QRgb(channel(row[k] * 255));
    }
    int classOf(int x) const { return class_[x]; }
    /// The space that the plane holds.
    std::size_t held() const {
        return sizeof(float) * (values_.capacity() + source_.capacity()) +
               sizeof(int) * (class_.capacity() + firsts_.capacity());
    }

private:
    template <class Value>
    static std::vector<std::uint64_t> columnHashes(int width, int height, Value value) {
        std::vector<std::uint64_t> hashes(std::size_t(width), 1469598103934665603ULL);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) hashes[x] = (hashes[x] ^ value(x, y)) * 1099511628211ULL;
        }
        return hashes;
    }

    /// What `columnHashes` gives the columns of the rows turned, each row read in its order: four rows at a time,
    /// which do not wait for each other.
    template <class RowOf>
    static std::vector<std::uint64_t> rowHashes(int rows, int length, RowOf rowOf) {
        constexpr std::uint64_t basis = 1469598103934665603ULL, prime = 1099511628211ULL;
        std::vector<std::uint64_t> hashes(std::size_t(rows), basis);
        const auto bits = [](const float* row, int k) { return std::uint64_t(std::bit_cast<std::uint32_t>(row[k])); };
        int y = 0;
        for (; y + 4 <= rows; y += 4) {
            const float *a = rowOf(y), *b = rowOf(y + 1), *c = rowOf(y + 2), *d = rowOf(y + 3);
            std::uint64_t ha = basis, hb = basis, hc = basis, hd = basis;
            for (int k = 0; k < length; ++k) {
                ha = (ha ^ bits(a, k)) * prime;
                hb = (hb ^ bits(b, k)) * prime;
                hc = (hc ^ bits(c, k)) * prime;
                hd = (hd ^ bits(d, k)) * prime;
            }
            hashes[y] = ha, hashes[y + 1] = hb, hashes[y + 2] = hc, hashes[y + 3] = hd;
        }
        for (; y < rows; ++y) {
            const float* row = rowOf(y);
            for (int k = 0; k < length; ++k) hashes[y] = (hashes[y] ^ bits(row, k)) * prime;
        }
        return hashes;
    }

    /// Gives each column the class of the first column with its hash and its values, or a class of its own.
    template <class Same>
    void classify(const std::vector<std::uint64_t>& hashes, Same same) {
        class_.assign(std::size_t(width_), 0);
        firsts_.clear();
        std::unordered_map<std::uint64_t, int> byHash;
        for (int x = 0; x < width_; ++x) {
            const auto [found, fresh] = byHash.try_emplace(hashes[x], int(firsts_.size()));
            if (!fresh && same(x, firsts_[found->second])) {
                class_[x] = found->second;
                continue;
            }
            class_[x] = int(firsts_.size());
            firsts_.push_back(x);
        }
        classes_ = int(firsts_.size());
    }

    // A running sum down each column. The two outermost rows of the box count in part, so its size need not be whole.
    // The passes run over a strip of columns at a time, which stays in the cache from one pass to the next: a plane
    // of a tip of many lines is several MiB, which each pass would otherwise read from memory and write back. Each
    // column is summed on its own, so a strip gives what the whole rows would.
    void blurColumns(double box, int passes) {
        if (passes <= 0) return;
        // The passes go from one buffer to the other and back.
        if (source_.capacity() < values_.size())
            source_ = KeptSpace::whole().takeFloats(std::max(values_.size(), whole()));
        source_.resize(values_.size());
        const Strips strips{{values_.data(), source_.data()}, classes_, height_, box, passes};
        wideVectors() ? sumStripsWide(strips) : sumStrips(strips);
        if (passes % 2 == 1) std::swap(values_, source_);
    }

    // The rows become the columns; alike rows, those whose values by class are the same, become one class.
    void transpose() {
        const int oldClasses = classes_;
        const std::vector<int> oldClass = class_;
        const auto rowOf = [&](int y) { return &values_[std::size_t(y) * oldClasses]; };
        const std::vector<std::uint64_t> hashes = rowHashes(height_, oldClasses, rowOf);
        std::swap(width_, height_);
        classify(hashes, [&](int y, int first) {
            return std::memcmp(rowOf(y), rowOf(first), sizeof(float) * std::size_t(oldClasses)) == 0;
        });
        // Into the buffer that the passes read, which holds nothing that is needed any more.
        Floats& turned = source_;
        if (turned.capacity() == 0) turned = KeptSpace::whole().takeFloats(whole());
        turned.resize(std::size_t(height_) * std::size_t(classes_));
        // In blocks of rows, so that what a block reads of each old row stays in the cache. Four new rows of four
        // classes whose old columns are four classes in a row, as in the letters of a text, turn as one square.
        float* into = turned.data();
        const std::size_t classes = std::size_t(classes_);
        const auto one = [&](std::size_t k, int x) {
            into[std::size_t(x) * classes + k] = rowOf(firsts_[k])[oldClass[x]];
        };
        const bool squares = squareTurnsAllowed.load(std::memory_order_relaxed);
        for (int first = 0; first < height_; first += turnedRows) {
            const int last = std::min(height_, first + turnedRows);
            std::size_t k = 0;
            for (; squares && k + 4 <= classes; k += 4) {
                const std::array<const float*, 4> from{rowOf(firsts_[k]), rowOf(firsts_[k + 1]), rowOf(firsts_[k + 2]),
                                                       rowOf(firsts_[k + 3])};
                int x = first;
                for (; x + 4 <= last; x += 4) {
                    const int c = oldClass[x];
                    if (oldClass[x + 1] != c + 1 || oldClass[x + 2] != c + 2 || oldClass[x + 3] != c + 3) {
                        for (int i = 0; i < 4; ++i) {
                            for (std::size_t j = 0; j < 4; ++j) one(k + j, x + i);
                        }
                        continue;
                    }
                    __m128 a = _mm_loadu_ps(from[0] + c), b = _mm_loadu_ps(from[1] + c), d = _mm_loadu_ps(from[2] + c),
                           e = _mm_loadu_ps(from[3] + c);
                    _MM_TRANSPOSE4_PS(a, b, d, e);
                    float* at = into + std::size_t(x) * classes + k;
                    _mm_storeu_ps(at, a);
                    _mm_storeu_ps(at + classes, b);
                    _mm_storeu_ps(at + 2 * classes, d);
                    _mm_storeu_ps(at + 3 * classes, e);
                }
                for (; x < last; ++x) {
                    for (std::size_t j = 0; j < 4; ++j) one(k + j, x);
                }
            }
            for (; k < classes; ++k) {
                for (int x = first; x < last; ++x) one(k, x);
            }
        }
        std::swap(values_, turned);
    }

    /// The most values that the plane holds, whichever way it is turned.
    std::size_t whole() const { return std::size_t(width_) * std::size_t(height_); }

    static constexpr int turnedRows = 16;

    int width_, height_;
    int classes_ = 0;
    std::vector<int> class_;   // of each column
    std::vector<int> firsts_;  // the first column of each class
    Floats values_;            // a row after another, one value for each class
    Floats source_;            // what a pass of the blur reads
};

/// The last few blurs of small pictures, with the alpha that each was made of, for every thread that filters. A glow
/// or a shadow that pulses is applied to the same pixels in every frame with only its colour, strength or opacity
/// changing, so a blur made of the same alpha in the same way is used again. What they hold counts within the bound of
/// `KeptSpace`.
class KeptBlurs {
public:
    /// Never destroyed, as `KeptSpace`.
    static KeptBlurs& whole() {
        static auto* kept = new KeptBlurs;
        return *kept;
    }

    std::shared_ptr<const Plane> find(QSize size, const Blur& blur, const std::vector<u8>& alpha) {
        if (!keeping()) return nullptr;
        const std::scoped_lock locked(lock_);
        const auto same = std::ranges::find_if(made_, [&](const Made& one) {
            return one.size == size && one.width == blur.width && one.height == blur.height &&
                   one.passes == blur.passes && one.alpha == alpha;
        });
        if (same == made_.end()) return nullptr;
        std::rotate(made_.begin(), same, std::next(same));
        return made_.front().plane;
    }

    void keep(QSize size, const Blur& blur, std::vector<u8>&& alpha, std::shared_ptr<const Plane> plane) {
        if (!keeping()) return;
        std::optional<Made> dropped;  // gives its space back once the lock is let go
        const std::scoped_lock locked(lock_);
        if (made_.size() == most) {
            dropped = std::move(made_.back());
            made_.pop_back();
        }
        made_.insert(made_.begin(),
                     Made{size, blur.width, blur.height, blur.passes, std::move(alpha), std::move(plane)});
        std::size_t held = sizeof(Made) * made_.capacity();
        for (const Made& one : made_) held += one.alpha.capacity() + one.plane->held();
        KeptSpace::whole().blursHold(held);
    }

private:
    static constexpr std::size_t most = 4;

    struct Made {
        QSize size;
        double width, height;
        int passes;
        std::vector<u8> alpha;
        std::shared_ptr<const Plane> plane;
    };
    std::mutex lock_;
    std::vector<Made> made_;  // the last used first
};

/// The alpha of the pixels, blurred: a small picture's kept blur where there is one (`KeptBlurs`).
std::shared_ptr<const Plane> blurredAlpha(QImage& image, const Blur& blur) {
    constexpr s64 mostKeptPixels = 160 * 160;
    const std::span<const QRgb> pixels = pixelsOf(image);
    if (s64(pixels.size()) > mostKeptPixels)
        return std::make_shared<const Plane>(std::move(Plane(image, 24).blur(blur)));
    std::vector<u8> alpha(pixels.size());
    std::ranges::transform(pixels, alpha.begin(), [](QRgb pixel) { return u8(pixel >> 24); });
    KeptBlurs& kept = KeptBlurs::whole();
    if (auto same = kept.find(image.size(), blur, alpha)) return same;
    auto plane = std::make_shared<const Plane>(std::move(Plane(image, 24).blur(blur)));
    kept.keep(image.size(), blur, std::move(alpha), plane);
    return plane;
}

template <class Change>
void eachPixel(QImage& image, Change change) {
    QRgb* pixel = pixelsOf(image).data();
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) *pixel = change(*pixel, x, y);
    }
}

/// `pixel * kept + color * added`, the colour being opaque. Inlined into the loops over every pixel, which it is
/// most of.
[[gnu::always_inline]] inline QRgb mix(QRgb pixel, float kept, Color color, float added) {
    const auto part = [&](int own, int other) { return channel(float(own) * kept + float(other) * added); };
    return qRgba(part(qRed(pixel), qRed(color)), part(qGreen(pixel), qGreen(color)), part(qBlue(pixel), qBlue(color)),
                 part(qAlpha(pixel), 255));
}

[[gnu::always_inline]] inline float alphaOf(QRgb pixel) { return float(qAlpha(pixel)) / 255; }
// Where nothing is added, as far from a shape or within it, the pixel stays as it is without the arithmetic.
[[gnu::always_inline]] inline QRgb behind(QRgb pixel, Color color, float alpha) {
    return alpha <= 0 || qAlpha(pixel) == 255 ? pixel : mix(pixel, 1, color, alpha * (1 - alphaOf(pixel)));
}
[[gnu::always_inline]] inline QRgb inside(QRgb pixel, Color color, float alpha) {
    return alpha <= 0 ? pixel : mix(pixel, 1 - alpha, color, alpha * alphaOf(pixel));
}

/// What `behind` gives four pixels at once, for spreads `near` and a strength, with the same arithmetic in the same
/// order: a glow laid around a tip of many lines is most of its cost.
[[gnu::always_inline]] inline void layBehind(QRgb* pixels, __m128 near, Color color, double strength, float opacity) {
    const __m128d bound = _mm_set1_pd(1), times = _mm_set1_pd(strength);
    // The bound comes first, so that a value that is not a number stays one and is then not above zero.
    const __m128d low = _mm_min_pd(bound, _mm_mul_pd(_mm_cvtps_pd(near), times));
    const __m128d high = _mm_min_pd(bound, _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(near, near)), times));
    __m128 alpha = _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high));
    alpha = _mm_and_ps(alpha, _mm_cmpgt_ps(alpha, _mm_setzero_ps()));  // `unit`
    alpha = _mm_mul_ps(alpha, _mm_set1_ps(opacity));
    const __m128i given = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i mask = _mm_set1_epi32(0xFF);
    const __m128i ownAlpha = _mm_srli_epi32(given, 24);
    const __m128 added =
        _mm_mul_ps(alpha, _mm_sub_ps(_mm_set1_ps(1), _mm_div_ps(_mm_cvtepi32_ps(ownAlpha), _mm_set1_ps(255))));
    const auto part = [&](int shift, float other) {
        const __m128 own = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(given, shift), mask));
        const __m128 value = _mm_add_ps(own, _mm_mul_ps(_mm_set1_ps(other), added));
        const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(value, _mm_set1_ps(255)), _mm_set1_ps(0.5f)));
        return _mm_slli_epi32(_mm_and_si128(rounded, _mm_castps_si128(_mm_cmpge_ps(value, _mm_set1_ps(0.5f)))), shift);
    };
    const __m128i mixed = _mm_or_si128(_mm_or_si128(part(24, 255), part(16, float(qRed(color)))),
                                       _mm_or_si128(part(8, float(qGreen(color))), part(0, float(qBlue(color)))));
    const __m128i kept =
        _mm_or_si128(_mm_castps_si128(_mm_cmple_ps(alpha, _mm_setzero_ps())), _mm_cmpeq_epi32(ownAlpha, mask));
    const __m128i laid = _mm_or_si128(_mm_and_si128(kept, given), _mm_andnot_si128(kept, mixed));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), laid);
}

/// One channel of eight pixels with `other` added as much as `added` says, rounded as `channel` rounds, in its place.
[[gnu::target("avx2")]] inline __m256i channelEight(__m256i given, __m256 added, int shift, float other) {
    const __m256 own = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(given, shift), _mm256_set1_epi32(0xFF)));
    const __m256 value = _mm256_add_ps(own, _mm256_mul_ps(_mm256_set1_ps(other), added));
    const __m256i rounded =
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_min_ps(value, _mm256_set1_ps(255)), _mm256_set1_ps(0.5f)));
    const __m256 half = _mm256_cmp_ps(value, _mm256_set1_ps(0.5f), _CMP_GE_OS);
    return _mm256_slli_epi32(_mm256_and_si256(rounded, _mm256_castps_si256(half)), shift);
}

/// What `layBehind` gives eight pixels at once, where the processor has eight reals to a vector; the same arithmetic
/// in the same order, each comparison and bound as the narrower one makes it.
[[gnu::target("avx2")]] inline void layBehindEight(QRgb* pixels, __m256 near, Color color, double strength,
                                                   float opacity) {
    const __m256d bound = _mm256_set1_pd(1), times = _mm256_set1_pd(strength);
    const __m256d low = _mm256_min_pd(bound, _mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(near)), times));
    const __m256d high = _mm256_min_pd(bound, _mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(near, 1)), times));
    __m256 alpha = _mm256_set_m128(_mm256_cvtpd_ps(high), _mm256_cvtpd_ps(low));
    alpha = _mm256_and_ps(alpha, _mm256_cmp_ps(alpha, _mm256_setzero_ps(), _CMP_GT_OS));  // `unit`
    alpha = _mm256_mul_ps(alpha, _mm256_set1_ps(opacity));
    const __m256i given = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256i ownAlpha = _mm256_srli_epi32(given, 24);
    const __m256 added = _mm256_mul_ps(
        alpha, _mm256_sub_ps(_mm256_set1_ps(1), _mm256_div_ps(_mm256_cvtepi32_ps(ownAlpha), _mm256_set1_ps(255))));
    const __m256i mixed = _mm256_or_si256(
        _mm256_or_si256(channelEight(given, added, 24, 255), channelEight(given, added, 16, float(qRed(color)))),
        _mm256_or_si256(channelEight(given, added, 8, float(qGreen(color))),
                        channelEight(given, added, 0, float(qBlue(color)))));
    const __m256i kept = _mm256_or_si256(_mm256_castps_si256(_mm256_cmp_ps(alpha, _mm256_setzero_ps(), _CMP_LE_OS)),
                                         _mm256_cmpeq_epi32(ownAlpha, mask));
    const __m256i laid = _mm256_or_si256(_mm256_and_si256(kept, given), _mm256_andnot_si256(kept, mixed));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), laid);
}

/// Lays a colour behind the pixels of a row from `x` on, eight at a time, as far as eight reach; gives the first
/// pixel left.
[[gnu::target("avx2")]] int layBehindRow(QRgb* row, int x, int width, const float* values, const int* classes,
                                         Color color, double strength, float opacity) {
    for (; x + 8 <= width; x += 8) {
        QRgb* pixel = row + x;
        const __m256i given = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixel));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(given, 24), _mm256_set1_epi32(0xFF))) == -1)
            continue;
        const __m256 near = _mm256_set_ps(values[classes[x + 7]], values[classes[x + 6]], values[classes[x + 5]],
                                          values[classes[x + 4]], values[classes[x + 3]], values[classes[x + 2]],
                                          values[classes[x + 1]], values[classes[x]]);
        layBehindEight(pixel, near, color, strength, opacity);
    }
    return x;
}

/// Lays `color` behind or inside each pixel as far as the spread, taken `offset` away, reaches it.
template <bool inner>
void spreadColor(QImage& image, const Plane& spread, QPoint offset, Color color, double strength, double alpha) {
    const float opacity = unit(alpha);
    const auto lay = [&](QRgb pixel, float spreadHere) {
        const float near = inner ? 1 - spreadHere : spreadHere;
        return (inner ? inside : behind)(pixel, color, unit(near * strength) * opacity);
    };
    if (!offset.isNull()) {
        return eachPixel(
            image, [&](QRgb pixel, int x, int y) { return lay(pixel, spread.at(x - offset.x(), y - offset.y())); });
    }
    // Without an offset every pixel has its value in the plane, found by its row and its column's class.
    const int width = image.width(), height = image.height();
    const int* classes = spread.classes();
    QRgb* pixel = pixelsOf(image).data();
    for (int y = 0; y < height; ++y) {
        const float* values = spread.valuesOf(y);
        int x = 0;
        if constexpr (!inner) {
            if (wideVectors()) {
                x = layBehindRow(pixel, 0, width, values, classes, color, strength, opacity);
                pixel += x;
            }
            for (; x + 4 <= width; x += 4, pixel += 4) {
                // Nothing shows behind four opaque pixels, as within the letters and the dark edge that a first glow
                // laid around them, which a second glow then finds.
                const __m128i given = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(given, 24), _mm_set1_epi32(0xFF))) == 0xFFFF)
                    continue;
                const __m128 near = _mm_set_ps(values[classes[x + 3]], values[classes[x + 2]], values[classes[x + 1]],
                                               values[classes[x]]);
                layBehind(pixel, near, color, strength, opacity);
            }
        }
        for (; x < width; ++x, ++pixel) *pixel = lay(*pixel, values[classes[x]]);
    }
}

void paint(QImage& image, const GlowFilter& glow, double scale) {
    const std::shared_ptr<const Plane> spread = blurredAlpha(image, Blur(glow, scale));
    if (glow.inner) return spreadColor<true>(image, *spread, {}, glow.color, glow.strength, glow.alpha);
    spreadColor<false>(image, *spread, {}, glow.color, glow.strength, glow.alpha);
}

void paint(QImage& image, const DropShadowFilter& shadow, double scale) {
    const std::shared_ptr<const Plane> spread = blurredAlpha(image, Blur(shadow, scale));
    spreadColor<false>(image, *spread, offsetOf(shadow, scale), shadow.color, shadow.strength, shadow.alpha);
}

/// For each channel, the first one whose values are all the same as its own, read in the rows that `changingRows` gave.
std::array<int, 4> alikeChannels(const QImage& image, const std::vector<int>& rows) {
    const auto pair = [](int later, int earlier) { return later * (later - 1) / 2 + earlier; };
    const std::size_t width = std::size_t(image.width());
    unsigned differ = 0;  // a bit for each pair of channels
    for (const int y : rows) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constBits()) + std::size_t(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            const unsigned c0 = pixel & 0xFF, c1 = pixel >> 8 & 0xFF, c2 = pixel >> 16 & 0xFF, c3 = pixel >> 24;
            differ |= unsigned(c1 != c0) | unsigned(c2 != c0) << 1 | unsigned(c2 != c1) << 2 | unsigned(c3 != c0) << 3 |
                      unsigned(c3 != c1) << 4 | unsigned(c3 != c2) << 5;
        }
    }
    std::array<int, 4> first{0, 1, 2, 3};
    for (int later = 1; later < 4; ++later) {
        for (int earlier = 0; earlier < later && first[later] == later; ++earlier) {
            if (first[earlier] == earlier && !(differ >> pair(later, earlier) & 1)) first[later] = earlier;
        }
    }
    return first;
}

void paint(QImage& image, const BlurFilter& filter, double scale) {
    // A white or grey shape has alike channels, which blur alike: each is blurred once.
    const std::vector<int> changing = changingRows(image);
    const std::array<int, 4> source = alikeChannels(image, changing);
    std::array<std::optional<Plane>, 4> planes;
    for (int c = 0; c < 4; ++c) {
        if (source[c] == c) planes[c].emplace(image, 8 * c, changing).blur(Blur(filter, scale));
    }
    const bool onePlane = source == std::array<int, 4>{0, 0, 0, 0};  // it gives all four channels
    const std::size_t width = std::size_t(image.width());
    std::array<std::vector<QRgb>, 4> rows, above;
    QRgb* pixel = pixelsOf(image).data();
    for (int y = 0; y < image.height(); ++y, pixel += width) {
        for (int c = 0; c < 4; ++c) {
            if (source[c] == c) planes[c]->rowChannels(y, rows[c]);
        }
        // A row whose values are those of the row above is a copy of it.
        if (y > 0 && rows == above) {
            std::memcpy(pixel, pixel - width, sizeof(QRgb) * width);
            continue;
        }
        std::swap(rows, above);
        if (onePlane) {
            const std::vector<QRgb>& values = above[0];
            for (std::size_t x = 0; x < width; ++x) pixel[x] = values[planes[0]->classOf(int(x))] * 0x01010101;
            continue;
        }
        for (std::size_t x = 0; x < width; ++x) {
            QRgb blurred = 0;
            for (int c = 0; c < 4; ++c) blurred |= above[source[c]][planes[source[c]]->classOf(int(x))] << 8 * c;
            pixel[x] = blurred;
        }
    }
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
    const std::shared_ptr<const Plane> spread = blurredAlpha(image, Blur(bevel, scale));
    const QPoint offset = offsetOf(bevel, scale);
    eachPixel(image, [&](QRgb pixel, int x, int y) {
        const float slope = spread->at(x + offset.x(), y + offset.y()) - spread->at(x - offset.x(), y - offset.y());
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

/// The rectangle around the pixels that are not 0.
QRect inkOf(const QImage& image) {
    const int width = image.width();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && row[first] == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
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

void setWideVectors(bool allowed) { wideAllowed = allowed; }
void setSquareTurns(bool allowed) { squareTurnsAllowed = allowed; }
void setKeeping(bool allowed) { keepingAllowed = allowed; }
std::size_t keptSpace() { return KeptSpace::whole().held(); }

int reach(const Filters& filters, double scale) {
    int total = 0;
    for (const Filter& filter : filters)
        total += std::visit([&](const auto& one) { return reachOf(one, scale); }, filter);
    return std::min(total, farthestReach);
}

void apply(QImage& pixels, const Filter& filter, double scale) {
    std::visit([&](const auto& one) { paint(pixels, one, scale); }, filter);
}

void apply(QImage& pixels, const Filters& filters, double scale) {
    if (filters.empty()) return;
    // A clear pixel beyond the filters' reach of every other stays clear: no filter adds anything there. The part is
    // twice as wide around them: a blur of several passes leaves traces of rounding beyond its reach, where all is
    // clear, which the next pass carries back as far as a pass reaches, so that they come out the same.
    s64 total = 0;
    for (const Filter& filter : filters)
        total += std::visit([&](const auto& one) { return reachOf(one, scale); }, filter);
    const QRect ink = inkOf(pixels);
    if (ink.isEmpty()) return;
    const int by = int(std::min<s64>(2 * total, std::max(pixels.width(), pixels.height())));
    const QRect part = ink.adjusted(-by, -by, by, by) & pixels.rect();
    if (part == pixels.rect()) {
        for (const Filter& filter : filters) apply(pixels, filter, scale);
        return;
    }
    // A part as wide as the pixels is a run of whole rows of them, filtered where it lies.
    if (part.width() == pixels.width() && pixels.bytesPerLine() == qsizetype(sizeof(QRgb)) * pixels.width()) {
        QImage rows(pixels.scanLine(part.top()), part.width(), part.height(), pixels.bytesPerLine(), pixels.format());
        for (const Filter& filter : filters) apply(rows, filter, scale);
        return;
    }
    // Else the part is copied out and back, into the space of the last large part when it holds it.
    const std::size_t rowPixels = std::size_t(part.width()), count = rowPixels * std::size_t(part.height());
    constexpr std::size_t fewest = 64 * 1024, mostKept = 1280 * 1024;  // pixels
    Pixels space;
    QImage cut;
    if (count >= fewest && count <= mostKept) {
        space = KeptSpace::whole().takePart();
        space.resize(count);
        for (int y = 0; y < part.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(part.top() + y)) + part.left();
            std::copy_n(row, rowPixels, &space[std::size_t(y) * rowPixels]);
        }
        cut = QImage(reinterpret_cast<uchar*>(space.data()), part.width(), part.height(),
                     qsizetype(sizeof(QRgb) * rowPixels), pixels.format());
    } else {
        cut = pixels.copy(part);
    }
    for (const Filter& filter : filters) apply(cut, filter, scale);
    const std::size_t rowBytes = sizeof(QRgb) * rowPixels;
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(pixels.scanLine(part.top() + y) + sizeof(QRgb) * std::size_t(part.left()), cut.constScanLine(y),
                    rowBytes);
    if (space.capacity() > 0) KeptSpace::whole().give(std::move(space));
}

void apply(QImage& pixels, const ColorTransform& t) {
    const ColorMatrixFilter asMatrix{{t.red, 0,       0,      0,       t.redOffset,    //
                                      0,     t.green, 0,      0,       t.greenOffset,  //
                                      0,     0,       t.blue, 0,       t.blueOffset,   //
                                      0,     0,       0,      t.alpha, t.alphaOffset}};
    paint(pixels, asMatrix, 1);
}

}  // namespace FilterPainter
