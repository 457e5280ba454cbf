/*
 * Draws one employee as a list row and reports taps with the employee's id. A `Look` holds the
 * measures, pictures and options of each of the three row kinds; the shared `build` makes the
 * parts from it, and `setData` fills them, so a row must be built before it is filled. The badges
 * can also be refreshed alone through `updateEmployeeStatus`. The subclasses differ in how they
 * answer a touch: the phone's row brightens after a delay, the idle row at once, and the tablet's
 * row carries a selection frame instead.
 */
#include "view/employee/EmployeeRow.h"

#include "components/DeviceLook.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/EmployeeModelLocator.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/employee/EmployeeHead.h"

namespace {

constexpr double pressDelay = 70;  // milliseconds
constexpr Color selectionColor = 0xFF2400;

/// Empty for a branch that has not arrived yet.
std::string workplace(const EmployeeModel& employee) {
    // A zero company id means that the employee serves nowhere; the lists use the same test to
    // find the idle.
    if (employee.ecompanyid == Long()) return tr(171);  // Vacant
    const auto branch = CompanyModelLocator::getInstance()->getSubCompany(employee.ecompanyid);
    return branch ? branch->qualifyName : "";
}

constexpr EmployeeRow::Look employeeInfoBarRenderLook{.ground = "employeeModelBg",
                                                      .plate = "minggeItemName",
                                                      .head = {10, 10},
                                                      .headScale = 0.85,
                                                      .textSize = 20,
                                                      .name = {132, 14, 130, 28},
                                                      .degree = {130, 50, 190, 30},
                                                      .serving = {130, 82, 250, 30},
                                                      .nameInset = 18,
                                                      .degreeCaption = 297,  // Degree:
                                                      .canUpgrade = "epleCanUpgrade",
                                                      .fullLevel = "elpeLVMax",
                                                      .badge = {322, 12},
                                                      .edgedName = false};
// The name stands on the bar itself, from the left, its hard edge carrying it on the light ground.
constexpr EmployeeRow::Look webEmployeeInfoBarLook{.ground = "webEmployeeBarBg",
                                                   .plate = nullptr,
                                                   .head = {6, 5},
                                                   .headScale = 0.88,
                                                   .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                   .name = {68, 6, 100, 21},
                                                   .degree = {66, 28, 140, 21},
                                                   .serving = {66, 48, 144, 21},
                                                   .degreeCaption = 297,  // Degree:
                                                   .canUpgrade = "webEpleCanUpgrade",
                                                   .fullLevel = "webElpeLVMax",
                                                   .badge = {176, 6},
                                                   .nameAlign = Align::Left};
// The quality colours, white and yellow among them, do not read on the row's cream: the name has a dark plate of its
// own, and stands on it from the left, as a plain field does.
constexpr EmployeeRow::Look idleEmployeeRowLook{.ground = "webIdleEmployeeBg",
                                                .plate = "webEmployeeNamePlate",
                                                .head = {8, 6},
                                                .headScale = 0.88,
                                                .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                .name = {78, 12, 100, 21},
                                                .degree = {194, 12, 84, 21},
                                                .serving = {76, 42, 200, 21},
                                                .edgedName = false,
                                                .nameAlign = Align::Left};

}  // namespace

// The timer runs for 70 ms and fires once, so each touch brightens the row at most once.
EmployeeInfoBarRender::EmployeeInfoBarRender(Tap onTap)
    : EmployeeRow(employeeInfoBarRenderLook, std::move(onTap)), press_(pressDelay, 1) {}

void EmployeeInfoBarRender::build() {
    EmployeeRow::build();
    press_.completed.connect(this, [this] { brighten(); });
}

// The frame is made here rather than in `build` because `selected` reads its parent and must find
// it at any time.
WebEmployeeInfoBar::WebEmployeeInfoBar(Tap onTap)
    : EmployeeRow(webEmployeeInfoBarLook, std::move(onTap)), frame_(make<Shape>()) {}

void WebEmployeeInfoBar::build() {
    EmployeeRow::build();
    // The bounds are taken after the base build has added the row's parts. Drawing one unit inside
    // them keeps the line within the row.
    frame_->graphics().lineStyle(1, selectionColor).drawRect(localBounds().inflated(-1, -1));
    frame_->setFilters(FilterUtil::getTargetSelectedFilterArray());
}

