/*
 * Builds the status part of the HUD from a `Look` and keeps it up to date with the player, the
 * company and the secretary. `addStatus` creates the parts and then binds them to the player's
 * record, at once or when the record arrives; `followPlayer` subscribes to the events that change
 * them later. The event handlers use these parts without checking most of them, so the parts must
 * exist before events come in. Handlers read the current state from the models where the event
 * doesn't carry it.
 */
#include "view/hud/GameSceneBase.h"

#include <algorithm>

#include "bridge/channel/GamePlatForm.h"
#include "components/ButtonWithPopNum.h"
#include "components/CompanyImage.h"
#include "components/SecretaryImageItem.h"
#include "components/VipButton.h"
#include "model/CompanyModelLocator.h"
#include "model/MallModel.h"
#include "model/PlayerDataLocator.h"
#include "model/QuestModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/SettingsCGMessage.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/loading/GameLoader.h"
#include "shell/GameConfig.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/LoginEvents.h"
#include "shell/events/RewardEvents.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsType.h"
#include "view/contracts/IMallPanel.h"
#include "view/hud/PopEffect.h"

namespace {

constexpr int shopTips = 1010, settingsTips = 1011;
constexpr int substituteSecretaryImage = 102;

// Ties a channel to its icon and to the event that a tap on the icon sends out. A page without
// `onTablet` appears only where the look asks for every channel's icon.
struct ChannelPage {
    std::string_view channel;
    const char* icon;
    BusEvent<> opens;
    bool onTablet;
};
constexpr ChannelPage channelPages[] = {
    {.channel = GamePlatForm::NINEONE,
     .icon = "icons/91jjq.png",
     .opens = ApplicationCMD::ENTER_NINEONE_JIJIN,
     .onTablet = true},
    {.channel = GamePlatForm::PPZHUSHOU,
     .icon = "icons/ppcenter.png",
     .opens = ApplicationCMD::ENTER_PP_USER_CENTER,
     .onTablet = true},
    {.channel = GamePlatForm::DOWNJOY,
     .icon = "icons/dangle.png",
     .opens = ApplicationCMD::ENTER_PP_USER_CENTER,
     .onTablet = false},
    {.channel = GamePlatForm::UC,
     .icon = "icons/uccenter.png",
     .opens = ApplicationCMD::ENTER_PP_USER_CENTER,
     .onTablet = false},
};

// Call this only once the player's record has arrived; it does not check for null.
const HumanInfoData& human() { return *PlayerDataLocator::getInstance()->humanInfo; }
void openShop() { Doors::open(PanelType::PANEL_SHOP_INFO); }
void openRankings() { Doors::open(PanelType::PANEL_RANK); }

/// On the packs while the server counts some (and VIP shows, where the packs wait for it), else on the VIP page.
void openMall(bool packsWaitForVip) {
    // With two packs counted, a look that waits for VIP and `showVip` at 0, this opens the VIP
    // page; the same two packs open their own tab once `showVip` is set.
    const bool packs = MallModel::getInstance()->packCount > 0 && (!packsWaitForVip || GameConfig::showVip != 0);
    MallDoor::open(packs ? MallDoor::Way::PacksTab : MallDoor::Way::VipTab);
}

void showAmount(MoneyItem* item, int amount) {
    // Compared before `setAmount`, while `detailMoney` still holds the earlier amount. Going from
    // 500 to 620 shakes the field; 620 to 600 only changes the number.
    const bool rose = amount > item->detailMoney;
    item->setAmount(amount);
    if (rose) item->shockMoneyField();
}

void refillRechargeEvents() {
    PanelManager* panels = PanelManager::getInstance();
    if (panels->currentShowPanelType() != PanelType::PANEL_RECHARGE_ACTIVITY) return;
    // The panel must be both the current type and on show, otherwise no list is requested from the
    // server.
    if (panels->shows(PanelType::PANEL_RECHARGE_ACTIVITY)) AllactivityCGMessage::CG_ALL_ACTIVITY_LIST();
}

}  // namespace

GameSceneBase::GameSceneBase(Sprite* container, const Look& look) : container_(container), look_(look) {}
GameSceneBase::~GameSceneBase() = default;

void GameSceneBase::addPart(Node* part, Point place) {
    // The place is in the layout's own units and `resetRect` adapts the part to the screen, so the
    // place has to be set first.
    part->setPosition(place);
    GameConfig::resetRect(part);
    container_->addChild(part);
}

void GameSceneBase::addPicture(const Piece& piece) {
    const auto holder = add(make<Sprite>(), piece.place);  // takes the touches that would reach the map
    ::addPicture(holder.get(), piece.skin);
}

