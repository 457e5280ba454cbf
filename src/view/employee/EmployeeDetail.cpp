/*
 * Builds the page for one employee and runs its upgrade and dismissal. The constructor only keeps
 * a layout table; build() creates the children in four steps, and setData() and
 * upNatureCondition() fill them afterwards. The employee has to be set first, since terms for
 * anyone not on show are dropped. Both calls, and a change of upgrade kind, end in showTerms(),
 * which decides what the upgrade box shows. The phone and web subclasses differ in layout, back
 * button, tip and what follows an upgrade request.
 */
#include "view/employee/EmployeeDetail.h"

#include <cmath>

#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "shell/events/EmployeeEvents.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsType.h"
#include "view/employee/EmployeeHead.h"
#include "view/employee/EmployeeNameField.h"
#include "view/employee/IFirePrompt.h"
#include "view/employee/StarLevel.h"

namespace {

// These are both the places of the check boxes in kinds_ and the number upgrade() sends to the
// server, so reordering the boxes would change what is asked for.
constexpr int commonUpgrade = 0, superUpgrade = 1;
constexpr int renameTips = 7501;
constexpr double boxMargin = 12;
constexpr Point phoneBack{31, 516};

/// Lines of a caption and a value, the values in a column.
struct Table {
    Rect area;
    double captionWidth, lineHeight;

    Rect line(int index) const { return {area.x, area.y + index * lineHeight, area.width, lineHeight}; }
    Ref<TextField> row(Sprite* parent, std::string_view caption, int index, const Label& look) const {
        return row(parent, caption, index, look, look);
    }
    // Returns the value's label alone, empty for now; the caption is not handed back. In the
    // phone's figures the caption takes 90, so the value starts at x 268 and is 153 wide.
    Ref<TextField> row(Sprite* parent, std::string_view caption, int index, const Label& captionLook,
                       const Label& look) const {
        const Rect place = line(index);
        addLabel(parent, caption, {place.x, place.y, captionWidth, place.height}, captionLook);
        return addLabel(parent, "", {place.x + captionWidth, place.y, place.width - captionWidth, place.height}, look);
    }
};

// A rate of 15 reads "Revenue+15%" in English. The text brings its own caption, which is why
// addFigures() gives it a full line instead of a table row.
std::string revenueText(int percent) { return StringUtil::format(tr(313), percent); }  // Revenue+{0}%

// kindSize is left at 0, so the check boxes keep their own label size. The box is 148 high; less a
// margin of 12 above and below, that leaves 124, exactly four lines of 31.
constexpr EmployeeDetail::Look employeeSingleInfoLook{.textSize = 20,
                                                      .lineHeight = 31,
                                                      .head = {34, 104},
                                                      .rename = {380, 96},
                                                      .name = {178, 98, 192, 36},
                                                      .figures = {178, 140, 243, 124},
                                                      .heading = {34, 256, 140, 32},
                                                      .box = {31, 290, 390, 148},
                                                      .figureCaptionWidth = 90,
                                                      .termCaptionWidth = 170,
                                                      .commonKind = {42, 456},
                                                      .superKind = {236, 456},
                                                      .upgrade = {295, 516},
                                                      .fire = {153, 516},
                                                      .upgradeSkin = "button",
                                                      .fireSkin = "button",
                                                      .fireInk = ColorUtil::DefaultButtonTextColor,
                                                      .headingSize = 32,
                                                      .nameSize = 32,
                                                      .degreeTips = false};
// headingSize stays 0, which makes the heading two above the text's size, and degreeTips keeps its
// default of true. The heights again hold four lines of 22: 88 for the figures, and 112 less 24
// for the box.
constexpr EmployeeDetail::Look webEmployeeInfoLook{.textSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                   .lineHeight = 22,
                                                   .head = {256, 60},
                                                   .rename = {500, 56},
                                                   .name = {340, 56, 152, 26},
                                                   .figures = {340, 88, 212, 88},
                                                   .heading = {246, 176, 94, 24},
                                                   .box = {243, 202, 311, 112},
                                                   .figureCaptionWidth = 66,
                                                   .termCaptionWidth = 130,
                                                   .commonKind = {272, 328},
                                                   .superKind = {414, 328},
                                                   .upgrade = {296, 370},
                                                   .fire = {426, 370},
                                                   .upgradeSkin = "webButtonYellow",
                                                   .fireSkin = "webButtonGreen",
                                                   .fireInk = 0xFFFFFF,
                                                   // the box's size runs the two labels into each other
                                                   .kindSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                   // at the text's own 32 the name is cut by its 26-high plate
                                                   .nameSize = 0};

}  // namespace

EmployeeSingleInfo::EmployeeSingleInfo(Callback<> goBack)
    : EmployeeDetail(employeeSingleInfoLook), goBack_(std::move(goBack)) {}

