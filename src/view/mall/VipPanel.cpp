#include "view/mall/VipPanel.h"

#include <algorithm>

#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "components/ProgressBar.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/Utf.h"
#include "shell/GameConfig.h"
#include "shell/Observable.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr VipPanelBase::Look phoneLook{
    .levelLine = {10, 48, 460, 40},
    .bar = {10, 92, 250, 22},
    .heading = {10, 124, 460, 40},
    .list = {10, 164, 460, 216},
    .descriptionX = 26,
    .textSize = 20,
    .barLabel = false,
    .plainHeads = true,
};
constexpr VipPanelBase::Look tabletLook{
    .levelLine = {10, 4, 510, 24},
    .bar = {10, 34, 300, 20},
    .heading = {10, 92, 510, 24},
    .list = {10, 120, 510, 230},
    .descriptionX = 18,
    .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
    .barLabel = true,
    .plainHeads = false,  // the band over the bar is 24 high
};

namespace phone {
constexpr Point badge{10, 0}, diamonds{330, 6}, progressIcon{272, 88};
constexpr Rect badgeLevel{62, 4, 120, 40}, progress{306, 88, 170, 28}, monthCard{10, 388, 460, 92};
}  // namespace phone

namespace tablet {
constexpr Rect missing{10, 62, 510, 24};
}  // namespace tablet

constexpr int listLeading = 5;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}
constexpr std::string_view bullet = "•";

/// Text 206 with the level: "None" at 0.
std::string levelText(int level) {
    return StringUtil::format(tr(206), level > 0 ? "VIP" + std::to_string(level) : tr(336));  // Lv Now:{0}; None
}

/// The first two characters of a line, its number, go; they count as characters, not bytes.
std::string withoutNumber(const std::string& line) {
    std::u16string units = Utf::toUtf16(line);
    units.erase(0, std::min<std::size_t>(2, units.size()));
    return Utf::toUtf8(units);
}

}  // namespace

void VipPanelBase::build() {
    // The page's texts have no look of its own: a plain field's black, not bold, at 32 where their bands hold it.
    const Label head = look_.plainHeads ? Label{} : Label{.size = look_.textSize()};
    levelLine_ = addLabel(this, "", look_.levelLine, head);
    bar_ = add(make<ProgressBar>(look_.bar.size(),
                                 look_.barLabel ? ProgressBar::Caption::Fraction : ProgressBar::Caption::None),
               look_.bar.topLeft());
    heading_ = addLabel(this, StringUtil::format(tr(11), 1), look_.heading, head);  // Privileges of VIP{0}:
    listContent_ = make<Sprite>();
    const double descriptionWidth = look_.list.width - look_.descriptionX;
    // The two columns share one size, whichever it is, and the line spacing of 5.
    const Label lines = look_.plainHeads ? Label{.multiline = true, .leading = listLeading}
                                         : Label{.size = look_.textSize(), .multiline = true, .leading = listLeading};
    bullets_ = addLabel(listContent_.get(), "", {0, 0, look_.descriptionX}, lines);
    descriptions_ = addLabel(listContent_.get(), "", {look_.descriptionX, 0, descriptionWidth}, lines);
    scroller_ = add(make<Scroller>(look_.list.size(), DirectionType::VERTICAL, listContent_), look_.list.topLeft());
    initContent();
}

void VipPanelBase::setData(const gc::GC_SHOW_CHARGE_PANEL& info) {
    const int top = GameConfig::MAX_VIP_LEVEL;
    const int next = info.vipLevel >= top ? top : info.vipLevel + 1;
    heading_->setText(StringUtil::format(tr(11), next));  // Privileges of VIP{0}:
    levelLine_->setText(levelText(info.vipLevel));
    bar_->setValue(std::min(info.totalCharge, info.nextVipTotalCharge), info.nextVipTotalCharge);
    showRecord(info);
    const int entry = info.vipLevel <= 0 ? 0 : info.vipLevel >= top ? info.vipLevel - 1 : info.vipLevel;
    showVIPFunction(entry);
}

/// A bullet stands on the first row of each line; a line that wraps gets blank rows under its bullet.
void VipPanelBase::showVIPFunction(int entry) {
    const auto& levels = PlayerDataLocator::getInstance()->vipLevelInfo;
    std::vector<std::string> marks, texts;
    if (entry >= 0 && entry < std::ssize(levels)) {
        const auto& lines = levels[std::size_t(entry)].vipDescs;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool whole = entry != 0 && i + 1 == lines.size();
            marks.emplace_back(whole ? "" : bullet);
            texts.push_back(whole ? lines[i] : withoutNumber(lines[i]));
        }
    }
    for (std::size_t i = texts.size(); i-- > 0;) {
        descriptions_->setText(texts[i]);
        const int rows = descriptions_->numLines();
        marks.insert(marks.begin() + std::ptrdiff_t(i) + 1, std::size_t(std::max(rows - 1, 0)), " ");
    }
    bullets_->setText(joined(marks));
    descriptions_->setText(joined(texts));
    scroller_->update();
}

VipPanel::VipPanel() : VipPanelBase(phoneLook) {}

void VipPanel::initContent() {
    addPicture(this, "vip", phone::badge)->setVisible(GameConfig::showVip != 0);
    badgeLevel_ = addLabel(this, "", phone::badgeLevel);  // a plain field, as the level line
    diamonds_ = add(make<MoneyItem>(MoneyKind::BigDiamond, MoneyLook{.offset = {44, 6}, .size = 22, .color = 0x000000}),
                    phone::diamonds);
    if (const auto& human = PlayerDataLocator::getInstance()->humanInfo) {
        BindingUtils::bindSetter({this, [this](int amount) { diamonds_->setText(StringUtil::getMoneyString(amount)); }},
                                 human->allBond);
    }
    addPicture(this, "vipProgressDiamond", phone::progressIcon);
    progress_ = addLabel(this, "", phone::progress, {.size = 20});
    const auto notice = addLabel(this, "", phone::monthCard, {.size = 18, .multiline = true});
    notice->setMarkup(tr("month_card_desc"));  // Get monthly card; Enjoy value rewards ...
}

void VipPanel::showRecord(const gc::GC_SHOW_CHARGE_PANEL& info) {
    badgeLevel_->setText("Lv." + std::to_string(info.vipLevel));
    progress_->setText(StringUtil::getMoneyString(info.totalCharge) + "/" +
                       StringUtil::getMoneyString(info.nextVipTotalCharge));
}

WebVipPanel::WebVipPanel() : VipPanelBase(tabletLook) {}

void WebVipPanel::initContent() { missing_ = addLabel(this, "", tablet::missing, {.size = deviceLook().text.content}); }

void WebVipPanel::showRecord(const gc::GC_SHOW_CHARGE_PANEL& info) {
    missing_->setText(
        info.vipLevel == GameConfig::MAX_VIP_LEVEL
            ? tr(209)  // Your VIP lv reached the max
            : StringUtil::format(tr(390), info.diffCharge,
                                 info.nextVipLevel));  // Recharge another {0} diamonds to upgrade to VIP{1}
}
