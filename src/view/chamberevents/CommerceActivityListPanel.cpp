#include "view/chamberevents/CommerceActivityListPanel.h"

#include <algorithm>

#include "lang/Texts.h"
#include "model/CommerceActivityModelLocator.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"

namespace {

// The server's list with a frame under each icon, and on the phone a Join that takes touches over half again its size.
constexpr ActivityBarPanel::Look phoneLook = framedIcons(phoneEventList, "itemBlackBg", 1.5);
constexpr ActivityBarPanel::Look tabletLook = framedIcons(tabletEventList, "webItemIconBg", 1);

constexpr int plainText = 0;  // of `buttonState`

void join(int activityId) { CommerceactivityCGMessage::CG_CLICK_COMMERCE_ACITVITY(activityId); }

}  // namespace

CommerceActivityListPanelBase::CommerceActivityListPanelBase(const Look& look)
    : ActivityBarPanel(PanelType::PANEL_COMMERCE_ACTIVITY, look, &join) {}
CommerceActivityListPanel::CommerceActivityListPanel() : CommerceActivityListPanelBase(phoneLook) {}
WebCommerceActivityListPanel::WebCommerceActivityListPanel() : CommerceActivityListPanelBase(tabletLook) {}

std::string CommerceActivityListPanelBase::title() const { return tr("commerce_activity"); }  // Chamber Event

int CommerceActivityListPanelBase::count() const {
    return int(CommerceActivityModelLocator::getInstance()->activityArr().size());
}

/// The prize list is read at the fill: one that comes later changes no bar until the next list.
void CommerceActivityListPanelBase::fillBar(ActivityBar& bar, int index) {
    const CommerceActivityModelLocator* model = CommerceActivityModelLocator::getInstance();
    const CommerceActivityInfoDetailData& event = model->activityArr().at(std::size_t(index));
    const bool button = event.buttonState != plainText;
    const auto& prized = model->chamberActivityEffectList;
    bar.setData(event.activityId, {.icon = event.icon,
                                   .name = event.name,
                                   .time = event.detail,
                                   .stateDesc = event.stateDesc,
                                   .desc = event.desc,
                                   .state = button ? "" : event.content,
                                   .joinLabel = button ? event.content : "",
                                   .glows = button && std::ranges::find(prized, event.activityId) != prized.end()});
}