Ref<ButtonWithTips> GameSceneBase::addButton(const Piece& piece, int index, int tipsId, void (*action)(),
                                             double hitFactor) {
    // The actions are plain functions that use no object, so their handler is bound to `forever`
    // and not to this HUD.
    const auto button = Button::create<ButtonWithTips>("", {forever, action},
                                                       {.skin = piece.skin, .index = index, .hitFactor = hitFactor});
    button->tipsId = tipsId;
    return add(button, piece.place);
}

void GameSceneBase::addStatus() {
    // Added first, so the strip and the buttons that follow are drawn over the figure.
    secretaryBodyImage = add(make<SecretaryImageItem>());
    secretaryBodyImage->setVisible(GameConfig::showVip != 0);
    addPicture(look_.strip);
    addIdentity();
    shopBtn = addButton(look_.shop, 2, shopTips, &openShop);
    addButton(look_.rank, 3, TipsType::SORT_TIPS, &openRankings)->setName("rank");
    addButton(look_.settings, 5, settingsTips, &SettingsCGMessage::CG_SETTINGS_OPEN_PANEL)->setName("settings");
    shopBtn->setName("shop");
    addCurrencies();
    // Comes after the name and the currency items exist, since the bindings write to them.
    followRecord();
    // Needs both the body picture and the head from `addIdentity`.
    showSecretary(SecretaryModelLocator::getInstance()->chiefSecreatryImageId);
}

void GameSceneBase::addIdentity() {
    // Goes straight into the container, because `addPart` would scale it a second time.
    head_ = container_->add(make<CompanyImage>(), look_.head * GameConfig::layoutScale());  // it scales itself
    head_->setScale(look_.headScale);
    const auto addText = [this](const Rect& box, Color color, Align align) {
        return add(TextUtils::createTextField("", {.size = look_.textSize,
                                                   .color = color,
                                                   .align = align,
                                                   .width = box.width,
                                                   .height = box.height,
                                                   .bold = true,
                                                   .outline = look_.outline}),
                   box.topLeft());
    };
    name_ = addText(look_.name, 0xFFFFFF, Align::Left);
    level_ = addText(look_.level, look_.levelColor, Align::Center);
    // Without a company the level stays blank until `COMPANY_INFO_CHANGE` brings one.
    if (const auto company = CompanyModelLocator::getInstance()->getCompanyModel()) showLevel(company->level);

    vipButton = add(Button::create<VipButton>("", {this, [this] { openMall(look_.packsWaitForVip); }},
                                              {.skin = look_.vip.skin, .size = look_.textSize - 2, .color = 0xFFFFFF}),
                    look_.vip.place);
    vipButton->setName("vip");
    if (look_.packBadge) {
        packBadge = vipButton->add(make<ButtonWithPopNum>());
        packBadge->resetPosition(int(look_.packBadge->x), int(look_.packBadge->y));
        // Shows the count already known; later counts come through `CAN_GET_PRIZE_NUM_POP`.
        showPackCount(MallModel::getInstance()->packCount);
    }
    // A skin 88 wide moves the label 22 to the right.
    vipButton->labelOffset.x = vipButton->skin()->width() / 4;  // beside the crown
    vipButton->setVisible(GameConfig::showVip != 0);
    showVipLevel();
}

void GameSceneBase::addCurrencies() {
    powerItem_ = add(make<MoneyItem>(MoneyKind::Stamina, look_.amounts), look_.power);
    addPowerButton_ = addButton(look_.addPower, 1, TipsType::BUY_POWER_TIPS, &HumanCGMessage::CG_BUY_POWER_TIME,
                                look_.addPowerHitFactor);
    addPowerButton_->setName("addPower");
    moneyItem = add(make<MoneyItem>(MoneyKind::HudGold, look_.amounts), look_.gold);
    diamondItem = add(make<MoneyItem>(MoneyKind::Diamond, look_.amounts), look_.diamonds);
}

void GameSceneBase::followRecord() {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    // Without a record there is nothing to bind to, so the method connects itself to the arrival
    // and runs again from the top.
    if (!player->humanInfo) return player->humanInfoArrived.connect(this, &GameSceneBase::followRecord);
    BindingUtils::bindSetter({this, &GameSceneBase::showName}, human().name);
    const auto showPower = [this](int power) {
        // A power of 150 reads "150/200". The text is set directly, so `detailMoney` has to be
        // stored by hand to keep the number itself.
        powerItem_->setText(std::to_string(power) + "/200");
        powerItem_->detailMoney = power;
        checkPowerTip();
    };
    BindingUtils::bindSetter({this, showPower}, human().power);
    BindingUtils::bindSetter({this, [this](int gold) { showAmount(moneyItem, gold); }}, human().gold);
    BindingUtils::bindSetter({this, [this](int diamonds) { showAmount(diamondItem, diamonds); }}, human().allBond);
}