void EmployeeSingleInfo::build() {
    // Without this call the shared labels would stay null, and setData() writes to them.
    EmployeeDetail::build();
    add(Button::create("", {this, [this] { goBack_(); }}, {.skin = "backquest"}), phoneBack)->setName("backToList");
}

// The phone's page leaves this tip empty, so its barred upgrade button has no reason to give.
WebEmployeeInfo::WebEmployeeInfo() : EmployeeDetail(webEmployeeInfoLook) { tipAtTop_ = tr("nature_most"); }

// Called by upgrade() after the message has gone out; the two types listed are the replies the
// loading mask is to wait for.
void WebEmployeeInfo::upgradeRequested() {
    MaskLoading::awaitReply(MaskLoadingType::EMPLOYEE_UP_NATURE,
                            {MessageType::GC_EMPLOYEE, MessageType::GC_EMPLOYEE_CHECK_UPDATE_STAR_NATURE});
}

// Keeps a reference, not a copy, so the look must outlive the page. Both tables above have static
// storage, and the deleted overload turns a temporary into a compile error.
EmployeeDetail::EmployeeDetail(const Look& look) : look_(look) {}

void EmployeeDetail::build() {
    const Look& look = look_;
    addHeader(look);
    addFigures(look);
    addUpgradeBox(look);
    addControls(look);
    // Has to come last, as it uses atTop_, conditions_ and upgradeButton_ from the steps before.
    // With no terms yet it hides the first two and leaves the button enabled.
    showTerms();
}

void EmployeeDetail::addHeader(const Look& look) {
    head_ = add(make<EmployeeHead>(), look.head);
    addFrame(this, "employeeNamePlate", look.name);
    const int nameSize = look.nameSize() != 0 ? look.nameSize() : look.textSize() + 2;
    name_ = add(make<EmployeeNameField>(look.name.size(), nameSize), look.name.topLeft());
    // The button is bound to the name field itself, so name_ must already exist here.
    const auto rename = Button::create<ButtonWithTips>("", {name_, &EmployeeNameField::edit},
                                                       {.kind = ButtonType::EMPLOYEE_CHANGE_NAME});
    add(rename, look.rename)->tipsId = renameTips;
    rename->setName("rename");
}

void EmployeeDetail::addFigures(const Look& look) {
    const Table table{look.figures, look.figureCaptionWidth, look.lineHeight};
    // The values in brown, their captions in the plain text's black.
    const Label brown{.size = look.textSize(), .color = ColorUtil::RGB_BROWN}, plain{.size = look.textSize()};
    // With tips the caption is a separate field, and the row gets an empty caption so that its
    // value still falls in the same column.
    if (look.degreeTips) {
        add(TextUtils::createTipsTextField(TipsType::EMPLOYEE_EXP_INFO_TIPS, tr(297), plain),
            table.line(0).topLeft());  // Degree:
        degree_ = table.row(this, "", 0, brown);
    } else {
        degree_ = table.row(this, tr(297), 0, plain, brown);  // Degree:
    }
    quality_ = table.row(this, tr(411), 1, plain, brown);      // Quality:
    stars_ = add(make<StarLevel>(), table.line(2).topLeft());  // from the left, to leave room for more than five
    revenue_ = addLabel(this, "", table.line(3), brown);
}

void EmployeeDetail::addUpgradeBox(const Look& look) {
    const Table table{look.box.inflated(-boxMargin, -boxMargin), look.termCaptionWidth, look.lineHeight};
    const Label white{.size = look.textSize(), .color = 0xFFFFFF};
    // At the text's own 32 the tablet's "提升条件" stands at 0.70 in its 94.
    const int headingSize = look.headingSize() != 0 ? look.headingSize() : look.textSize() + 2;
    addLabel(this, tr(315), look.heading, {.size = headingSize});  // Req.
    addFrame(this, "employeeInset", look.box);

    // Groups the four lines of terms so that showTerms() can switch them with one call. atTop_
    // stays outside, because it shows when they do not.
    conditions_ = add(make<Sprite>());
    // New Quality:, a line for the stars, New Effect:, Cost Degree:
    const auto captions = StringUtil::split(tr(459), '\n');
    // A translation with fewer than four lines gives empty captions instead of a read past the
    // end.
    const auto caption = [&](int i) { return i < int(captions.size()) ? captions[i] : std::string(); };
    nextQuality_ = table.row(conditions_, caption(0), 0, white);
    table.row(conditions_, caption(1), 1, white);  // the stars stand in its value's place
    nextStars_ = conditions_->add(make<StarLevel>(), table.line(1).topLeft() + Point{table.captionWidth, 0});
    nextRevenue_ = table.row(conditions_, caption(2), 2, white);
    cost_ = table.row(conditions_, caption(3), 3, white);

    // At the text's own size in a line of its height, centred in the box.
    const Rect middle = table.line(1).moved({0, look.lineHeight / 2});
    const Label atTop{.color = 0xFFFFFF, .align = Align::Center};
    const double atTopHeight = std::ceil(atTop.size * 1.4);
    const Rect atTopLine{middle.x, middle.center().y - atTopHeight / 2, middle.width, atTopHeight};
    atTop_ = addLabel(this, tr(412), atTopLine, atTop);  // Quality reached the max
}

