#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/MysteryshopGCMessage.h"
#include "net/message/s2c/PrizeGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "net/message/s2c/SigninGCMessage.h"
#include "shell/constants/ConstantType.h"
#include "standin/Script.h"

namespace {

using namespace ConstantType;

constexpr int vipLevels = 10;
constexpr int maxVipLevelKey = 8001;  // the server constant of the top VIP level
constexpr int storePages = 3, perPage = 10, lastPageGoods = 4;
constexpr int equipCatalogue = 1, materialCatalogue = 10, packCatalogue = 15;
constexpr int luckTemplate = 9601;
constexpr int onlineSeconds = 90, onlinePresents = 3, onlineDiamonds = 20;
constexpr int signInDays = 7, firstOpenDay = 3;
constexpr int loginPackDays = 8, loginPackDaysSoFar = 3;
constexpr const char* redeemCode = "WELCOME";
constexpr int chargeTotal = 1800, chargeNext = 3000;

struct Named {
    const char *english, *chinese;
};

constexpr Named storeGoods[] = {
    {"Silk Tie", "真丝领带"},
    {"Tailored Suit", "定制西装"},
    {"Gold Watch", "金表"},
    {"Lucky Ribbon", "幸运丝带"},
    {"Signet Ring", "印章戒指"},
    {"Oxford Shoes", "牛津皮鞋"},
    {"Gift Box", "礼盒"},
    {"Contract Scroll", "合同卷轴"},
    {"Cut Gem", "宝石"},
    {"Crystal Ball", "水晶球"},
    {"Money Bag", "钱袋"},
    {"Tonic", "补剂"},
    {"Crate", "货箱"},
    {"Spanner", "扳手"},
    {"Medal", "奖章"},
    {"Ticket", "门票"},
    {"Ledger", "账簿"},
    {"Key", "钥匙"},
    {"Red Packet", "红包"},
    {"Card", "会员卡"},
    {"Rose", "玫瑰"},
    {"Clover", "四叶草"},
    {"Puzzle", "拼图"},
    {"Dice", "骰子"},
};
constexpr Named mysteryGoods[] = {
    {"Crystal Ball", "水晶球"}, {"Gold Watch", "金表"}, {"Red Packet", "红包"},
    {"Medal", "奖章"},          {"Rose", "玫瑰"},       {"Money Bag", "钱袋"},
};

/// The store, the mystery shop, the mall's VIP page and packs, the sign-in, the login packs and the present for time
/// online. Buying takes the price; the rest only changes what the answers show.
class MallScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Player, {this, &MallScript::enter});
        server.on(MessageType::CG_SHOP_ITEM_LIST, [this](Request& request) {
            const auto [kind, page] = request.read<s32, s32>();
            if (kind == SHOP_TYPE_STORE) pushStorePage(page);
        });
        server.on(MessageType::CG_SHOP_BUY, [this](Request& request) { buyInStore(request.read<s32>()); });
        server.on(MessageType::CG_ENTER_MYSTERY_SHOP, [this] { pushOffer(); });
        server.on(MessageType::CG_BUY_ITEM, [this](Request& request) { buyMystery(request.read<s32>()); });
        server.on(MessageType::CG_BOND_REFRESH, [this] {
            server.add(&SamplePlayer::diamonds, -refreshPrice);
            offerShift_ = (offerShift_ + 1) % int(std::size(mysteryGoods));
            bought_.clear();
            pushOffer();
        });
        server.on(MessageType::CG_GET_ITEM_INFO_TIPS, [this](Request& request) {
            if (request.read<s32>() == luckTemplate) server.push(gc::GC_GET_ITEM_INFO_TIPS{storeItem(2)});
        });
        server.on(MessageType::CG_SHOW_CHARGE_PANEL, [this] { pushVipProgress(); });
        server.on(MessageType::CG_PRIZE_LIST, [this] { server.push(gc::GC_PRIZE_LIST{packs_}); });
        server.on(MessageType::CG_PRIZE_GET, [this](Request& request) { takePack(request.read<s32>()); });
        server.on(MessageType::CG_PRIZE_ACTIVATIONCODE, [this](Request& request) {
            if (request.read<std::string>() != redeemCode) return;
            packs_.push_back(pack(nextPack_++, server.text("Welcome Pack", "欢迎礼包")));
            server.push(gc::GC_PRIZE_LIST{packs_});
            pushPackCount();
        });
        server.on(MessageType::CG_SIGNIN_PANNEL, [this] { pushSignIn(); });
        server.on(MessageType::CG_SIGNIN, [this](Request& request) { signIn(request.read<s32>()); });
        server.on(MessageType::CG_CONLOGIN_PRIZE_LIST, [this] { pushLoginPacks(); });
        server.on(MessageType::CG_GET_CONLOGIN_PRIZE, [this](Request& request) { pickLoginPack(request.read<s32>()); });
        server.on(MessageType::CG_GIFT_OPEN, [this] { openPresent(); });
    }

    void enter() {
        bought_.clear();
        offerShift_ = 0;
        signed_ = firstOpenDay - 1;
        loginPicked_ = {true, false, false};
        presentsLeft_ = onlinePresents;
        packs_.clear();
        nextPack_ = 1;
        for (const Named& name :
             {Named{"Newcomer Pack", "新手礼包"}, Named{"VIP Pack", "VIP礼包"}, Named{"Weekend Pack", "周末礼包"}}) {
            packs_.push_back(pack(nextPack_++, server.text(name.english, name.chinese)));
        }
        server.setConstant(maxVipLevelKey, std::to_string(vipLevels));
        pushVipLevels();
        pushVipProgress();  // the HUD's badge shows the level from the start
        server.push(gc::GC_GIFT_NEXT{{presentsLeft_, onlineSeconds, ""}});
        server.push(gc::GC_UPDATE_TIPS_INFO{{7656, server.text("Refreshes the goods at once", "立即刷新商品")}});
        pushLoginPackState();
        pushPackCount();
    }

    void pushVipProgress() {
        const int level = server.player.vipLevel;
        server.push(gc::GC_SHOW_CHARGE_PANEL{chargeTotal, "", level, level + 1, chargeNext, chargeNext - chargeTotal});
    }

    // The store.

    Ref<CommonItem> storeItem(int index) const {
        const Named& name = storeGoods[std::size_t(index) % std::size(storeGoods)];
        const auto item = make<CommonItem>();
        item->templateId = 9000 + index;
        item->name = server.text(name.english, name.chinese);
        item->desc = server.text("Fine goods for a rising company.", "为成长中的公司准备的好货。");
        item->icon = std::to_string(501 + index % 30);
        item->rarity = 1 + index % 7;
        item->level = 20 + index * 2;
        item->itemCatalogue = index % 3 == 0 ? equipCatalogue : index % 3 == 1 ? materialCatalogue : packCatalogue;
        item->enhanceLevel = index % 5;
        if (item->itemCatalogue == equipCatalogue) item->baseAttrs = {{1, fmt::format("+{}", 30 + index)}};
        return item;
    }

    void pushStorePage(int page) {
        gc::GC_SHOP_ITEM_LIST list{SHOP_TYPE_STORE, page, storePages, {}, {}};
        const int count = page == storePages ? lastPageGoods : page >= 1 && page < storePages ? perPage : 0;
        for (int i = 0; i < count; ++i) {
            const int index = (page - 1) * perPage + i;
            const int moneyType = index % 2 == 0 ? MONEY_TYPE_JIN_BI : MONEY_TYPE_ZHUAN_SHI;
            const int cost = moneyType == MONEY_TYPE_JIN_BI ? 5000 + 500 * index : 20 + 5 * index;
            list.goods.push_back({.id = 100 + index,
                                  .shopType = SHOP_TYPE_STORE,
                                  .orderId = index,
                                  .moneyType = moneyType,
                                  .cost = cost,
                                  .discount = 1,
                                  .price = cost});
            list.items.push_back(storeItem(index));
        }
        server.push(list);
    }

    void buyInStore(int goodsId) {
        const int index = goodsId - 100;
        if (index < 0 || index >= (storePages - 1) * perPage + lastPageGoods) return;
        index % 2 == 0 ? server.add(&SamplePlayer::gold, -(5000 + 500 * index))
                       : server.add(&SamplePlayer::diamonds, -(20 + 5 * index));
    }

    // The mystery shop.

    static constexpr int refreshPrice = 50;

    void pushOffer() {
        gc::GC_MYSTERY_SHOP_PANNEL offer;
        offer.log = {
            server.text("<font color='#d2691e'><a href='event:20000-2002-Jordan'><u>Jordan</u></a></font> found a "
                        "<a href='event:10000-9601-m1'><u>Contract Scroll</u></a>",
                        "<font color='#d2691e'><a href='event:20000-2002-Jordan'><u>Jordan</u></a></font>淘到了"
                        "<a href='event:10000-9601-m1'><u>合同卷轴</u></a>"),
            server.text("Casey bought a Gold Watch", "Casey买到了金表"),
            server.text("Morgan bought a Red Packet", "Morgan买到了红包"),
            server.text("Riley bought a Medal", "Riley买到了奖章"),
            server.text("Sam bought a Rose", "Sam买到了玫瑰"),
            server.text("Taylor bought a Money Bag", "Taylor买到了钱袋"),
        };
        offer.refreshPrice = std::to_string(refreshPrice);
        offer.refreshMoneyType = std::to_string(MONEY_TYPE_ZHUAN_SHI);
        offer.canRefresh = server.player.vipLevel >= 3 ? 1 : 0;
        offer.secondsToRefresh = 3 * 3600 + 25 * 60;
        offer.refreshPeriodHours = 6;
        for (int i = 0; i < 4; ++i) {
            const int index = (offerShift_ + i) % int(std::size(mysteryGoods));
            const Named& name = mysteryGoods[std::size_t(index)];
            const auto item = storeItem(index + 9);
            const int type = 700 + index;
            offer.goods.push_back({.iconId = item->icon,
                                   .mysteryItemType = type,
                                   .itemTemplateId = item->templateId,
                                   .name = server.text(name.english, name.chinese),
                                   .num = i % 2 == 0 ? 5 : 0,
                                   .hasBuy = bought_.contains(type) ? 1 : 0,
                                   .moneyType = i == 3 ? MONEY_TYPE_JIN_BI : MONEY_TYPE_ZHUAN_SHI,
                                   .totalPrice = i == 3 ? 20000 : 30 + 10 * i});
            offer.items.push_back(item);
        }
        server.push(offer);
    }

    void buyMystery(int type) {
        bought_.insert(type);
        pushOffer();
    }

    // The VIP page and the packs.

    void pushVipLevels() {
        gc::GC_VIP_INFO info;
        for (int level = 1; level <= vipLevels; ++level) {
            VipInfoData data{fmt::format("VIP{}", level), {}};
            data.vipDescs = {
                server.text(fmt::format("1.{} more free refreshes of the mystery shop every day", level),
                            fmt::format("1.每天神秘商店免费刷新次数增加{}次", level)),
                server.text(fmt::format("2.Revenue of every branch raised by {}%", level * 2),
                            fmt::format("2.所有分公司收益提高{}%", level * 2)),
                server.text("3.One-tap training of secretaries", "3.秘书一键培训"),
            };
            if (level > 1)
                data.vipDescs.push_back(server.text("All privileges of the level before", "拥有上一级全部特权"));
            info.levels.push_back(data);
        }
        server.push(info);
    }

    UserPrizeInfoData pack(int uniqueId, std::string name) const {
        return {uniqueId, 40 + uniqueId, 1, std::move(name)};
    }

    void takePack(int uniqueId) {
        const auto taken = std::ranges::find(packs_, uniqueId, &UserPrizeInfoData::uniqueId);
        if (taken == packs_.end()) return;
        packs_.erase(taken);
        server.push(gc::GC_PRIZE_SUCCESS{uniqueId, 0, 0});
        pushPackCount();
    }

    void pushPackCount() { server.push(gc::GC_CAN_GET_PRIZE_NUM{int(packs_.size())}); }

    // The sign-in.

    void pushSignIn() {
        gc::GC_SIGNIN_PANNEL panel;
        panel.rules = server.text("Sign in once a day to collect the day's reward.<br>Seven days make a cycle.",
                                  "每天可签到一次，领取当天奖励。<br>七天为一个周期。");
        for (int day = 1; day <= signInDays; ++day) {
            SignInPrizeInfo info;
            info.dayNum = day;
            info.signId = 500 + day;
            info.moneyPrizeList = {{MONEY_TYPE_JIN_BI, 1000 * day}};
            if (day % 2 == 0) info.moneyPrizeList.push_back({MONEY_TYPE_ZHUAN_SHI, 5 * day});
            info.signState = day <= signed_ ? 1 : day == signed_ + 1 ? 2 : 0;
            panel.days.push_back(info);
        }
        server.push(panel);
    }

    void signIn(int signId) {
        if (signId != 500 + signed_ + 1) return;
        ++signed_;
        server.add(&SamplePlayer::gold, 1000 * signed_);
        pushSignIn();
    }

    // The login packs and the present for time online.

    void pushLoginPacks() {
        gc::GC_CONLOGIN_PRIZE_LIST list;
        for (int day = 1; day <= loginPackDays; ++day) {
            const auto item = storeItem(day + 5);
            item->name = server.text(fmt::format("Day {} Pack", day), fmt::format("第{}天礼包", day));
            item->icon = "507";
            item->count = 1;
            item->itemCatalogue = packCatalogue;
            list.prizes.push_back(item);
        }
        for (int day = 1; day <= loginPackDaysSoFar; ++day)
            list.days.push_back({day, loginPicked_[std::size_t(day - 1)] ? 1 : 0});
        server.push(list);
    }

    void pickLoginPack(int day) {
        if (day < 1 || day > loginPackDaysSoFar || loginPicked_[std::size_t(day - 1)]) return;
        loginPicked_[std::size_t(day - 1)] = true;
        server.push(gc::GC_GET_CONLOGIN_PRIZE{});
        pushLoginPackState();
    }

    void pushLoginPackState() {
        const bool waits = std::ranges::find(loginPicked_, false) != loginPicked_.end();
        server.push(gc::GC_CONLOGIN_PRIZE_EXIST{waits ? 2 : 1});
    }

    void openPresent() {
        if (presentsLeft_ <= 0) return;
        --presentsLeft_;
        server.add(&SamplePlayer::diamonds, onlineDiamonds);
        server.push(gc::GC_GIFT_RECEIVE_SUCCESS{});
        server.push(gc::GC_GIFT_NEXT{{presentsLeft_ > 0 ? presentsLeft_ : -1, onlineSeconds, ""}});
    }

    std::set<int> bought_;
    int offerShift_ = 0, signed_ = 0, presentsLeft_ = 0, nextPack_ = 1;
    std::array<bool, loginPackDaysSoFar> loginPicked_{};
    std::vector<UserPrizeInfoData> packs_;
};

const Script::Registration<MallScript> registration;

}  // namespace
