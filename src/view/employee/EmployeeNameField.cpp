/*
 * Lets a player rename an employee in place, under one of two sets of rules picked by device.
 * `show` stores the id, name and quality that the later steps rely on, `edit` opens the field, and
 * losing the focus runs `commit`, which closes it and sends a changed name. The kept name is
 * replaced only by `show`, so it stays the fallback until a new record is shown.
 */
#include "view/employee/EmployeeNameField.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/EmployeeCGMessage.h"
#include "net/message/data/EmployeeData.h"
#include "platform/Utf.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

// A Chinese character counts twice.
constexpr int shortestName = 4, longestName = 8;

struct Look {
    bool countsLength;    // a name is held to a count of characters and checked as it is given; else cut to its width
    bool showsTypedName;  // the typed name shows while the server is asked to take it
};
constexpr Look phoneLook{.countsLength = true, .showsTypedName = true};
constexpr Look tabletLook{.countsLength = false, .showsTypedName = false};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

EmployeeNameField::EmployeeNameField(Size box, int textSize) {
    TextUtils::setUp(
        this, "",
        {.size = textSize, .color = 0xFFFFFF, .align = Align::Center, .width = box.width, .height = box.height});
    // The field starts closed; `edit` is what opens it.
    setEditing(false);
    if (look().countsLength) maxChars = longestName;
}

void EmployeeNameField::build() {
    InputField::build();
    if (!look().countsLength) edited.connect(this, &EmployeeNameField::cutToWidth);
    on(EventType::FocusOut).connect(this, &EmployeeNameField::commit);
}

void EmployeeNameField::show(const EmployeeModel& employee) {
    employeeId_ = employee.eid;
    keptName_ = employee.ename;
    quality_ = employee.enature;
    showKeptName();
}

void EmployeeNameField::edit() {
    setEditing(true);
    takeFocus();
    // The whole name is selected, so typing replaces it.
    setSelection(0, length());
}

void EmployeeNameField::setEditing(bool editing) {
    editable = editing;
    setTouchable(editing);
}

void EmployeeNameField::showKeptName() { setMarkup(inQualityColor(keptName_, quality_)); }

void EmployeeNameField::cutToWidth() {
    // Markup is set again only if the cut removed something, so a name that fits is left alone
    // while it is typed.
    if (const std::string cut = StringUtil::cutToWidth(text(), longestName); cut != text())
        setMarkup(inQualityColor(cut, quality_));
}

void EmployeeNameField::commit() {
    setEditing(false);
    if (look().countsLength && !hasFittingLength()) return showKeptName();
    // The message has to read the typed text before `showKeptName` overwrites it. An unchanged
    // name sends nothing.
    if (text() != keptName_) EmployeeCGMessage::CG_EMPLOYEE_CHANGE_NAME(employeeId_, text());
    if (!look().showsTypedName) showKeptName();
}

bool EmployeeNameField::hasFittingLength() {
    // Five Chinese characters count 10 and are refused, four count 8 and pass, and one counts 2
    // and is too short.
    const int bytes = Utf::gb2312Length(text());
    if (bytes >= shortestName && bytes <= longestName) return true;
    PromptInfo::showContent(tr(bytes < shortestName ? 538 : 539));  // Min:4 characters, Max:8 characters
    return false;
}