void EmployeeDetail::addControls(const Look& look) {
    const auto addKind = [&](int kind, const std::string& label, Point place) {
        const auto box = add(CheckBox::create({.index = kind, .inGroup = true}), place);
        box->setLabel(label, look.kindSize() != 0 ? look.kindSize() : box->labelTextSize, box->textColor);
        return box;
    };
    // COM Upg., Super Upg.
    kinds_.setItemList(
        std::vector{addKind(commonUpgrade, tr(222), look.commonKind), addKind(superUpgrade, tr(82), look.superKind)});
    kinds_.setSelectedIndex(commonUpgrade);
    // Connected after the first selection, because showTerms() needs upgradeButton_, which is
    // created just below.
    kinds_.selectedIndexSet.connect(this, &EmployeeDetail::showTerms);

    upgradeButton_ =
        add(Button::create<ButtonWithTips>(tr(314), {this, &EmployeeDetail::upgrade}, {.skin = look.upgradeSkin}),
            look.upgrade);  // Upg.
    add(Button::create(tr(143), {this, &EmployeeDetail::fire}, {.skin = look.fireSkin, .color = look.fireInk}),
        look.fire);  // Fire
}

// Needs a built page and a non-null employee. employee_ is replaced before showTerms() because
// shows() compares with it. Terms of the previous employee are kept but no longer match, so they
// stay hidden until that employee is shown again or new terms replace them.
void EmployeeDetail::setData(const Ref<const EmployeeModel>& employee) {
    employee_ = employee;
    head_->show(*employee);
    name_->show(*employee);
    degree_->setText(std::to_string(employee->eskill));
    quality_->setText(StringUtil::getEmployeeNatureName(employee->enature));
    stars_->setLevel(employee->starLevel);
    revenue_->setText(revenueText(employee->eincreaseRate));
    showTerms();
}

void EmployeeDetail::upNatureCondition(const Terms& terms) {
    // A reply can come after another employee was chosen; without this test it would overwrite the
    // terms that belong to the one on show.
    if (!shows(terms.employeeId)) return;
    terms_ = terms;
    showTerms();
}

// Terms that are absent or for another employee hide both the conditions and the line about the
// maximum. Otherwise isBest decides: 0 shows the conditions, 1 shows the line and bars the button,
// and another value shows the line with the button still enabled.
void EmployeeDetail::showTerms() {
    const bool known = terms_ && shows(terms_->employeeId);
    const bool barred = known && terms_->isBest == 1;
    atTop_->setVisible(known && terms_->isBest != 0);
    conditions_->setVisible(known && terms_->isBest == 0);
    upgradeButton_->setEnable(!barred);
    // Set on each pass, so the diamond tip of the super kind is gone once the common kind is
    // chosen.
    upgradeButton_->tipsMsgInfo = barred ? tipAtTop_ : "";
    // conditions_ was made visible only for known terms, so terms_ holds a value in the lines
    // below.
    if (!conditions_->visible()) return;

    const bool super = kinds_.selectedIndex() == superUpgrade;
    nextQuality_->setMarkup(inQualityColor(StringUtil::getEmployeeNatureName(terms_->nextLevel), terms_->nextLevel));
    nextStars_->setLevel(terms_->nextStarLevel);
    nextRevenue_->setMarkup(inQualityColor(revenueText(terms_->nextIncomeRate), terms_->nextLevel));
    // The kind changes only this cost and the tip; the next quality, stars and revenue are the
    // same for both.
    cost_->setText(std::to_string(super ? terms_->costBondExp : terms_->costExp));
    // {0} diamonds to be cost to upgrade quality
    if (super) upgradeButton_->tipsMsgInfo = StringUtil::format(tr(10151), terms_->costBond);
}

// A negative index means no kind is chosen, and nothing is sent. employee_ is read untested, so a
// press relies on setData() having run.
void EmployeeDetail::upgrade() {
    if (kinds_.selectedIndex() < 0) return PromptInfo::showContent(tr(237));  // Choose a type
    EmployeeCGMessage::CG_EMPLOYEE_UPDATE_STAR_NATURE(employee_->eid, kinds_.selectedIndex());
    upgradeRequested();
}

// Sends nothing to the server itself: the prompt does that once confirmed. If no prompt comes
// back, the press has no effect.
void EmployeeDetail::fire() {
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<IFirePrompt>(PanelType::PANEL_EMPLOYEE_FIRE))
        prompt->setData(*employee_);
}
