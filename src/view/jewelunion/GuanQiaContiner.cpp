/*
 * Shows the alliance's stages as a row of icons, each with its tip and tap. setData keeps a copy
 * of the list, picks the current stage and sets the icon count, and fillIcon gives an icon its
 * stage from that copy. setCurrentFloor acts on the current stage, so it has an effect only after
 * a setData that found one.
 */
#include "view/jewelunion/GuanQiaContiner.h"

#include <algorithm>

#include "components/GameImage.h"
#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "utils/StringUtil.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

constexpr const char* lockedIcon = "notOpenedJewel";

}  // namespace

void GuanQiaContiner::GuanQiaItem::build() {
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    icon_->setWidth(size_);
    icon_->setHeight(size_);
}

void GuanQiaContiner::GuanQiaItem::setData(const JewelryAllanceCrossingInfoData& stage, int tipWidth) {
    const bool current = stage.roleSataeOrNot == 1;
    passed_ = stage.crossingPassOrNot == 1;
    name_ = escapeMarkup(stage.crossingName);
    tipWidth_ = tipWidth;
    icon_->setImagePath(PathProxy::getItemIcon(current || passed_ ? std::to_string(stage.iconId) : lockedIcon));
    // Passed comes before current, so a stage flagged as both gets the passed tip and keeps its
    // tap.
    if (passed_) {
        tip_ = StringUtil::format(tr("change_diamond_prompt"), name_);  // Already passed {0}. Click to go to ...
    } else if (current) {
        // Floor 0 stands in until setCurrentFloor writes the tip again with the real number.
        tip_ = StringUtil::format(tr("current_position_prompt"), name_, 0);  // {0} stage {1} Current
    } else {
        tip_ = StringUtil::format(tr("guan_qia_condition"), name_,
                                  escapeMarkup(stage.battleNowCrossing));  // {0} needs to pass stage {1}
    }
}

void GuanQiaContiner::GuanQiaItem::setCurrentFloor(int floor) {
    tip_ = StringUtil::format(tr("current_position_prompt"), name_, floor);  // {0} stage {1} Current
}

void GuanQiaContiner::GuanQiaItem::showTips(Event& event) {
    TipsHost::show({.markup = tip_, .at = event.stagePoint, .width = tipWidth_, .inset = 2, .extraHeight = 4});
}

void GuanQiaContiner::GuanQiaItem::tapItem(Event&) {
    if (passed_) Doors::open(PanelType::PANEL_EXCHANGE_GEM);
}

void GuanQiaContiner::build() {
    const Look& look = look_;
    if (look.frame) addFrame(this, look.frame, {0, 0, look.frameSize.width, look.frameSize.height});
    icons_ = add(RowList<GuanQiaItem>::create({.step = look.step, .first = look.first},
                                              {.make = {this, [this] { return make<GuanQiaItem>(look_.iconSize); }},
                                               .fill = {this, &GuanQiaContiner::fillIcon}}));
}

void GuanQiaContiner::fillIcon(GuanQiaItem& icon, int index) {
    icon.setData(stages_.at(std::size_t(index)), look_.tipWidth);
    // setData on the icon has just written floor 0 or the passed tip, so a floor already told is
    // put back at each fill.
    if (index == current_ && floor_) icon.setCurrentFloor(*floor_);
}

void GuanQiaContiner::setData(const std::vector<JewelryAllanceCrossingInfoData>& stages) {
    stages_ = stages;
    current_ = -1;
    floor_.reset();
    // Searched from the end, so the last flagged stage wins: flags 1, 1, 0 give index 1, and no
    // flag leaves -1.
    for (int j = int(stages.size()) - 1; j >= 0; --j) {
        if (stages[std::size_t(j)].roleSataeOrNot == 1) {
            current_ = j;
            break;
        }
    }
    // Comes last, because filling reads stages_, current_ and floor_. Eight stages on a bar with
    // room for six show six.
    icons_->setCount(std::min(int(stages.size()), look_.most));
}

void GuanQiaContiner::setCurrentFloor(int floor) {
    if (current_ < 0) return;
    floor_ = floor;
    // The current stage can lie past the last icon shown; its floor is then only remembered.
    if (GuanQiaItem* icon = icons_->row(current_)) icon->setCurrentFloor(floor);
}
