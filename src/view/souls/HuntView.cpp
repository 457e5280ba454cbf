/*
 * Lays out the hunting screen from a Look and keeps it in step with the soul model. build makes
 * the bag, the counters and the purple box and subscribes to the model, while the hunters, arrows
 * and summon wait for the first refreshHunter. Taps send requests, some under a loading wait, and
 * the bag and hunters are redrawn when the model signals; redraw and the huntersChanged handler
 * also end that wait. The handlers for souls and hunters do nothing off the stage, so whoever
 * shows the view again must call redraw. The look's column count turns a bag position into a line
 * and a column throughout.
 */
#include "view/souls/HuntView.h"

#include <algorithm>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "model/ShangHunModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "net/message/c2s/ShopCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/events/SoulsEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/items/Item.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsType.h"
#include "view/souls/MingGeItemGrid.h"

namespace {

const ShangHunModelLocator& souls() { return *ShangHunModelLocator::getInstance(); }

constexpr s32 soulShop = 2;  // `ConstantType::SHOP_TYPE_SHANG_HUN`
constexpr int summonTip = 7500, lit = 1, ticked = 1;
// The capacity of a line's arrays. fillLine indexes them by column without a check, so a look's
// columns must not exceed it.
constexpr int mostColumns = 7;
constexpr const char* fragmentIcon = "3100011";  // a soul that turns into fragments when it is sold
constexpr double flight = 0.3;                   // seconds
constexpr Point fragmentCounter{192, 48};
constexpr double fragmentInset = 10;  // of the cell's width and height

// Raises the wait under the same type that redraw and the huntersChanged handler hide; another
// type here would leave the mask standing.
void awaitHunt() {
    MaskLoading::awaitReply(MaskLoadingType::MINGGE_HUNT_FACE,
                            {MessageType::GC_HUNT_UPDATE, MessageType::GC_HUNTER_UPDATE});
}

/// A picture with a tooltip of the server's table.
class TipPicture final : public Sprite, public ITips {
public:
    // Keeps the bare pointer until build reads it, so the key must live that long, as a string
    // literal does.
    TipPicture(const char* key, int tipsId) : key_(key), tipsId_(tipsId) {}
    void showTips(Event& event) override { TipsHost::showDicTips(tipsId_, event.stagePoint); }

private:
    void build() override { addPicture(this, key_); }

    const char* key_;
    int tipsId_;
};

/// The tablet's way to the exchange: a link in a line of text.
class ExchangeLink final : public Sprite, public IComponentTouch {
public:
    explicit ExchangeLink(int textSize) : textSize_(textSize) {}
    void tapItem(Event&) override { ShopCGMessage::CG_SHOP_ITEM_LIST(soulShop, 1); }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}

private:
    void build() override { addLabel(this, tr(10162), {0, 0}, {.size = textSize_, .markup = true}); }  // [Soul Exch.]

    int textSize_;
};

}  // namespace

/// A line of the hunted souls; a cell is made only for a position that holds a soul.
class HuntLine final : public Sprite {
public:
    // The two arrays run in parallel by column. An entry is null until its column first holds a
    // soul, and is then kept and reused.
    std::array<Ref<MingGeItemGridBase>, mostColumns> cells;
    std::array<Ref<Item>, mostColumns> items;
};

