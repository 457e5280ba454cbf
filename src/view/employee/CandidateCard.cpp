/*
 * Draws a candidate's card from a look that gives pictures, sizes and text areas, so the two
 * variants differ in their look and in how they word the earning rate. build() makes the parts
 * once, and setData() and clear() then fill and empty them, so one card can serve one candidate
 * after another. For the rate, setData() asks the variant for several wordings in order of
 * preference and keeps the first that fits and stays readable.
 */
#include "view/employee/CandidateCard.h"

#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "net/message/data/EmployeeData.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/employee/EmployeeHead.h"

namespace {

// Both text areas must stay inside size: here the earning text ends at 153 + 50 = 203 of 204 and
// at 4 + 115 = 119 of 123.
constexpr CandidateCard::Look employeeHireBarRenderLook{.ground = "hireEmployeeBg",
                                                        .plate = "employeeNamePlate",
                                                        .size = {123, 204},
                                                        .head = {9, 12},
                                                        .headScale = 0.8,
                                                        .textSize = 20,
                                                        .name = {13, 122, 97, 30},
                                                        // Two lines where a long rate needs its own
                                                        .earning = {4, 153, 115, 50}};
constexpr CandidateCard::Look webEmployeeHireBarRenderLook{.ground = "webBlackRectBg",
                                                           .plate = "webNameBg",
                                                           .size = {103, 186},
                                                           .head = {19, 14},
                                                           .headScale = 1,
                                                           .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                           .name = {9, 94, 85, 21},
                                                           .earning = {4, 122, 95, 58}};

}  // namespace

EmployeeHireBarRender::EmployeeHireBarRender(int slot) : CandidateCard(slot, employeeHireBarRenderLook) {}

WebEmployeeHireBarRender::WebEmployeeHireBarRender(int slot) : CandidateCard(slot, webEmployeeHireBarRenderLook) {}

// The one-line form comes first. The second puts the rate on its own line, for a caption and rate
// too wide together.
std::vector<std::string> EmployeeHireBarRender::earningTexts(int percent) const {
    const std::string rate = std::to_string(percent);
    return {StringUtil::format(tr("profit_percent"), rate), StringUtil::format(tr("profit_percent"), "<br>" + rate)};
}

std::vector<std::string> WebEmployeeHireBarRender::earningTexts(int percent) const {
    // The rate in larger letters than the caption, as large as its line holds them.
    std::vector<std::string> texts;
    // Gives four forms, at sizes 22, 20, 18 and 16. The largest must come first, since setData()
    // stops at the first that fits.
    for (int size = 22; size >= 16; size -= 2)
        texts.push_back(tr(10149) + "+<br>" + lettered(std::to_string(percent) + "%", {.size = size}));  // Revenue
    return texts;
}

CandidateCard::CandidateCard(int slot, const Look& look) : look_(look) {
    index = slot;
    // The parts take no touches of their own, so a tap on the head or a label counts for the card.
    setChildrenTouchable(false);
}

void CandidateCard::build() {
    const Look& look = look_;
    const Label label{.size = look.textSize(), .align = Align::Center};
    ground_ = addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    head_ = add(make<EmployeeHead>(look.headScale), look.head);
    // Plate and name label share one rectangle, so the name stays centred on its plate.
    addFrame(this, look.plate, look.name);
    name_ = addLabel(this, "", look.name, label);
    earning_ = addLabel(this, "", look.earning, label);
}

void CandidateCard::setData(const EmployeeModel& candidate) {
    // clear() hides the head, so a card used again has to show it.
    head_->setVisible(true);
    head_->show(candidate);
    showName(name_, candidate.ename,
             [&](const std::string& shown) { return inQualityColor(shown, candidate.enature); });
    // The first form whose letters stand at a name's size at least; a rate of many digits stands whole in the last.
    for (const std::string& text : earningTexts(candidate.eincreaseRate)) {
        // Each form is set into the label before it is judged, because overflow and letter scale
        // are measured on the text it holds. If none passes, the last one set remains.
        earning_->setMarkup(qualityColored(text, candidate.enature));
        if (!earning_->overflows() && earning_->letterScale() >= readableScale) break;
    }
}

// Ground, plate and selection are left alone, so an empty slot still looks like a card.
void CandidateCard::clear() {
    head_->setVisible(false);
    name_->setText("");
    earning_->setText("");
}

void CandidateCard::setSelected(bool selected) {
    // An empty filter list takes the selection mark off again.
    ground_->setFilters(selected ? FilterUtil::getTargetSelectedFilterArray() : Filters{});
}
