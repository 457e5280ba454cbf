/*
 * Draws the tablet's map in layers and keeps the buildings in step with the runner. Runner events
 * arrive through the overrides: a direct placement and the end of a walk refresh the buildings at
 * once, while a move refreshes them when the square headed for has changed. The prize cases are
 * separate from this and change when showCurrentGuanQiaPrize() is called.
 */
#include "view/dice/WebChuangGuanMap.h"

#include <algorithm>

#include "components/Pictures.h"
#include "platform/display/Bitmap.h"
#include "resource/figures/Runner.h"

namespace {

const ChuangGuanPoint::Look webSquareLook{
    .light1 = "webChuangGuanLight1", .light2 = "webChuangGuanLight2", .prizeAt = {45, 5}, .litAtOnce = true};

const DiceBoard::Look webBoardLook{
    .squares = {{{306, 150}, {381, 192}, {457, 234}, {532, 277}, {608, 319}, {532, 361}, {608, 403},
                 {532, 445}, {457, 486}, {381, 445}, {306, 487}, {232, 445}, {158, 403}, {84, 361},
                 {10, 319},  {84, 277},  {10, 234},  {84, 192},  {158, 150}, {232, 192}}},
    .stand = {70, 62},
    .square = &webSquareLook,
    .passAt = {380, 520},
    .casePrizeAtEnd = true};

const GuanQiaPrize::Look webCaseLook{.barGround = "webChuangGuanProgressBg",
                                     .barFill = "webChuangGuanProgressScroller",
                                     .bar = {63, 10},
                                     .barAt = {0, 40},
                                     .upright = false,
                                     .boxAt = {63, 4},
                                     .boxSide = 48};

/// A building stands over a square and turns half clear while the runner stands on that square or heads for it. Its
/// picture keeps clear of the other squares and of the controls.
struct Building {
    const char* picture;
    Point at;
    int covers;
};
// covers is compared with the runner's currentIndex. The five values differ, so at most one
// building is half clear at a time, although two entries share a picture.
constexpr std::array<Building, WebChuangGuanMap::buildings> buildingTable{
    {{.picture = "webChuangGuanBuilding1", .at = {695, 324}, .covers = 4},
     {.picture = "webChuangGuanBuilding2", .at = {-45, 204}, .covers = 16},
     {.picture = "webChuangGuanBuilding3", .at = {171, 189}, .covers = 19},
     {.picture = "webChuangGuanBuilding4", .at = {281, 494}, .covers = 11},
     {.picture = "webChuangGuanBuilding2", .at = {472, 332}, .covers = 5}}};
constexpr double seeThrough = 0.5;
constexpr Point titleAt{760, 8}, markerAt{12, 45};

}  // namespace

WebChuangGuanMap::WebChuangGuanMap(Point groundAt) : DiceBoard(webBoardLook), groundAt_(groundAt) {}

void WebChuangGuanMap::build() {
    addPicture(this, "webChuangGuanBg", groundAt_);
    addPicture(this, "webChuangGuanFuHaoLu", titleAt);
    layer_ = add(make<Sprite>());
    cases_ = layer_->add(RowList<GuanQiaPrize>::create(
        {.step = {113, 0}, .first = {57, 27}},
        {.make = {this, [] { return make<GuanQiaPrize>(webCaseLook); }},
         .fill = {this, [this](GuanQiaPrize& box, int i) { box.showDetailMsg(casesShown_[std::size_t(i)]); }}}));
    figures_ = make<Sprite>();
    figures_->setTouchable(false);
    // The order of adding decides what lies on top: prize cases, then what makeBoard() puts into
    // layer_, then buildings and marker. figures_ is filled here but added last, which keeps the
    // runner above the buildings.
    makeBoard(layer_, figures_);
    for (std::size_t i = 0; i < buildingTable.size(); ++i) {
        buildings_[i] = addPicture(layer_, buildingTable[i].picture, buildingTable[i].at);
        // A building overlaps squares, so it must not take the taps meant for them.
        buildings_[i]->setTouchable(false);
    }
    addPicture(layer_, "webChuangGuanPrizeQiDian", markerAt);
    addChild(figures_);
}

void WebChuangGuanMap::setRunnerPosition(int square) {
    // A square off the board goes to skipSquare() and leaves the buildings as they were.
    if (!onBoard(square)) return skipSquare(square);
    placeRunner(square);
    checkPass(false);
    updateBuildings();
}

void WebChuangGuanMap::showCurrentGuanQiaPrize(const std::vector<TreasureCase>& cases) {
    // Keeps the first mostCases entries, so nine cases give eight boxes. The fill callback indexes
    // this copy, so it must be replaced before the count is set.
    casesShown_.assign(cases.begin(), cases.begin() + std::min<std::ptrdiff_t>(std::ssize(cases), mostCases));
    cases_->setCount(int(casesShown_.size()));
}

void WebChuangGuanMap::walkStarting() {
    for (const auto& building : buildings_) building->setAlpha(1);
    // -1 differs from the index of a square, so the first move of the walk refreshes the
    // buildings.
    lastHeading_ = -1;
}

void WebChuangGuanMap::walkStopped() { updateBuildings(); }

void WebChuangGuanMap::runnerMoved(double, double) {
    checkPass(true);
    // exchange() stores the new heading and returns the old one. For headings 3, 4, 4, 5 the
    // buildings are refreshed at 3, at the first 4 and at 5, and not for each small movement.
    if (std::exchange(lastHeading_, runner()->currentIndex) != runner()->currentIndex) updateBuildings();
}

void WebChuangGuanMap::updateBuildings() {
    const int at = runner()->currentIndex;
    bool found = false;
    for (std::size_t i = 0; i < buildingTable.size(); ++i) {
        // With the runner at 16 the second building gets 0.5 and the others 1; at 3 all five get
        // 1. Were two entries to cover the same square, the first alone would turn half clear.
        const bool covers = !found && buildingTable[i].covers == at;
        found = found || covers;
        buildings_[i]->setAlpha(covers ? seeThrough : 1);
    }
}
