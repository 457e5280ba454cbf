/*
 * Collects two numbers from the player, has them confirmed in a prompt and sends them, with the
 * promised rewards shown below the fields. Opening the panel requests the rewards, and their
 * answer fills the row of slots while the panel shows. Submitting only opens the prompt; its
 * callback sends the numbers, and the server's result then decides whether the panel closes. Each
 * slot keeps its own item, from which it builds a tooltip.
 */
#include "view/recharge/WebVIPMailListPanel.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/InputText.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/AddressbookCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/CommonItem.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/RewardEvents.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/IInfoSurePanel.h"

namespace {

constexpr int fieldLength = 16;
constexpr Rect qqRow{60, 70, 360, 28}, mobileRow{60, 110, 360, 28}, note{40, 196, 400, 40};
constexpr double fieldX = 150, fieldWidth = 220;
constexpr Point submitPlace{190, 150}, firstReward{70, 244};
constexpr double rewardStep = 120;
constexpr Size icon{50, 50};
constexpr Point tipsOffset{80, 80};
constexpr int equipTipsWidth = 300, tipsWidth = 260, nameWidth = 100;

}  // namespace

void VipMailReward::build() {
    addPicture(this, "webItemBg");
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), {0, 0});
    icon_->setSize(icon.width, icon.height);
    count_ = addLabel(this, "", {0, icon.height - 16, icon.width - 2, 16},
                      {.size = 12, .color = 0xFFFFFF, .align = Align::Right});
    name_ = addLabel(this, "", {0, icon.height + 4, nameWidth, 18}, {.size = 12, .markup = true});
}

void VipMailReward::setData(const CommonItem* item) {
    // The slot keeps a copy, so its tooltip does not depend on the caller's list. Null clears the
    // item as well as hiding the slot, which makes showTips do nothing.
    item_ = item ? make<CommonItem>(*item) : nullptr;
    setVisible(item != nullptr);
    if (!item) return;
    icon_->setImagePath(PathProxy::getItemIcon(item->icon));
    count_->setText(std::to_string(item->count));
    // The name becomes part of a markup string, so it is escaped first; a "<" in it would
    // otherwise be read as a tag.
    name_->setMarkup(StringUtil::getMingGeQualityName(item->rarity, escapeMarkup(item->name), 12));
}

/// A scroll's tooltip comes from the server, at the finger.
void VipMailReward::showTips(Event& event) {
    if (!item_) return;
    // Tooltips built here open 80 to the right of the slot's corner and 80 below it, wherever in
    // the slot the finger is.
    const Point at = localToGlobal() + tipsOffset;
    TipsPanel* tips = TipsPanel::getInstance();
    switch (StringUtil::getItemTypeByCatalog(item_->itemCatalogue)) {
        case WeapopPropType::EQUIP:
            tips->showXuanYaoTips(TipsContent::getEquipTipsHtmlString(item_.get()), at, {.width = equipTipsWidth});
            break;
        case WeapopPropType::MATERIAL:
            tips->show(TipsContent::getPropTipsHtmlString(item_.get()), at, {.width = tipsWidth});
            break;
        case WeapopPropType::JUANZHOU:
            // The place for the answer is noted before the request is sent, so it is known by the
            // time the answer arrives.
            AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
            ItemCGMessage::CG_GET_ITEM_INFO_TIPS(item_->templateId, "");
            break;
        case WeapopPropType::LIBAO:
            tips->show(TipsContent::getLiBaoHtmlString(item_.get()), at, {.width = tipsWidth});
            break;
        default: break;
    }
}

