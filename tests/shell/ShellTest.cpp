/*
 * Covers small parts of the shell, each test on its own: 64-bit numbers as text, the once-a-second
 * step, device scaling, a sliding panel and the lookup of objects by path. The expected values sit
 * on the edges of each rule, so a boundary that moves by one shows up here.
 */
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/Long.h"
#include "shell/ReflectUtil.h"
#include "shell/Tree.h"
#include "shell/touch/BaseSlip.h"
#include "support/MeasuredDevice.h"
#include "support/Rig.h"

namespace {

TEST(Long, TextsGoBothWaysAndDamagedLinksReadAsZero) {
    EXPECT_EQ(Long(0xFFFFFFFF, 0xFFFFFFFF).toString(), "18446744073709551615");
    // The last eight digits are the low half and whatever stands before them is the high half, so
    // zero still takes nine digits, and the "z" below spoils the high half alone.
    EXPECT_EQ(Long(0, 0xAB).toHex(), "0000000ab");
    EXPECT_EQ(Long::hexToLong("1F000000aB"), Long(0x1F, 0xAB));
    EXPECT_EQ(Long::hexToLong("z000000ab"), Long(0, 0xAB));
    EXPECT_EQ(Long::hexToLong(""), Long());
    // This is 2 to the 64th plus 1, which wraps round to 1.
    EXPECT_EQ(Long::fromString("18446744073709551617"), Long(0, 1));
    EXPECT_EQ(Long::fromString("0x1Ff"), Long(0, 511));
    EXPECT_THROW(Long::fromString("12a"), std::invalid_argument);
}

TEST(CDManager, FiresOnceAStepAndAFinishedItemCostsNoOtherItsTurn) {
    struct Item : Object, ICDItem {
        explicit Item(int steps) : left(steps) { CDManager::addItem(this); }
        void run() override {
            if (--left == 0) CDManager::removeItem(this);
        }
        int left;
    } brief(1), lasting(9);
    // The constructor has already added this item, and adding it again must not give it a second
    // turn.
    CDManager::addItem(&lasting);
    // A step needs 1000 since the last one that fired: 1040 fires, 2039 is 999 later and does not,
    // and 60000 fires once however much time went by. So lasting goes from 9 to 7.
    for (int now : {999, 1040, 2039, 60000}) CDManager::run(now);
    EXPECT_EQ(brief.left, 0);
    EXPECT_EQ(lasting.left, 7);
}

TEST(GameConfig, OnlyAndroidScalesPiecesAndNotThoseThatScaleThemselves) {
    struct Picture : Sprite, ISelfScaling {};
    auto container = make<Sprite>(), piece = container->add(make<Sprite>(), {10, 20});
    const auto picture = container->add(make<Picture>());
    MeasuredDevice::measure(1.5, 1.5);
    // Both platforms treat the same container, so a scaling on the iphone too would carry the
    // piece on to 22.5, 45.
    for (const char* platform : {"iphone", "android"}) {
        GameConfig::platform = platform;
        GameConfig::resetContainer(container);
    }
    EXPECT_EQ(piece->position(), (Point{15, 30}));
    EXPECT_DOUBLE_EQ(piece->scaleX(), 1.51);
    EXPECT_EQ(picture->scaleX(), 1);
}

TEST(BaseSlip, SettlesOnItsSideUnlessFlicked) {
    // At exactly 370 the panel belongs to neither side and stays, one less returns it to 0 and one
    // more sends it to 700. A flick outweighs the place, so 600 still goes back.
    const std::tuple<double, Flick, double> cases[] = {
        {369, Flick::None, 0}, {370, Flick::None, 370}, {371, Flick::None, 700}, {600, Flick::Backward, 0}};
    for (const auto& [released, flick, settled] : cases) {
        const auto slip = make<BaseSlip>();
        slip->slipStart();
        slip->slowMove(0, {0, 100}, {50, 100 + released});
        Driver().wait(200ms);
        slip->slipEnd(Flick::None, flick);
        Driver().wait(1s);
        EXPECT_EQ(slip->position(), (Point{0, settled}));
    }
}

// The unlisted field holds the same object as the listed one, so only the table can make their
// paths differ, and the one row is also the list's first child.
struct Shop : Sprite {
    static inline Weak<Shop> ins;
    Ref<Sprite> list = add(make<Sprite>()), unlisted = list, missing;
    std::vector<Ref<Sprite>> rows{list->add(make<Sprite>())};
    bool dataGot = true;
};

TEST(ReflectUtil, APathReachesOnlyWhatTheTableLists) {
    using ReflectUtil::eval;
    // The anchor is given while it is still empty, so the table has to look at it anew on each
    // lookup.
    ReflectUtil::Addressable<Shop>("Shop")
        .anchor(Shop::ins)
        .member("list", &Shop::list)
        .member("rows", &Shop::rows)
        .member("missing", &Shop::missing)
        .member("dataGot", &Shop::dataGot);
    EXPECT_EQ(eval("Shop.ins.list"), PathValue());
    const auto shop = make<Shop>();
    Shop::ins = shop;
    const PathValue row = Ref<Object>(shop->rows[0]);
    EXPECT_EQ(eval("view.shop::Shop.ins.list[0]"), row);
    EXPECT_EQ(eval("rows.0", Ref<Object>(shop)), row);
    EXPECT_EQ(eval("Shop.ins.dataGot"), PathValue(true));
    for (const char* path : {"Shop.ins.unlisted", "Shop.ins.missing.x", "Shop.list", "Shop.ins.rows[-1]", ""})
        EXPECT_EQ(eval(path), PathValue()) << path;
    // An unknown class, a child past the end and a step into a plain value are errors, unlike the
    // paths above, which give an empty value.
    for (const char* path : {"Bank.ins", "a::", "Shop.ins.list[1]", "Shop.ins.dataGot.x"})
        EXPECT_THROW(eval(path), std::runtime_error) << path;
}

}  // namespace
