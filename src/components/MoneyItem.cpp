/*
 * Shows an amount of one kind of money beside its icon, and a tooltip with the amount on request.
 * `build` makes the icon and the text field that the setters, the flash and the measuring work on,
 * so it has to run before them. Setting the text also moves an icon that follows it. The tooltip
 * reads its own stored number rather than the text shown, and the tree in use chooses pictures and
 * tooltip letter size.
 */
#include "components/MoneyItem.h"

#include <algorithm>

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "platform/Utf.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/constants/ConstantType.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"

namespace {

struct Icon {
    MoneyKind kind;
    const char *phone, *tablet;
};
constexpr Icon icons[] = {
    {.kind = MoneyKind::Gold, .phone = "coinIcon", .tablet = "webcoinIcon"},
    {.kind = MoneyKind::Diamond, .phone = "diamond35_35Bg", .tablet = "webMainsceneDiamond"},
    {.kind = MoneyKind::Practice, .phone = "yueliIcon", .tablet = "yueliIcon"},
    {.kind = MoneyKind::HudGold, .phone = "coinIcon", .tablet = "webMainsceneMoney"},
    {.kind = MoneyKind::Stamina, .phone = "mainUI_tili", .tablet = "webMainsceneFist"},
    {.kind = MoneyKind::Experience, .phone = "yueliIcon", .tablet = "yueliIcon"},
    {.kind = MoneyKind::BigGold, .phone = "coinIcon", .tablet = "webbigCoinIcon"},
    {.kind = MoneyKind::BigDiamond, .phone = "diamond35_35Bg", .tablet = "webbigZuanshiIcon"},
    {.kind = MoneyKind::SoulPiece, .phone = "shanghunSuipianIcon", .tablet = "websuipianIcon"},
    {.kind = MoneyKind::Prestige, .phone = "shengWang", .tablet = "webLittleShengWangBg"},
    {.kind = MoneyKind::RawStone, .phone = "iosyuanshi", .tablet = "webyuanshi"},
};

constexpr double iconGap = 10;
// Even, so that the flash opens on green.
constexpr int flashTicks = 6;
constexpr double flashTickTime = 300;  // milliseconds
constexpr Color green = 0x00FF00, white = 0xFFFFFF;
constexpr int fixedTipWidth = 200;
constexpr int staminaTipsId = 1009;  // TipsType::POWER_INFO_TIPS

/// What the trees draw differently, whatever the options of the item.
struct TreeLook {
    // Points at the column of `Icon` that this tree reads, so one lookup by kind serves both
    // trees.
    const char* Icon::*icon;
    TextStyle::TextSize tipTextSize;
};
constexpr TreeLook phoneMoneyLook{.icon = &Icon::phone, .tipTextSize = 24};
constexpr TreeLook tabletMoneyLook{.icon = &Icon::tablet, .tipTextSize = TextStyle::WEB_CONTENT_TEXT_SIZE};

const TreeLook& treeLook() { return pickByTree(phoneMoneyLook, tabletMoneyLook); }

Ref<Bitmap> iconOf(MoneyKind kind) {
    const Icon* icon = std::ranges::find(icons, kind, &Icon::kind);
    // A kind without a row gets an empty bitmap rather than null, so that callers can add and move
    // it like any other.
    if (icon == std::end(icons)) return make<Bitmap>();
    return make<Bitmap>(EmbedResource::getEmbedResource(icon->*treeLook().icon));
}

/// The tooltip's caption and amount; empty for a kind without one.
std::string tipText(MoneyKind kind, const std::string& amount) {
    switch (kind) {
        case MoneyKind::Gold:
        case MoneyKind::HudGold: return Joins::captioned(tr(148), amount);  // Gold
        case MoneyKind::Diamond: return Joins::captioned(tr(417), amount);  // Diamond
        case MoneyKind::Practice:
        case MoneyKind::Experience: return Joins::captioned(tr(388), amount);       // Practice
        case MoneyKind::BigGold: return tr(148) + ":" + amount;                     // Gold
        case MoneyKind::BigDiamond: return tr(417) + ":" + amount;                  // Diamond
        case MoneyKind::SoulPiece: return tr("shang_hun_sui_pian") + ":" + amount;  // Piece
        // Stamina lands here too, but `showTips` answers it before asking for a text.
        default: return {};
    }
}

/// Room for three wide characters, and half as much for each further one.
int tipWidthFor(const std::string& text) {
    const int size = treeLook().tipTextSize();
    return toInt(3 * (size + 4) + (double(Utf::toUtf16(text).size()) - 3) / 2 * size);
}

}  // namespace