IdleEmployeeRow::IdleEmployeeRow(Tap onTap) : EmployeeRow(idleEmployeeRowLook, std::move(onTap)) {}

// The row keeps a reference to its look, not a copy, so the look must outlive it; the constants
// above do, and the header deletes the overload for temporaries. A caption id of 0 gives an empty
// caption.
EmployeeRow::EmployeeRow(const Look& look, Tap onTap)
    : onTap_(std::move(onTap)), degreeCaption_(look.degreeCaption ? tr(look.degreeCaption) : ""), look_(look) {}

void EmployeeRow::build() {
    const Look& look = look_;
    const Label brown{.size = look.textSize(), .color = ColorUtil::RGB_BROWN};
    // Touches then land on the row itself and not on its pictures or labels.
    setChildrenTouchable(false);
    addPicture(this, look.ground);
    head_ = add(make<EmployeeHead>(look.headScale), look.head);
    // The plate goes in before the name, which must lie on top of it. Both start from the same
    // rectangle.
    if (look.plate) addPicture(this, look.plate, look.name.topLeft());
    // On the phone's row the 130 wide name rectangle starts at x 132; an inset of 18 at each end
    // leaves 94 from x 150.
    name_ =
        addLabel(this, "", look.name.inflated(-look.nameInset, 0), {.size = look.textSize(), .align = look.nameAlign});
    if (look.edgedName) name_->setFilters(FilterUtil::getPureEdgeFilter());
    degree_ = addLabel(this, "", look.degree, brown);
    serving_ = addLabel(this, "", look.serving, brown);
    // A look without badges stops here and leaves `canUpgrade_` null, which `updateEmployeeStatus`
    // takes as its sign to do nothing.
    if (!look.canUpgrade) return;
    canUpgrade_ = addPicture(this, look.canUpgrade, look.badge);
    // Both badges share one spot, and their visibility is settled by `updateEmployeeStatus`.
    fullLevel_ = addPicture(this, look.fullLevel, look.badge);
}

void EmployeeRow::setData(const Ref<const EmployeeModel>& employee) {
    // Stored first, because the badge update at the end and later taps read the employee from
    // here.
    employee_ = employee;
    head_->show(*employee);
    // A name too long for its place is cut in its middle rather than set too small to read.
    showName(name_, employee->ename, [&](const std::string& name) { return inQualityColor(name, employee->enature); });
    // Without a caption, as on the idle row, only the number shows.
    degree_->setText(degreeCaption_ + std::to_string(employee->eskill));
    serving_->setText(Joins::words(tr(95), workplace(*employee)));  // Serving:
    updateEmployeeStatus();
}

// A row not yet filled answers with the zero id.
Long EmployeeRow::employeeId() const { return employee_ ? employee_->eid : Long(); }

// Called apart from `setData` when only the upgrade state may have changed, as it leaves name,
// degree and workplace alone.
void EmployeeRow::updateEmployeeStatus() {
    if (!canUpgrade_) return;
    canUpgrade_->setVisible(EmployeeModelLocator::getInstance()->canUpgrade(employee_));
    fullLevel_->setVisible(EmployeeModelLocator::getInstance()->isFullLevel(employee_));
}

void EmployeeRow::tapItem(Event& event) {
    // The touch look is cleared before the callback, which may change the page. The call is
    // virtual, so on the phone it also stops the timer and a quick tap cannot brighten the row
    // afterwards.
    touchOutItem(event);
    onTap_(employeeId());
}

// The filter list is replaced as a whole, and `touchOutItem` empties it again.
void EmployeeRow::brighten() { setFilters({FilterUtil::getButtonBrightnessFilter()}); }

void EmployeeInfoBarRender::touchOnItem(Event&) {
    // The reset gives each touch its full 70 ms, whatever an earlier one had used up.
    press_.reset();
    press_.start();
}

void EmployeeInfoBarRender::touchOutItem(Event& event) {
    // A finger that leaves after 40 ms stops the timer, so the row never lights up; the base call
    // then clears a light that is already on.
    press_.stop();
    EmployeeRow::touchOutItem(event);
}

// The frame's place in the row is the selection state itself, so there is no separate flag to keep
// in step.
void WebEmployeeInfoBar::setSelected(bool selected) { selected ? addChild(frame_) : removeChild(frame_); }

void WebEmployeeInfoBar::tapItem(Event& event) {
    // The tap is reported to the radio side before the callback runs.
    reportTap();
    EmployeeRow::tapItem(event);
}
