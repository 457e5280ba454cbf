#include "components/Pick.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/Tree.h"

namespace {

struct Look {
    int width;
};
constexpr Look androidLook{.width = 1}, iphoneLook{.width = 2}, ipadLook{.width = 3}, webLook{.width = 4};

template <class T>
concept PicksByTree = requires(const T& value) {
    pickByTree(value, value);
};
template <class T>
concept PicksTemporaries = requires {
    pickByTree(T{}, T{});
};

// A truth is no table: handed in, it does not compile, so that no picker answers which tree runs.
static_assert(PicksByTree<int> && PicksByTree<const char*> && PicksByTree<Look>);
static_assert(!PicksByTree<bool>);
// A temporary table would dangle behind the reference that the picker gives.
static_assert(!PicksTemporaries<Look> && !PicksTemporaries<std::string>);

TEST(Pick, EachPlatformTakesItsOwnTableAndTheTreesTheirs) {
    const struct {
        const char* platform;
        const Look *device, *tree, *tablet;
    } cases[] = {
        {"android", &androidLook, &androidLook, &webLook},
        {"iphone", &iphoneLook, &androidLook, &webLook},
        {"ipad", &ipadLook, &ipadLook, &ipadLook},
        {"web", &webLook, &ipadLook, &webLook},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.platform);
        GameConfig::platform = one.platform;
        EXPECT_EQ(&pickByDevice(androidLook, iphoneLook, ipadLook, webLook), one.device);
        EXPECT_EQ(&pickByTree(androidLook, ipadLook), one.tree);
        EXPECT_EQ(&pickByTablet(ipadLook, webLook), one.tablet);
        EXPECT_EQ(pickByDevice(1, 2, 3, 4), one.device->width);
    }
}

}  // namespace