// Hunters, arrows and the summon are not made here but in the first refreshHunter, so their
// members are still null when this returns.
void HuntView::build() {
    const Look& look = look_;
    addFrame(this, look.bagFrame, look.bagBox);
    bag_ = add(RowList<HuntLine>::create({.step = {0, look.cellStep.y}, .view = look.bagView.size()},
                                         {.make = {this, &HuntView::newLine}, .fill = {this, &HuntView::fillLine}}),
               look.bagView.topLeft());
    vip_ = add(make<TipPicture>(look.vipPicture, TipsType::SHANGHUN_VIP_TIPS), look.vipAt);
    // Stays hidden until an offer arrives; autoHunt then shows it exactly when the one-key hunt is
    // not open.
    vip_->setVisible(false);
    // The counters, the hunters' names and their costs stand in the text field's own black on the light ground.
    const MoneyLook counter{.offset = {30, 2}, .size = look.textSize, .color = 0x000000, .tip = true};
    gold_ = add(make<MoneyItem>(MoneyKind::Gold, counter), look.goldAt);
    diamonds_ = add(make<MoneyItem>(MoneyKind::Diamond, counter), look.diamondsAt);
    pieces_ = add(make<MoneyItem>(MoneyKind::SoulPiece, counter), look.piecesAt);
    // writeCounters touches all three counters, so they are made before anything is bound. Without
    // a player nothing is bound, and the counters are filled by a later redraw, which looks the
    // player up anew.
    if (const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo) {
        const auto write = [this](const s32&) { writeCounters(); };
        BindingUtils::bindSetter<s32>({this, write}, player->gold);
        BindingUtils::bindSetter<s32>({this, write}, player->allBond);
        BindingUtils::bindSetter<s32>({this, write}, player->suiPian);
    }
    const auto exchange = [] { ShopCGMessage::CG_SHOP_ITEM_LIST(soulShop, 1); };
    if (look.exchangeIsLink) {
        exchange_ = add(make<ExchangeLink>(look.textSize), look.exchangeAt);
    } else {
        exchange_ = add(Button::create(tr(20336), {this, exchange}, {.skin = "redSmallBtn"}),
                        look.exchangeAt);  // Exch.
    }
    pick_ = add(Button::create<ButtonWithTips>(tr("yi_jian_get_sell"), {this, &HuntView::pickAll},  // Pick&Sell
                                               {.skin = look.pickSkin, .kind = ButtonType::MingGeButton}),
                look.pickAt);
    if (look.pickFollowsBag) pick_->tipsMsgInfo = tr(10163);  // Pick all and sell the white
    // The lambda reads the box when it is called, by which time purple_ is set, and sends 1 for
    // ticked or 0 for not.
    purple_ = add(
        CheckBox::create({.radio = false},
                         {this, [this] { HuntCGMessage::CG_ONE_KEY_LICKUP_PURPLE(purple_->selected() ? ticked : 0); }}),
        look.purpleAt);
    purple_->setLabel(tr(20337), look.boxTextSize);  // 1-key hunt and synth purple souls
    // Made here, the button is visible from the start and an offer can be applied at once.
    // Otherwise oneKey_ stays null until the hunters are built, and autoHunt has to keep the
    // offer.
    if (!look.oneKeyWithHunters) {
        oneKey_ =
            add(Button::create<ButtonWithTips>(tr("auto_hunt_btn"), {this, [] { HuntCGMessage::CG_ONE_KEY_HUNT(); }},
                                               {.skin = look.oneKeySkin}),
                look.oneKeyAt);            // 1-key Hunt
        oneKey_->tipsMsgInfo = tr(10164);  // Auto sell the white; pick and auto synth the blue and the green
    }
    if (look.fragment) {
        fragment_ = addPicture(this, look.fragment);
        fragment_->setVisible(false);
    }
    // What changes off the stage is not drawn; the redraw on the next showing catches up from the
    // model.
    souls().huntChanged.connect(this, [this] {
        if (onStage()) redraw();
    });
    souls().huntersChanged.connect(this, [this] {
        if (!onStage()) return;
        refreshHunter();
        writeCounters();
        MaskLoading::hide(MaskLoadingType::MINGGE_HUNT_FACE);
    });
    souls().huntSoulAdded.connect(this, [this](int position) {
        if (onStage()) addOneItem(position);
    });
    NResponder::add(ApplicationCMD::ONE_KEY_HUNT_OFFERED, this, [this](const gc::GC_ONE_KEY_HUNT_ISOPEN& offer) {
        if (onStage()) autoHunt(offer.offered);
    });
    // The box shows the server's last tick, also one that came before the screen was made.
    if (const auto& state = souls().getHebingState()) changeHebingState(*state);
    // This one has no stage check because redraw does not touch the box: a tick skipped off the
    // stage would not be caught up later.
    souls().hebingStateChanged.connect(this, &HuntView::changeHebingState);
}

