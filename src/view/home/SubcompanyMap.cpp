#include "view/home/SubcompanyMap.h"

#include <algorithm>

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "platform/Tween.h"
#include "platform/display/PictureDecoder.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "view/home/CityTraffic.h"
#include "view/home/CompanyItem.h"
#include "view/home/TakeGoldEffect.h"

namespace {

constexpr const char *cityId = "map", *colorsId = "zhuangshi", *transparencyId = "zhuangshi_alpha";
constexpr Point upgradeEffectOffset{110, 140};
constexpr double glideTime = 0.1;
constexpr double phoneTop = 160, phoneSlack = 84;  // below the HUD's status bar, and how far under it a drag may go
constexpr double phonePictureHeight = 1559, tabletDragHeight = 960;

/// The four heavy vehicles, after so many rounds of the three small cars.
std::vector<CarEffect::VehiclePair> vehicles(int smallCarRounds) {
    std::vector<CarEffect::VehiclePair> list;
    // Three rounds give 3 × 3 + 4 = 13 pairs; no rounds leave the four heavy ones.
    for (int round = 0; round < smallCarRounds; ++round)
        list.insert(list.end(), {{"car101", "car102"}, {"car201", "car202"}, {"smart01", "smart02"}});
    list.insert(list.end(),
                {{"bus01", "bus02"}, {"huoche01", "huoche02"}, {"kache01", "kache02"}, {"laji01", "laji02"}});
    return list;
}

// `Look` holds its anchors by reference, so the copy in each map still reads the table in
// `CityPlan`.
const SubcompanyMapBase::Look subcompanyMapLook{.anchors = CityPlan::phoneAnchors,
                                                .pictureHeight = phonePictureHeight,
                                                .upgradeFrameTime = 70,
                                                .stopsAtFailedPicture = true,
                                                .vehicles = vehicles(0)};
const SubcompanyMapBase::Look webSubcompanyMapLook{.anchors = CityPlan::tabletAnchors,
                                                   .pictureHeight = CityPlan::height,
                                                   .upgradeFrameTime = 80,
                                                   .stopsAtFailedPicture = false,
                                                   .vehicles = vehicles(3)};

}  // namespace

void SubcompanyMapBase::build() {
    // A drag moves the city's pixels under the traffic and the effects.
    setStill(true);
    city_ = add(make<Bitmap>());
    // Shown until the real city picture arrives, and kept if that one fails.
    showCity(EmbedResource::getEmbedResource("icon"));
    traffic_ = add(make<CityTraffic>(look_.vehicles));
    traffic_->setMoving(true);
    decoration_ = add(make<Bitmap>());
    for (int position = 0; position < std::ssize(look_.anchors); ++position) byDepth_.push_back(position);
    // A site further down the picture must cover those behind it, so rows run from small y to
    // large. Anchors with y 300, 100, 200 give `byDepth_` = 1, 2, 0. The stable sort keeps sites
    // of equal y in position order. This has to be done before a row is placed, since `placeSite`
    // reads it.
    std::ranges::stable_sort(byDepth_, {}, [this](int position) { return look_.anchors[std::size_t(position)].y; });
    sites_ = add(RowList<SubCompanyItem>::create({.paced = true}, {.make = {this, &SubcompanyMapBase::makeSite},
                                                                   .fill = {this, &SubcompanyMapBase::placeSite},
                                                                   .filled = {this, &SubcompanyMapBase::sitesBuilt}}));
    building_ = make<CompanyItem>();
    building_->setPosition(CityPlan::companyAnchor);
    // Comes last because the callbacks write to `city_` and `decoration_`.
    loadPictures();
}

