#include "support/SampleWire.h"

#include <limits>

namespace {

constexpr u32 largestTameNumber = 9;
constexpr std::size_t longTextSize = 300;
constexpr std::size_t shortestHugeList = 1500;

}  // namespace

// The standard distributions differ between libraries; a remainder gives the same values everywhere.
template <class T>
T SampleWire::oneOf(std::initializer_list<T> choices) {
    return choices.begin()[random_() % choices.size()];
}

template <class T>
T SampleWire::number() {
    using Limits = std::numeric_limits<T>;
    const T tame = T(1 + random_() % largestTameNumber);
    return wild_ ? oneOf<T>({0, 1, T(-1), tame, Limits::lowest(), Limits::max(), T(random_())}) : tame;
}

std::size_t SampleWire::count(std::size_t, Count) {
    if (hugeListLeft_ && random_() % 6 == 0) {
        hugeListLeft_ = false;
        return shortestHugeList + random_() % shortestHugeList;
    }
    return wild_ ? oneOf<std::size_t>({0, 1, 2, 7}) : oneOf<std::size_t>({2, 3});
}

void SampleWire::carry(s8& value) { value = number<s8>(); }
void SampleWire::carry(s16& value) { value = number<s16>(); }
void SampleWire::carry(u16& value) { value = number<u16>(); }
void SampleWire::carry(s32& value) { value = number<s32>(); }
void SampleWire::carry(Long& value) { value = Long(number<u64>()); }

void SampleWire::carry(f32& value) {
    using Limits = std::numeric_limits<f32>;
    value = number<f32>();
    if (wild_) value = oneOf({value, Limits::quiet_NaN(), Limits::infinity()});
}

void SampleWire::carry(std::string& value) {
    if (wild_) {
        value = oneOf<std::string>({"", " ", "-1", "99999999999999999999", "{0}{1}%s", "[{\"a\":", "a-b:c,d|e\n",
                                    "<font color='#F00'><b>&", "../../up", "file:///etc/hosts", "商会😀",
                                    std::string(longTextSize, 'W')});
    } else {
        value = oneOf<const char*>({"Amber", "Birch", "Cedar", "Delta", "Ember", "Flint"});
    }
}
