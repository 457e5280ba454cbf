/*
 * Draws an employee's head in a frame chosen for the phone or the tablet. build() creates the
 * frame and an image of fixed size, and show() only changes the image's path, so it needs a built
 * head.
 */
#include "view/employee/EmployeeHead.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "net/message/data/EmployeeData.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char* frame;
    Rect picture;
};
constexpr Look phoneLook{.frame = "touxiang", .picture = {10, 7, 110, 110}},
    tabletLook{.frame = "webHeadBg", .picture = {2, 9, 60, 60}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

EmployeeHead::EmployeeHead(double scale) {
    setScale(scale);
    setTouchable(false);
}

void EmployeeHead::build() {
    // The qualifier is needed because the local name hides the function.
    const Look& look = ::look();
    addPicture(this, look.frame);
    picture_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD, true), look.picture.topLeft());
    picture_->setSize(look.picture.width, look.picture.height);
}

void EmployeeHead::show(const EmployeeModel& employee) {
    picture_->setImagePath(PathProxy::getEmployeeSmallHeadPath(employee.eimgid));
}