// Null before the first refreshHunter where the look builds the button with the hunters.
Button* HuntView::oneKeyHunt() const { return oneKey_; }
Button* HuntView::pickAndSell() const { return pick_; }

void HuntView::redraw() {
    refreshTempBag();
    refreshHunter();
    writeCounters();
    MaskLoading::hide(MaskLoadingType::MINGGE_HUNT_FACE);
}

void HuntView::writeCounters() {
    const Ref<const HumanInfoData> player = PlayerDataLocator::getInstance()->humanInfo;
    if (!player) return;
    gold_->setAmount(player->gold.get());
    diamonds_->setAmount(player->allBond.get());
    if (look_.piecesInFull) {
        pieces_->setText(StringUtil::insertDelimiter(std::to_string(player->suiPian.get())));
        pieces_->detailMoney = player->suiPian.get();
    } else {
        pieces_->setAmount(player->suiPian.get());
    }
}

Ref<HuntLine> HuntView::newLine() { return make<HuntLine>(); }

void HuntView::fillLine(HuntLine& line, int index) {
    const Look& look = look_;
    const auto& hunted = souls().gethuntItemInfo();
    for (int column = 0; column < look.columns; ++column) {
        const int position = index * look.columns + column;
        const Ref<const CommonItem> soul =
            position < std::ssize(hunted) ? Ref<const CommonItem>(hunted[std::size_t(position)]) : nullptr;
        auto& cell = line.cells[std::size_t(column)];
        if (!soul) {
            // A cell once made is emptied and hidden, not removed, so that a later soul can use it
            // again; cell() treats a hidden one as absent.
            if (cell) {
                cell->clear();
                cell->setVisible(false);
            }
            continue;
        }
        if (!cell) {
            // Only x grows with the column: the list itself steps the lines by cellStep.y, so
            // adding it here would count it twice.
            cell = line.add(look.newCell(), look.firstCell + Point{look.cellStep.x * column, 0});
            cell->selected = {this, &HuntView::tapCell};
            auto& item = line.items[std::size_t(column)];
            item = look.newItem();
            item->canDrag = false;
        }
        const auto& item = line.items[std::size_t(column)];
        item->setData(soul, ItemGridType::HUNTITEM_BAG);
        // The index comes from the soul, not from the position in the list, and is what the cell
        // hands back to tapCell.
        cell->index = soul->index;
        cell->bagId = soul->bagId;
        cell->setVisible(true);
        cell->setItem(item);
        cell->setNameLevel(soul->rarity, soul->name, soul->level);
        // Takes off a ring left from a soul this cell showed earlier; every refill therefore drops
        // the selection.
        cell->setIsSelected(false);
    }
}

// Rounds up to whole lines: 9 souls in 4 columns give (9 + 3) / 4 = 3, and an empty list gives 0.
// The list's size also counts null entries, so it cannot decide the button, and anySoul looks for
// a real soul.
void HuntView::refreshTempBag() {
    const int count = int(souls().gethuntItemInfo().size());
    bag_->setCount((count + look_.columns - 1) / look_.columns);
    if (look_.pickFollowsBag) pick_->setEnable(anySoul());
}

bool HuntView::anySoul() const {
    return std::ranges::any_of(souls().gethuntItemInfo(), [](const Ref<const CommonItem>& soul) { return bool(soul); });
}