void WebVIPMailListPanel::initPanel() {
    initBackground("webVipMailListBg");
    setTitle(tr("vip_mail_list"));  // VIP Address List
    showCloseBtn();
    const Label text{.size = deviceLook().text.content};
    // Makes a caption, a frame and an input for one row. The frame reaches 4 past the input at
    // each side and 2 above and below: for the first row the input is at 150, 70 with 220 by 28,
    // and the frame at 146, 68 with 228 by 32.
    const auto field = [&](const Rect& row, const std::string& caption) {
        addLabel(this, caption, row, text);
        addFrame(this, "webPasswordInputBg", {fieldX - 4, row.y - 2, fieldWidth + 8, row.height + 4});
        const auto made = add(make<InputText>(fieldWidth, row.height, "0-9"), {fieldX, row.y});
        made->maxChars = fieldLength;
        made->setDefaultFormat({.size = double(deviceLook().text.content + 4)});
        return made;
    };
    qq_ = field(qqRow, tr("qq_number"));                                          // QQ:
    mobile_ = field(mobileRow, tr("mobile_number"));                              // Mobile:
    add(Button::create(tr("submit_info"), {this, [this](Button*) { submit(); }},  // Tips
                       {.skin = "webCommerceLittleBtnBg"}),
        submitPlace);
    addLabel(this, tr("vip_mail_list_info"),
             note,  // You will get the rewards below after a successful verification ...
             {.size = deviceLook().text.content, .multiline = true});
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        rewards_[i] = add(make<VipMailReward>(), {firstReward.x + double(i) * rewardStep, firstReward.y});
        rewards_[i]->setData(nullptr);
        // Setting null has just hidden the slot, so it is shown again: until the rewards arrive
        // the row consists of empty slots.
        rewards_[i]->setVisible(true);
    }
    // Rewards that come while the panel is closed are ignored, because didShow requests them again
    // at the next opening.
    NResponder::add(ApplicationCMD::VIP_MAIL_LIST_REWARDS, this, [this](const std::vector<Ref<CommonItem>>& rewards) {
        if (inShow()) setData(rewards);
    });
    NResponder::add(ApplicationCMD::VIP_MAIL_LIST_COMMITTED, this, &WebVIPMailListPanel::committed);
}

void WebVIPMailListPanel::didShow() { AddressbookCGMessage::CG_ADDRESS_BOOK(); }

void WebVIPMailListPanel::didClose() {
    // Numbers typed but not sent are dropped too, so the panel opens with blank fields.
    qq_->setText("");
    mobile_->setText("");
}

void WebVIPMailListPanel::setData(const std::vector<Ref<CommonItem>>& rewards) {
    // All slots are set each time, so those beyond a shorter list are hidden and lose their old
    // item. Rewards beyond the last slot are not shown.
    for (std::size_t i = 0; i < rewards_.size(); ++i)
        rewards_[i]->setData(i < rewards.size() ? rewards[i].get() : nullptr);
}

/// The prompt shows the numbers as typed, either of which may be empty, and sends them on OK.
void WebVIPMailListPanel::submit() {
    // The texts are copied and captured by value, so what is sent is what the prompt showed, even
    // if the fields are edited or cleared meanwhile.
    const std::string qq = qq_->text(), mobile = mobile_->text();
    // One number is enough; only two empty fields stop here, without a prompt.
    if (qq.empty() && mobile.empty()) return;
    const auto green = [](const std::string& text) { return colored(escapeMarkup(text), 0x00FF00); };
    // Please confirm the information below. / QQ: / Mobile:
    const std::string lines = tr(10306) + "\n\n" + tr(10307) + green(qq) + "\n\n" + tr(10308) + green(mobile);
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<IInfoSurePanel>(PanelType::PANEL_INFO_SURE))
        prompt->ask(colored(lines, 0xFFFFFF, {.size = TextStyle::fontSize_13}),
                    {this, [qq, mobile] { AddressbookCGMessage::CG_ADDRESS_BOOK_COMMIT(qq, mobile); }});
}

void WebVIPMailListPanel::committed(int result) {
    // Any result other than 1 leaves the panel open with the typed numbers still in the fields.
    if (result == 1 && inShow()) close();
}