void SubcompanyMapBase::loadPictures() {
    std::vector<MiniQueueLoader::Item> items;
    // The colours are queued before their transparency, because `pictureArrived` can combine the
    // two only if the colours are already held.
    for (const char* id : {cityId, colorsId, transparencyId})
        items.push_back({.id = id, .url = PathProxy::getSubcompanyMapPath(id)});
    loader_->startQueue(
        std::move(items),
        {.onItemComplete = {this, &SubcompanyMapBase::pictureArrived},
         .onItemFailed = {this, [this](const auto& item, const std::string&) { pictureFailed(item); }}});
}

void SubcompanyMapBase::showCity(Image* picture) {
    city_->setImage(picture);
    city_->setSize(CityPlan::width, look_.pictureHeight);
}

void SubcompanyMapBase::pictureArrived(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content) {
    if (item.id == cityId) {
        showCity(content.picture);
        city_->holdOnlyThePaintedSize();
        EmbedResource::disposeResource("icon");
    } else if (item.id == colorsId) {
        decorationColors_ = content.picture;
    } else if (const auto colors = std::exchange(decorationColors_, nullptr)) {
        // Two large pictures combined pixel by pixel: the decoder's threads do it, not a frame.
        PictureDecoder::mask(*colors, *content.picture, {this, &SubcompanyMapBase::showDecoration});
    }
}

void SubcompanyMapBase::showDecoration(Image* overlay) {
    if (!overlay) return;
    decoration_->setImage(overlay);
    decoration_->holdOnlyThePaintedSize();
}

void SubcompanyMapBase::pictureFailed(const MiniQueueLoader::Item& item) {
    logDebug(tr(10246) + item.url + tr(10247));  // Loading: ... Error
    if (look_.stopsAtFailedPicture) loader_->startQueue({}, {});
}

void SubcompanyMapBase::startUnitMove() { traffic_->start(); }
void SubcompanyMapBase::clear() { traffic_->stop(); }

void SubcompanyMapBase::updateData() {
    updateSubCompanyList();
    updateCompanyData();
}

void SubcompanyMapBase::updateSubCompanyList() {
    // Only the first call sets the count, which starts the building. A call while sites are still
    // being built fills those that exist; `sitesBuilt` fills the rest.
    if (std::exchange(sitesStarted_, true)) return fillSites();
    sites_->setCount(int(byDepth_.size()));
}

void SubcompanyMapBase::placeSite(SubCompanyItem& site, int row) {
    site.setPosition(look_.anchors[std::size_t(byDepth_[std::size_t(row)])]);
    if (CompanyModelLocator::getInstance()->vipFuncControlDic.YiJianShengJi) site.showUpGradeAtOnce();
}

void SubcompanyMapBase::sitesBuilt() {
    fillSites();
    // The web map gets its building here for the first time; the phone map has had it since
    // `build`. Adding it after the sites puts it above them.
    addChild(building_);
}

void SubcompanyMapBase::fillSites() {
    for (const auto& [id, branch] : CompanyModelLocator::getInstance()->getSubCompanyList())
        updateSubCompanyItem(branch);
}

SubCompanyItem* SubcompanyMapBase::site(int position) const {
    // `byDepth_` holds positions less 1, and the index of a match is the row. With `byDepth_` = 1,
    // 2, 0, position 1 looks for 0 and finds row 2. A position that is not found gives the row
    // after the last one, for which there is no site.
    const auto row = std::ranges::find(byDepth_, position - 1) - byDepth_.begin();
    return sites_ ? sites_->row(int(row)) : nullptr;
}

void SubcompanyMapBase::updateSubCompanyItem(const BranchModel* branch) {
    if (branch && site(branch->position)) site(branch->position)->setData(branch);
}

void SubcompanyMapBase::updateCompanyData() {
    if (const auto company = CompanyModelLocator::getInstance()->getCompanyModel()) building_->setData(*company);
}