void HuntView::addOneItem(int position) {
    const auto& hunted = souls().gethuntItemInfo();
    if (position < 0 || position >= std::ssize(hunted) || !hunted[std::size_t(position)]) return;
    const int line = position / look_.columns;
    if (line >= bag_->count()) bag_->setCount(line + 1, false);
    if (HuntLine* shown = bag_->row(line)) fillLine(*shown, line);
    if (look_.pickFollowsBag) pick_->setEnable(true);
    // Only places the picture over the new soul's cell, without showing it; this is where pickAll
    // later starts the flight.
    if (fragment_ && hunted[std::size_t(position)]->icon == fragmentIcon) {
        const Point over = look_.fragmentFirstCell + Point{look_.cellStep.x * (position % look_.columns),
                                                           look_.cellStep.y * (position / look_.columns)};
        fragment_->setPosition(over);
        // The last flight ended at scale 0, so the scale is restored before the size is set.
        fragment_->setScale(1);
        // Over the cell's square, within its edge.
        if (const MingGeItemGridBase* shown = cell(position); shown && shown->getBg())
            fragment_->setSize(shown->getBg()->width() - fragmentInset, shown->getBg()->height() - fragmentInset);
    }
}

// Null when the line is not shown, when the column never held a soul, or when its cell is hidden.
// The position must not be negative.
MingGeItemGridBase* HuntView::cell(int position) const {
    HuntLine* line = bag_->row(position / look_.columns);
    const auto& cell = line ? line->cells[std::size_t(position % look_.columns)] : nullptr;
    return cell && cell->visible() ? cell.get() : nullptr;
}

// The first call builds the hunters and what belongs to them; each call, the first included, then
// applies the model's state.
void HuntView::refreshHunter() {
    const Look& look = look_;
    if (!huntersBuilt_) {
        huntersBuilt_ = true;
        for (int position = 0; position < hunters; ++position) {
            // Only the last hunter gets the extra drop. On the phones the fourth stands at y 139 +
            // 3 * 130 = 529 and the fifth at 139 + 4 * 130 + 24 = 683.
            const Point at = look.firstHunter + Point{look.hunterStep.x * position, look.hunterStep.y * position} +
                             Point{0, position == hunters - 1 ? look.lastHunterDrop : 0.0};
            hunters_[std::size_t(position)] =
                add(make<HunterButton>(position, *look.hunter, Callback<void(int)>{this, &HuntView::tapHunter}), at);
            // An arrow is placed when the hunter after it is made, so the first hunter brings
            // none. Going back one step from a hunter gives the previous one's place, except that
            // the last hunter's drop stays in: on the phones its arrow stands at 683 - 130 + 118 +
            // 3 = 674.
            if (position > 0)
                addPicture(this, look.arrow,
                           at - look.hunterStep + look.arrowOffset +
                               (position == hunters - 1 ? look.lastArrowShift : Point{}));
            // Leaves names_ and costs_ null for such a look, which is why the loop below tests
            // names_ before it writes either.
            if (!look.hunterNamesAndCosts) continue;
            names_[std::size_t(position)] =
                addLabel(this, "", {at.x - 13, at.y + 74, 90, 18}, {.size = look.textSize, .align = Align::Center});
            costs_[std::size_t(position)] =
                add(make<MoneyItem>(MoneyKind::Gold,
                                    MoneyLook{.offset = {22, 0}, .size = look.textSize, .color = 0x000000}),
                    at + Point{4, 92});
        }
        summon_ =
            add(Button::create<ButtonWithTips>(
                    look.summonLabel ? tr(look.summonLabel) : "", {this, [] { HuntCGMessage::CG_VIP_OPEN_HUNTER(); }},
                    {.skin = look.summonSkin, .size = look.summonTextSize, .stretch = look.summonSize}),
                look.summonAt);
        cast<ButtonWithTips>(summon_)->tipsId = summonTip;
        if (look.oneKeyWithHunters) {
            oneKey_ = add(Button::create<ButtonWithTips>(tr(10171), {this, [] { HuntCGMessage::CG_ONE_KEY_HUNT(); }},
                                                         {.skin = look.oneKeySkin, .kind = ButtonType::MingGeButton}),
                          look.oneKeyAt);  // 1-key Hunt
            oneKey_->setVisible(false);
        }
        // Must follow the making of oneKey_, or autoHunt would only store the offer again. The
        // exchange empties the member, so the offer is applied once.
        if (pendingAutoHunt_) autoHunt(*std::exchange(pendingAutoHunt_, std::nullopt));
    }
    const auto& infos = souls().getHunterInfo();
    int enabled = 0;
    for (int position = 0; position < hunters; ++position) {
        // The model may know fewer than five hunters, or none yet; those it doesn't know are drawn
        // disabled.
        const bool known = position < std::ssize(infos);
        const bool on = known && infos[std::size_t(position)].show == lit;
        if (known && names_[std::size_t(position)]) {
            names_[std::size_t(position)]->setText(infos[std::size_t(position)].name);
            costs_[std::size_t(position)]->setAmount(infos[std::size_t(position)].cost);
        }
        hunters_[std::size_t(position)]->setEnable(on);
        enabled += on;
    }
    // HunterButton::setEnable leaves the first hunter's marker alone, so it is settled here, after
    // all are counted. It is lit while at most one hunter is enabled: with hunters 0 and 2 enabled
    // the count is 2, and only hunter 2 keeps a marker.
    enabled < 2 ? hunters_[0]->light() : hunters_[0]->deLight();
    const auto& vip = souls().gethuntVipInfo();
    summon_->setVisible(vip && vip->show == lit);
}