MoneyItem::MoneyItem(MoneyKind kind, const MoneyLook& look)
    : kind_(kind), look_(look), flash_({this, &MoneyItem::paintFlash}, {}, flashTickTime) {}

void MoneyItem::build() {
    const MoneyLook& look = look_;
    // Only one of the two children takes the offset. For an icon after the text, `placeIcon` later
    // replaces the x, while the y stays.
    icon_ = add(iconOf(kind_), look.iconAfter ? look.offset : Point{});
    amount_ = add(TextUtils::createTextField("", {.size = look.size, .color = look.color, .bold = look.bold}),
                  look.iconAfter ? Point{} : look.offset);
}

// Maps the numeric money types to kinds; both diamond types share one picture, and an unknown type
// gives an empty bitmap.
Ref<Bitmap> MoneyItem::getMoneyIcon(int moneyType) {
    using namespace ConstantType;
    switch (moneyType) {
        case MONEY_TYPE_ZHUAN_SHI:
        case MONEY_TYPE_ZENG_SONG: return iconOf(MoneyKind::Diamond);
        case MONEY_TYPE_JIN_BI: return iconOf(MoneyKind::Gold);
        case MONEY_TYPE_SHENG_WANG: return iconOf(MoneyKind::Prestige);
        case MONEY_TYPE_YUE_LI: return iconOf(MoneyKind::Practice);
        case MONEY_TYPE_TI_LI: return iconOf(MoneyKind::Stamina);
        case MONEY_TYPE_MING_GE: return iconOf(MoneyKind::SoulPiece);
        case MONEY_TYPE_YUAN_SHI: return iconOf(MoneyKind::RawStone);
        default: return make<Bitmap>();
    }
}

void MoneyItem::setAmount(int amount) {
    setText(StringUtil::getMoneyString(amount));
    // Has to follow `setText`, which fills `currentMoney_` by parsing the formatted string: the
    // exact amount replaces that.
    currentMoney_ = detailMoney = amount;
}

// Leaves `detailMoney` alone, so the tooltip's amount does not follow a text set here.
void MoneyItem::setText(std::string_view text) {
    currentMoney_ = toInt(text);
    amount_->setText(text);
    placeIcon();
}

// Changes only what is shown: neither stored amount is touched.
void MoneyItem::setHtmlText(std::string_view markup) {
    amount_->setMarkup(markup);
    placeIcon();
}

void MoneyItem::placeIcon() {
    // The x depends on the text's width, so each setter calls this after changing the text. An
    // icon before the text never moves.
    if (look_.iconAfter) icon_->setX(amount_->width() + iconGap);
}

void MoneyItem::shockMoneyField() {
    flash_.startCountDown(flashTicks);
    // Paints the first green within this call, without relying on the countdown's first tick.
    paintFlash(flashTicks);
}

void MoneyItem::paintFlash(int ticksLeft) {
    // With 6, 4 or 2 ticks left the text is green, with 5, 3 or 1 white; the test for more than 0
    // makes the last paint white, though 0 is even.
    const Color color = ticksLeft > 0 && ticksLeft % 2 == 0 ? green : white;
    amount_->setText(amount_->text());
    amount_->applyFormat([color](TextFormat& format) { format.color = color; });
}

// Moves from the present y, so repeated calls add up: 3 and then 2 lower it by 5.
void MoneyItem::setTextYOffSet(double dy) { amount_->setY(amount_->y() + dy); }

void MoneyItem::setLabelFilter(Color glow, double strength) {
    amount_->setFilters({TextUtils::getGlowFilter(glow, strength)});
}

int MoneyItem::getWidth() const { return toInt(amount_->width() + look_.offset.x); }

void MoneyItem::showTips(Event& event) {
    // A text of the owner's own comes first, even where the look asks for no tooltip.
    if (!tipsMsgInfo.empty())
        return TipsHost::show({.markup = tipsMsgInfo, .at = event.stagePoint, .width = fixedTipWidth});
    if (!look_.tip) return;
    if (kind_ == MoneyKind::Stamina) return TipsHost::showDicTips(staminaTipsId, event.stagePoint);
    const std::string text = tipText(kind_, std::to_string(detailMoney));
    // Kinds without a caption, such as prestige, show nothing.
    if (text.empty()) return;
    TipsHost::show({.markup = text, .at = event.stagePoint, .width = tipWidthFor(text)});
}