void GameSceneBase::followPlayer() {
    using namespace ApplicationCMD;
    // Events sent before the subscription are lost, so the first state is read from the model.
    questFinishPop(QuestModelLocator::getInstance()->hasFinishQuest() ? 1 : 0);
    NResponder::add(CURRENT_QUEST_FINISH_NUM_CHANGE, this, &GameSceneBase::questFinishPop);
    NResponder::add(FUCK_GAME_CHANGE_ROLE, this, &GameSceneBase::showName);
    NResponder::add(VIP_PANEL_INFO, this, &GameSceneBase::showVipLevel);
    NResponder::add(CAN_GET_PRIZE_NUM_POP, this, &GameSceneBase::showPackCount);
    NResponder::add(MAIN_UI_SECRETARY_BODY_CHANGE, this, [this](int imageId, Long) { showSecretary(imageId); });
    NResponder::add(COMPANY_INFO_CHANGE, this, [this](const CompanyModel& company) {
        showLevel(company.level);
        checkPowerTip();
    });
    NResponder::add(COMPANY_TAKE_GOLD_FLAG, this, [this](int phase, Point) {
        // The gold field shakes when the coin lands. The `Tapped` phase of the same event is
        // ignored here; it is what the home face waits for.
        if (phase == TakeGoldFlag::Landed) moneyItem->shockMoneyField();
    });
    NResponder::add(CLOSE_RECHARGE_ACTIVITY, this, [this] {
        // A HUD that is not the current one stays quiet, so closing the page does not make it send
        // a request as well.
        if (isCurrent()) refillRechargeEvents();
    });
}

// Reads the name from the record instead of taking it as an argument, so the binding and the role
// event can share it. The `::` reaches the free function that this member hides.
void GameSceneBase::showName() { ::showName(name_, human().name.get()); }
void GameSceneBase::showLevel(int level) { level_->setText("Lv." + std::to_string(level)); }
void GameSceneBase::showVipLevel() {
    vipButton->setLabel(std::to_string(PlayerDataLocator::getInstance()->currentVipLevel));
}

void GameSceneBase::showPackCount(int count) {
    if (packBadge) packBadge->handlePrizeNum(count);
}

void GameSceneBase::showSecretary(int imageId) {
    // A listed image is swapped for 102 while `pingshenSec` is 0. The swap comes before both
    // pictures are set, so body and head show the same secretary.
    if (GameConfig::pingshenSec == 0 && std::ranges::count(GameConfig::cannotUsedSecretId, imageId) > 0) {
        imageId = substituteSecretaryImage;
    }
    secretaryBodyImage->setImagePath(PathProxy::getSecretaryBigBodyPath(imageId));
    head_->setImagePath(look_.headPath(imageId));
}

void GameSceneBase::questFinishPop(int state) {
    if (state == 1) {
        // The flag is made the first time a quest is finished and then kept, so later states only
        // show or hide it.
        if (!questFlag_) questFlag_ = make<PopEffect>(EmbedResource::getEmbedResource(look_.questFlag));
        placeQuestFlag();
        questFlag_->show();
        // With `showVip` at 0 the flag is started but stays invisible, and `questFlagToggled`
        // still reports it as on.
        questFlag_->setVisible(GameConfig::showVip != 0);
    } else if (questFlag_) {
        questFlag_->hide();
    }
    // Until a flag has been made there is nothing to report, so a first state of 0 ends here
    // without a call.
    if (questFlag_) questFlagToggled(state == 1);
}

void GameSceneBase::loadChannelIcon() {
    const ChannelPage* page = std::ranges::find(channelPages, GameConfig::gameplatform, &ChannelPage::channel);
    // The end test comes first, because `page` may not be read when no channel matched.
    if (page == std::end(channelPages) || !(look_.everyChannelIcon || page->onTablet)) return;
    // `page` points into a constant table, so it stays valid however late the icon arrives. An
    // icon that could not be decoded adds no button.
    const auto loaded = [this, page](const ByteDecoder& icon) {
        if (!icon.content) return;
        const auto button = Button::create("", {forever, [page] { NResponder::dispatch(page->opens); }}, {.index = 1});
        button->setSkinClass(icon.content);
        button->setName("channel");
        addChannelButton(button);
    };
    // Held in a member so that the loader outlives this call, and given its callback before the
    // load is added so that the result has somewhere to go.
    channelIcon_ = make<GameLoader>();
    channelIcon_->complete = {this, loaded};
    channelIcon_->add(PathProxy::resourcePath() + page->icon, page->icon);
}
