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

constexpr CandidateCard::Look employeeHireBarRenderLook{.ground = "hireEmployeeBg",
                                                        .plate = "employeeNamePlate",
                                                        .size = {123, 204},
                                                        .head = {9, 12},
                                                        .headScale = 0.8,
                                                        .textSize = 20,
                                                        .name = {13, 122, 97, 30},
                                                        .earning = {4, 160, 115, 32}};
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

std::string EmployeeHireBarRender::earningText(int percent) const {
    return StringUtil::format(tr("profit_percent"), percent);
}

std::string WebEmployeeHireBarRender::earningText(int percent) const {
    return tr(10149) + "+<br>" + lettered(std::to_string(percent) + "%", {.size = 22});  // Revenue
}

CandidateCard::CandidateCard(int slot, const Look& look) : look_(look) {
    index = slot;
    setChildrenTouchable(false);
}

void CandidateCard::build() {
    const Look& look = look_;
    const Label label{.size = look.textSize(), .align = Align::Center};
    ground_ = addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    head_ = add(make<EmployeeHead>(look.headScale), look.head);
    addFrame(this, look.plate, look.name);
    name_ = addLabel(this, "", look.name, label);
    earning_ = addLabel(this, "", look.earning, label);
}

void CandidateCard::setData(const EmployeeModel& candidate) {
    head_->setVisible(true);
    head_->show(candidate);
    name_->setMarkup(inQualityColor(candidate.ename, candidate.enature));
    earning_->setMarkup(qualityColored(earningText(candidate.eincreaseRate), candidate.enature));
}

void CandidateCard::clear() {
    head_->setVisible(false);
    name_->setText("");
    earning_->setText("");
}

void CandidateCard::setSelected(bool selected) {
    ground_->setFilters(selected ? FilterUtil::getTargetSelectedFilterArray() : Filters{});
}
