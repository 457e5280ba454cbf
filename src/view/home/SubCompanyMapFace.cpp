/*
 * Keeps the home city in step with the company data and shows it beneath the other parts of the
 * home face, with one variant for phones and one for the tablet and web. Company events reach the
 * map only while the face is shown and the map exists; otherwise they set `dirty_`, and the next
 * `afterShow` refills the city from the models. Collecting gold takes two steps: the tap's event
 * stores a start point, and the next change of gold sends the coin from there to the counter.
 */
#include "view/home/SubCompanyMapFace.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "model/CompanyModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IGameSceneUI.h"
#include "view/home/FlyUpEffect.h"
#include "view/home/SubcompanyMap.h"

namespace {

constexpr double firstMusicDelay = 6000;
constexpr double chatTop = 120;
constexpr Point phoneGoldCounter{380, 20};
constexpr double sparkleMapX = 1030, sparkleScreenX = 360;  // the phone opens with the one at the other
constexpr double tabletMapX = -500;
// From the bottom left corner. The iPad's stands clear of the chat box's tabs there; the web has no chat box, so its
// button takes the corner itself (its skin is 60 square, and comes after the face is built).
constexpr Point ipadBackButtonPlace{358, -146}, webBackButtonPlace{12, -12 - 60};
const Point& backButtonLook() { return pickByTablet(ipadBackButtonPlace, webBackButtonPlace); }

}  // namespace

void SubCompanyMapFaceBase::initFace() {
    mainUI_ = IGameSceneUI::create(this);
    if (const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo)
        BindingUtils::bindSetter<s32>({this, &SubCompanyMapFaceBase::changeMoney}, player->gold);
    subscribe();
}

// The payload of an event that comes while the face is hidden is dropped. A reaction used here
// must therefore be something `updateData` can rebuild from the models, or something that may be
// missed, such as an upgrade effect.
template <class... Payload, class Reaction>
void SubCompanyMapFaceBase::whileShown(BusEvent<Payload...> event, Reaction react) {
    NResponder::add(event, this, [this, react](const Payload&... payload) {
        if (isShow() && map_) return react(payload...);
        dirty_ = true;
    });
}

void SubCompanyMapFaceBase::subscribe() {
    using namespace ApplicationCMD;
    whileShown(COMPANY_INFO, [this] { map_->updateCompanyData(); });
    whileShown(SUBCOMPANY_INFO, [this](const BranchModel* branch) { map_->updateSubCompanyItem(branch); });
    whileShown(SUBCOMPANY_LIST_INFO, [this] { map_->updateSubCompanyList(); });
    whileShown(SUBCOMPANY_UPGRADE_SUCCESS, [this](Long branchId) { map_->playUpgradeEffect(branchId); });
    whileShown(COMPANY_UPGRADE_SUCCESS, [this] { map_->playUpgradeEffect({}); });
    // A flag other than `Tapped` clears the start, so a later change of gold launches no coin.
    whileShown(COMPANY_TAKE_GOLD_FLAG, [this](int flag, Point start) {
        coinStart_ = flag == TakeGoldFlag::Tapped ? std::optional(start) : std::nullopt;
    });
    whileShown(SHOW_UPGRADE_AT_ONCE, [this] { oneKeyUnlocked(); });
}

void SubCompanyMapFaceBase::afterShow() {
    BaseFace::afterShow();
    if (!map_) {
        map_ = makeMap();
        // Index 0 keeps the map behind whatever the face already holds.
        addChildAt(map_, 0);
        if (CompanyModelLocator::getInstance()->vipFuncControlDic.YiJianShengJi) map_->showUpgradeAtOnce();
    }
    map_->startUnitMove();
    // `dirty_` starts as true, so the first show fills the new map; a later show with no missed
    // events skips the refill.
    if (std::exchange(dirty_, false)) map_->updateData();
    takeChatBox();
    playMusic();
    if (mainUI_) mainUI_->checkPowerTip();
}

void SubCompanyMapFaceBase::clear() {
    dirty_ = true;
    if (map_) map_->clear();
}

void SubCompanyMapFaceBase::willDispose() {
    // The face manager holds the face until the next one is shown; its parts must fall silent now.
    if (map_) map_->clear();
    map_ = nullptr;
    mainUI_ = nullptr;
    coinStart_.reset();
}

void SubCompanyMapFaceBase::oneKeyUnlocked() { map_->showUpgradeAtOnce(); }

void SubCompanyMapFaceBase::takeChatBox() {
    const auto chat = ChatManager::getInstance()->chatPanel;
    // The panel moves from container to container. If it is already here, it is left as it stands.
    if (!chat || chat->container == this) return;
    chat->container = this;
    chat->show(0, chatTop * GameConfig::layoutScale());  // the tablet's box places itself
}

void SubCompanyMapFaceBase::playMusic() {
    SoundManager::setMusicId(SoundConfig::GAME_MAIN_SCENE_MUSIC);
    // `first_` is true for one call only: the first show waits `firstMusicDelay`, later ones play
    // at once.
    if (!std::exchange(first_, false)) return SoundManager::playMusic();
    Clock::setTimeout(firstMusicDelay, {this, &SoundManager::playMusic});
}

void SubCompanyMapFaceBase::changeMoney(int gold) {
    // `gold_` is replaced before either test, so it follows the gold even with no tap pending.
    // With a start stored, 500 to 500 keeps the start; 500 to 620 flies a coin and uses the start
    // up, so 620 to 700 flies none.
    if (std::exchange(gold_, gold) == gold || !coinStart_) return;
    if (!flyUpEffect_) flyUpEffect_ = make<FlyUpEffect>(this);
    flyUpEffect_->fly(*std::exchange(coinStart_, std::nullopt), goldCounter());
    SoundManager::playAudio(SoundConfig::TAKE_GOLD);
}

Ref<SubcompanyMapBase> SubCompanyMapFace::makeMap() {
    const auto map = make<SubcompanyMap>();
    const double fit = (StageManager::stageHeight() - map->y()) / CityPlan::height;
    map->setScale(deviceLook().heightFilling(fit));
    // With a ratio of 1 and a scale of 0.5, x is 360 - 515 = -155, so the map's 1030 appears at
    // 515 - 155 = 360.
    map->setX(toInt(sparkleScreenX * deviceLook().narrowScreenRatio()) - toInt(sparkleMapX * map->scaleX()));
    return map;
}

Point SubCompanyMapFace::goldCounter() const { return phoneGoldCounter * GameConfig::layoutScale(); }

void WebSubCompanyMapFace::initFace() {
    SubCompanyMapFaceBase::initFace();
    // The places count y upwards from the bottom edge as negative numbers. On a stage 768 high,
    // the web's -72 becomes 696.
    showBackBtn({this, &WebSubCompanyMapFace::closePanel})
        ->setPosition(backButtonLook() + Point{0, StageManager::stageHeight()});
}

Ref<SubcompanyMapBase> WebSubCompanyMapFace::makeMap() {
    const auto map = make<WebSubcompanyMap>();
    map->setX(tabletMapX);
    return map;
}

void WebSubCompanyMapFace::oneKeyUnlocked() { SubCompanyMapFaceBase::oneKeyUnlocked(); }

void WebSubCompanyMapFace::closePanel() {
    Doors::home(Opening::Move::SlideBack);
    if (map_) map_->clear();
}