// An offer that comes before the button exists replaces one already waiting, so the latest counts.
// Once applied, either the button and the purple box are visible or the VIP picture is, never
// both.
void HuntView::autoHunt(int offered) {
    if (!oneKey_) {
        pendingAutoHunt_ = offered;  // applied once the hunters are drawn
        return;
    }
    const bool open = offered == lit;
    oneKey_->setVisible(open);
    purple_->setVisible(open);
    vip_->setVisible(!open);
}

void HuntView::changeHebingState(int state) {
    purple_->setSelected(state == ticked);
    // build can call this before the button exists, hence the test for oneKey_.
    if (look_.pickFollowsBag && oneKey_) oneKey_->tipsMsgInfo = tr(state == ticked ? 20339 : 20340);
}

// A tapped hunter other than the first is switched off at once, marker included, and stays so
// until the next refreshHunter sets it from the model. The first stays enabled.
void HuntView::tapHunter(int position) {
    HuntCGMessage::CG_CLICK_HUNTER(s16(position));
    if (look_.disablesTappedHunter && position != 0) hunters_[std::size_t(position)]->setEnable(false);
    awaitHunt();
}

// Searches the shown cells for the one that carries this index and flips its ring, so a second tap
// takes it off again. Lines that are not shown yield no cell and are passed over. Nothing is sent
// to the server.
void HuntView::tapCell(int, int index, bool) {
    const auto& hunted = souls().gethuntItemInfo();
    for (int position = 0; position < std::ssize(hunted); ++position) {
        MingGeItemGridBase* shown = cell(position);
        if (!shown || shown->index != index) continue;
        shown->setIsSelected(!shown->getIsSelected());
        break;
    }
    // A width of 0 means the look's items show their own tooltip, so a second one is not opened
    // here.
    if (look_.cellTipWidth == 0 || index < 0 || index >= std::ssize(hunted)) return;
    if (const Ref<const CommonItem> soul = hunted[std::size_t(index)])
        TipsHost::show(
            {TipsContent::getHuntBagHtmlString(soul), Stage::instance()->pointerPosition(), look_.cellTipWidth});
}

// The request and its wait come first, as the flight is only decoration and many looks can do
// without it. The picture starts where addOneItem last put it, shrinks to nothing at the fragment
// counter in 0.3 seconds, and is then hidden until the next pick.
void HuntView::pickAll() {
    HuntCGMessage::CG_SELL_ALL_HUNT_ITEM();
    awaitHunt();
    if (!fragment_ || !look_.fragmentFlies()) return;
    fragment_->setVisible(true);
    Tween::to(fragment_, flight).position(fragmentCounter).scale(0).onComplete({fragment_.get(), [this] {
                                                                                    fragment_->setVisible(false);
                                                                                }});
}
