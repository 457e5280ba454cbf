#pragma once

#include <deque>
#include <map>
#include <optional>

#include "model/IModel.h"
#include "net/message/data/HudData.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/PrizeData.h"
#include "net/message/data/RoleData.h"
#include "net/message/data/VipData.h"
#include "platform/Held.h"

struct CommonItem;
struct SecretaryData;

/// The keys of the game rules that the server sends.
namespace ServerConstant {
inline constexpr int firstSoulSlotLevel = 5001;  // plus the slot, 0 to 5
inline constexpr int sweepCompanyLevel = 7001;
inline constexpr int maxVipLevel = 8001;
inline constexpr int chipLevelCount = 9001;
inline constexpr int dailyQuestLevel = 9002;
}  // namespace ServerConstant

/// The fortune cat's blessing.
struct ZhuFuMessage {
    int type = 0, level = 0;
    int effect = 0;  // per cent
    int num = 0;     // uses left
};

/// The player's core state. It survives `clear()`: the kept `humanInfo` is how a change of role is noticed.
class PlayerDataLocator final : public Model<PlayerDataLocator> {
public:
    static constexpr int upMostBtnNum = 80;  // the last button of the HUD's upper bar

    void setCreateRoleModel(std::vector<Ref<SecretaryData>> templates, std::vector<TradeTypeData> professions);

    /// The function buttons on the HUD, by button number. The first record of a number wins.
    const std::map<int, Held<OpenedFuncInfoData>>& hasOpenMainButton() const { return opened_; }
    /// Leaves out the bookmark gift, and the two web pages while `GameConfig::showVip` is 0.
    void setHasOpenMainButton(const std::vector<Ref<OpenedFuncInfoData>>& functions);
    /// The HUD's steps as it places a function's button and as it takes one away.
    void addOneOpenMainButton(OpenedFuncInfoData* function);
    void delOneOpenMainButton(const OpenedFuncInfoData* function);
    /// The highest opened number of each bar, but at least the bar's first: 20 and 1.
    int getUpButtonMaxNum() const;
    int getDownButtonMaxNum() const;

    /// The newly opened functions that the HUD has yet to announce, oldest first.
    const std::deque<Held<OpenedFuncInfoData>>& addOneMainButton() const { return waiting_; }
    /// Ignores a record that is already waiting, or whose button number is already opened.
    void pushOneMainButton(OpenedFuncInfoData* function);
    /// The HUD's step as it announces a function: takes the oldest out; empty when none waits.
    Ref<OpenedFuncInfoData> takeOneMainButton();
    int getAddMainButtonLen() const { return int(waiting_.size()); }

    /// Also sets `GameConfig::MAX_VIP_LEVEL` and `GameConfig::DAILY_TASK_SHOW_LEVEL`.
    void setConstantDic(const std::vector<ConstantsInfoData>& constants);
    /// `key` is a `ServerConstant`.
    std::optional<std::string> getConstantValue(int key) const;
    /// 0 for a value that is missing or no number.
    int getConstantInt(int key) const;

    Held<HumanInfoData> humanInfo;  // empty until the first detail or property message
    /// Keeps the first record of the player, and tells `humanInfoArrived`; later records change this one.
    void takeHumanInfo(Ref<HumanInfoData> record);
    Signal<> humanInfoArrived;  // once: what was shown before the record fills in now
    std::optional<Long> passportId;
    std::string passportIdStr;

    // The cool-downs are `CoolDownModel`'s; this is the line that the training slot's label adds.
    Held<CDSecretaryTrainData> cDSecretaryTrainData = make<CDSecretaryTrainData>();

    bool consume_confirm = false;
    std::vector<VipInfoData> vipLevelInfo;
    int currentVipLevel = 0;

    // Login and role creation.
    std::vector<Held<SecretaryData>> createRoleModel;
    std::vector<TradeTypeData> createRoleProfession;

    // The HUD.
    std::optional<OnLinePresentModel> onLinePresent;
    int continueOnLinePresent = 0;  // the consecutive-login gift: 1 shown, 2 collectable, -1 hidden
    /// A new state of the consecutive-login gift, which the HUD hears.
    void setLoginPackState(int state);
    /// The days of the login packs: once none is left to pick, the gift is shown without its glow.
    void loginPacksListed(const std::vector<ContinuousLoginInfo>& days);
    int commonActivePresent = 0;  // 0: no server-wide event prize to claim
    std::vector<Held<NoticeTipsInfoData>> smallMessageArr;
    std::string browser_url, wenJuan_url;  // the operator's event page and the survey
    /// The HUD's buttons of enhancing and of the chips, which open those parts of the bag as the HUD makes them.
    void equipUpgradeButtonMade() { equipUpgradeBtnOpen_ = true; }
    void chipButtonMade() { chipBagCanUsed_ = true; }
    bool equipUpgradeBtnOpen() const { return equipUpgradeBtnOpen_; }
    bool chipBagCanUsed() const { return chipBagCanUsed_; }

    // The synthesis scroll last tapped in a bag, and where.

    int isTrainLevelUp = 0;  // 1: the breakthrough button trains a whole level
    std::optional<ZhuFuMessage> zhuFuMessage;

    /// What the HUD keeps here of its steps, which the HUD defines beside its bars (`view/hud/PlayerHudSteps.h`).
    class HudSteps;

private:
    int highestOpened(int first, int last) const;

    // The server's, and the HUD's as it places the buttons.
    std::map<int, Held<OpenedFuncInfoData>> opened_;
    std::deque<Held<OpenedFuncInfoData>> waiting_;
    bool equipUpgradeBtnOpen_ = false, chipBagCanUsed_ = false;  // through the HUD's buttons
    std::map<int, std::string> constants_;
};