void SubcompanyMapBase::playUpgradeEffect(std::optional<Long> branchId) {
    if (!upgradeEffect_) upgradeEffect_ = make<Effect>(this);
    // One effect serves every lot, so it is moved before each play. A lot at 400, 300 puts it at
    // 510, 440.
    const auto moveTo = [this](const Node* lot) {
        upgradeEffect_->setOffsetPostion(lot->x() + upgradeEffectOffset.x, lot->y() + upgradeEffectOffset.y);
    };
    if (!branchId) {
        moveTo(building_);
    } else if (const auto branch = CompanyModelLocator::getInstance()->getSubCompany(*branchId);
               branch && site(branch->position)) {
        moveTo(site(branch->position));
        // Raises the shown level along with the effect, without waiting for the branch's new
        // record.
        site(branch->position)->upLevel();
    }
    upgradeEffect_->setSource(CommonEffectPngResource::getEffect("companyUpgradeEffect"));
    upgradeEffect_->show(1, Effect::onTop, look_.upgradeFrameTime);
    SoundManager::playAudio(SoundConfig::SUBCOMPANY_UPGRADE);
}

void SubcompanyMapBase::showUpgradeAtOnce() {
    for (const auto& one : sites_->rows()) {
        // An empty lot gets the flag too, but no bubble until it has a branch.
        one->canUpgradeAtOnce = true;
        if (one->branchData) one->showUpGradeAtOnce();
    }
}

void SubcompanyMapBase::slowMove(int, Point start, Point current) {
    // Measured from where the drag began, not from the current position, which may still be
    // gliding towards an earlier target.
    const Point wanted = dragOrigin_ + (current - start);
    const double rightBorder = StageManager::stageWidth() - CityPlan::width * scaleX();
    // On a stage 1000 wide with a city 1500 wide, the right border is -500: a wanted x of -620
    // becomes -500, and 30 becomes 0. A city narrower than the stage stays at 0. `replace` lets a
    // new move take over from the glide still running.
    Tween::to(this, glideTime).position({std::min(std::max(wanted.x, rightBorder), 0.0), limitY(wanted.y)}).replace();
}

SubcompanyMap::SubcompanyMap() : SubcompanyMapBase(subcompanyMapLook) { ins = this; }

void SubcompanyMap::build() {
    const double scale = deviceLook().faceScale();
    setY(bottomBorder_ = phoneTop * scale);
    topBorder_ = y() - phoneSlack * scale;
    // Only these two scale the map to the screen's height.
    if (!deviceLook().paddedAboveAndBelow) topBorder_ -= CityPlan::height - (StageManager::stageHeight() - y());
    SubcompanyMapBase::build();
    // The base creates the building, so this must follow it. Added here, the building shows while
    // the sites are still being built.
    addChild(building());
}

Ref<TakeGoldEffect> SubcompanyMap::goldEffect() const { return building()->takeGoldEffect; }
Ref<SubCompanyItem> SubcompanyMap::firstUpgradableSubCompany() const { return firstSite(&SubCompanyItem::canUpLevel); }
Ref<SubCompanyItem> SubcompanyMap::firstNeedEmployeeSubCompany() const {
    return firstSite(&SubCompanyItem::needsEmployee);
}

Ref<SubCompanyItem> SubcompanyMap::firstSite(bool (SubCompanyItem::*test)() const) const {
    // Goes by position, not by depth, so the result doesn't depend on the drawing order. Sites not
    // yet built are passed over.
    for (int position = 1; position <= std::ssize(CityPlan::phoneAnchors); ++position) {
        if (SubCompanyItem* one = site(position); one && (one->*test)()) return one;
    }
    return nullptr;
}

WebSubcompanyMap::WebSubcompanyMap()
    : SubcompanyMapBase(webSubcompanyMapLook), topBorder_(StageManager::stageHeight() - tabletDragHeight) {}

// A stage 768 high has a top border of -192, so y stays between -192 and 0. On a stage higher than
// 960 the border is positive and wins, which fixes the map at that y.
double WebSubcompanyMap::limitY(double y) const { return std::max(std::min(y, 0.0), topBorder_); }
