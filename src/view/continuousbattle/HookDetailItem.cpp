/*
 * Draws one log row as a header over a background strip, a detail text below it and an optional
 * blessing line at the bottom. `setData` and `showBattlingMsg` fill header and detail, while
 * `showZhuFuResult` fills the blessing. Each of them ends by placing the blessing again, because
 * its position follows the height of the detail. `itemHeight` measures the texts as they stand, so
 * it is to be read after the row is filled.
 */
#include "view/continuousbattle/HookDetailItem.h"

#include <span>

#include "lang/Texts.h"
#include "net/message/data/SweepData.h"
#include "platform/text/Markup.h"
#include "resource/EmbedResource.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/continuousbattle/ItemLink.h"

namespace {

constexpr HookDetailItemBase::Look phoneLook{.background = "hookBg",
                                             .backgroundWidth = 446,
                                             .textSize = 24,
                                             .detailWidth = 420,
                                             .gainsGap = "    ",
                                             .soldSize = 24};
constexpr HookDetailItemBase::Look tabletLook{.background = "webHookBg",
                                              .backgroundWidth = 0,
                                              .textSize = 14,
                                              .detailWidth = 300,
                                              .gainsGap = "   ",
                                              .soldSize = 12};

constexpr double headerX = 8, detailX = 4, detailGap = 2, rowGap = 5;
constexpr Color blessingColor = 0xFFF100;
constexpr double blessingWidth = 300;
constexpr std::size_t maxItemLines = 50;  // of a round; the server names the count
constexpr Color soldColor = 0x00B6FE;

}  // namespace

HookDetailItem::HookDetailItem() : HookDetailItemBase(phoneLook) {}

WebHookDetailItem::WebHookDetailItem() : HookDetailItemBase(tabletLook) {}

void HookDetailItemBase::build() {
    const auto picture = EmbedResource::getEmbedResource(look_.background);
    // A width of 0 takes the picture's own, as on the tablet; the phone's frame is 446 wide. The
    // height is the picture's in both cases.
    const double width = look_.backgroundWidth > 0 ? look_.backgroundWidth : picture->width();
    background_ = addFrame(this, look_.background, {0, 0, width, double(picture->height())});
    header_ = addLabel(this, "", {headerX, 0}, {.size = look_.textSize, .color = 0xFFFFFF, .bold = true});
    detail_ = addLabel(this, "", {detailX, picture->height() + detailGap, look_.detailWidth},
                       {.size = look_.textSize, .color = 0xFFFFFF, .touchable = true, .markup = true});
    detail_->linkActivated.connect(this, [this](const std::string& link) { ItemLink::tapped(this, link); });
    blessing_ = addLabel(this, "", {detailX, 0, blessingWidth}, {.size = look_.textSize, .color = blessingColor});
    placeBlessing();
}

void HookDetailItemBase::setData(const CleanMissionBonusInfo& result) {
    header_->setText(StringUtil::format(tr(528), result.round));  // Round {0}
    // Centred after the text is set, since the label's height enters the sum. A strip of 40 and a
    // header of 27 give 6.5, floored to a whole 6.
    header_->setY(std::floor((background_->height() - header_->height()) / 2));
    const int size = look_.textSize;
    const auto gain = [size](const std::string& text, int value, Color color) {
        return text + colored("+" + std::to_string(value), color, {.size = size});
    };
    std::string markup;
    // A gain of zero is left out together with its gap. Exp 120, gold 0 and honor 5 give "+120",
    // one gap, then "+5", each number after its own label.
    if (result.exp != 0) markup += gain(tr(388), result.exp, 0x33FF00) + look_.gainsGap;    // Practice
    if (result.gold != 0) markup += gain(tr(148), result.gold, 0x33FF00) + look_.gainsGap;  // Gold
    if (result.honor != 0) markup += gain(tr(417), result.honor, 0xFFFF00);                 // Diamond
    // A line for each item, under the gains; the last needs no break below it.
    const auto& items = result.cleanMissionItemList;
    // `first` must not be asked for more than the list holds, hence the minimum: 3 items give 3
    // lines, 80 give the first 50.
    for (const CleanMissionItemInfoData& item : std::span(items).first(std::min(items.size(), maxItemLines))) {
        const std::string name = inQualityColor(item.itemName, item.itemColor, {.size = size});
        markup += "<br>" + ItemLink::around(item.tplId, name) + "*" + std::to_string(item.itemNum);
        if (item.status == 1)
            markup += colored("【" + tr("has_solder") + "】", soldColor, {.size = look_.soldSize});  // Sold
    }
    detail_->setMarkup(markup);
    placeBlessing();
}

void HookDetailItemBase::showZhuFuResult(int result) {
    // 20 ends in "+20%". Zero or less empties the text, which is how `itemHeight` knows to reserve
    // no space for it.
    blessing_->setText(result > 0 ? tr(10175) + "+" + std::to_string(result) + "%" : "");  // Bliss: Gold
    placeBlessing();
}

void HookDetailItemBase::showBattlingMsg(int round) {
    header_->setText(tr(467) + std::to_string(round) + tr(529));  // No.1Negotiation
    header_->setY(std::floor((background_->height() - header_->height()) / 2));
    detail_->setText(tr(530));  // Negotiating...
    // The detail's height may have changed with its new text, so the blessing moves along; its own
    // text stays as it was.
    placeBlessing();
}

/// Under the detail, so that it never covers a line of it.
void HookDetailItemBase::placeBlessing() { blessing_->setY(detail_->y() + detail_->textHeight()); }

// With the detail at 42, its text 60 high and a blessing of 20, the next row goes at 42 + 60 + 20
// + 5 = 127, or at 107 without a blessing.
double HookDetailItemBase::itemHeight() const {
    const double blessing = blessing_->text().empty() ? 0 : blessing_->textHeight();
    return detail_->y() + detail_->textHeight() + blessing + rowGap;
}
