/*
 * Builds the exam window for phone and tablet from one shared base. The subclass's initPanel picks
 * a Look, layOut creates the cards, check boxes, button and chooser, and centerChooser places the
 * chooser once it is styled. setData then fixes the examinee, rebuilds the candidates from the
 * model and preselects the first. chooseAssistant and setExamineeAhead keep the choices current,
 * and sit sends them to the server. layOut must come before the rest, which uses its controls
 * without testing them.
 */
#include "view/exam/SecretaryKaoZhengPanel.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/contracts/StaffScreens.h"

namespace {

constexpr ExamPanelBase::Look phoneLook{
    .ground = "blackRectBg",
    .box = "blueRect",
    .headFrame = "touxiang",
    .buttonSkin = "huhangstartbtn",
    .inset = {16, 86, 488, 354},
    .examineeBox = {26, 98, 229, 270},
    .assistantBox = {265, 98, 229, 270},
    .chooserY = 16,
    .headY = 82,
    .nameY = 220,
    .head = {110, 110},
    .orderY = 386,
    .buttonY = 460,
    .labelSize = 24,
    .nameSize = 24,
};
constexpr ExamPanelBase::Look tabletLook{
    .ground = "webBlackRectBg",
    .box = "webBlueRect",
    .headFrame = "webEmployeeHeadBg",
    .buttonSkin = "webButtonRed",
    .inset = {20, 52, 457, 200},
    .examineeBox = {36, 62, 204, 150},
    .assistantBox = {257, 62, 204, 150},
    .chooserY = 8,
    .headY = 46,
    .nameY = 124,
    .head = {60, 60},
    .orderY = 220,
    .buttonY = 261,
    .labelSize = 14,
    .nameSize = 13,
};
constexpr int chooserRows = 10;
// Sent as the last argument of the exam request, so the values are part of the protocol.
constexpr int orderAhead = 1, orderBack = 2;

void returnToSecretaries() { SecretaryDoor::open(SecretaryDoor::Way::List); }

}  // namespace

/// A secretary's head and name in a box.
class ExamCard final : public Sprite {
public:
    // look_ is a reference, so a temporary Look would be gone before build reads it; this overload
    // makes passing one a compile error.
    ExamCard(ExamPanelBase::Look&&, Size) = delete;
    ExamCard(const ExamPanelBase::Look& look, Size box) : nameSize_(look.nameSize), look_(look), box_(box) {}

    void build() override {
        const ExamPanelBase::Look& look = look_;
        const Size box = box_;
        addFrame(this, look.box, {0, 0, box.width, box.height});
        const auto frame = addPicture(this, look.headFrame, {0, look.headY});
        centerAt(frame, box.width / 2);
        // Half of what the frame has over the head on each axis, which centres the head in it: a
        // frame 120 wide around the phone's head of 110 gives 5.
        const Point margin{(frame->width() - look.head.width) / 2, (frame->height() - look.head.height) / 2};
        head_ = add(make<GameImage>(), frame->position() + margin);
        head_->setSize(look.head.width, look.head.height);
        // The line is one and a half text sizes high, rounded to whole units: 24 gives 36, and 13
        // gives 19.5 and so 20.
        const Rect line{6, look.nameY, box.width - 12, std::round(nameSize_ * 1.5)};
        name_ = addLabel(this, "", line, {.size = nameSize_, .align = Align::Center});
    }

    /// Null empties it.
    void setData(const SecretaryData* secretary) {
        head_->setVisible(secretary);
        if (!secretary) {
            head_->dispose();
            return name_->setText("");
        }
        head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary->secretaryPhotoId));
        // The name goes into markup below, so it is escaped first; otherwise a tag character in it
        // would be read as formatting.
        const std::string line =
            fmt::format("{}({}{})", escapeMarkup(secretary->name), tr(20334), secretary->level);  // Lv
        name_->setMarkup(StringUtil::getMingGeQualityName(secretary->nature, line, nameSize_));
    }

private:
    int nameSize_;
    const ExamPanelBase::Look& look_;
    Size box_;
    Ref<GameImage> head_;
    Ref<TextField> name_;
};

void SecretaryKaoZhengPanel::initPanel() {
    initBackground("panel520_540Bg");
    showCloseBtn();
    layOut(phoneLook);
    // Styling follows layOut, which creates the chooser, and precedes centring, which measures its
    // button.
    chooser_->setTextsize(24);
    centerChooser(phoneLook);
}

void WebSecretaryKaoZhengPanel::initPanel() {
    initBackground("web497_307PanelBg");
    showCloseBtn({this, [] { returnToSecretaries(); }});
    layOut(tabletLook);
    chooser_->setDownMenuSkin("webSecretaryMainDrop", "webSecretaryDrop");
    centerChooser(tabletLook);
}

ExamPanelBase::ExamPanelBase() : BasePanel(PanelType::PANEL_SECRETARY_KAOZHEGN, false) {}

void ExamPanelBase::layOut(const Look& look) {
    const Rect &left = look.examineeBox, &right = look.assistantBox;
    setTitle(tr(20328));  // Exam
    addFrame(this, look.ground, look.inset);
    examinee_ = add(make<ExamCard>(look, left.size()), left.topLeft());
    assistant_ = add(make<ExamCard>(look, right.size()), right.topLeft());
    addLabel(this, tr(20329), {left.x, left.y + look.chooserY + 6, left.width, look.labelSize * 1.5},  // Examinee
             {.size = look.labelSize, .color = 0xFFFFFF, .align = Align::Center});

    const auto addOrder = [&](int text, const Rect& over, Callback<> tapped) {
        // Added at x 0 and centred only after the label is set, so that the measured box is the
        // finished one. Over the phone's examinee box the middle is 26 + 229 / 2 = 140.5.
        const auto box = add(CheckBox::create({}, std::move(tapped)), {0, look.orderY});
        box->setLabel(tr(text), look.labelSize, 0xFFFFFF);
        centerAt(box, over.x + over.width / 2);
        return box;
    };
    // Each box reports its own state, the second one inverted, so setExamineeAhead leaves exactly
    // one of the two ticked; unticking a box ticks the other.
    ahead_ = addOrder(20330, left, {this, [this] { setExamineeAhead(ahead_->selected()); }});  // Examinee ahead
    back_ = addOrder(20331, right, {this, [this] { setExamineeAhead(!back_->selected()); }});  // Examinee back
    // Needs both boxes, since it sets the pair.
    setExamineeAhead(true);

    const auto exam =
        Button::create(tr(20332), {this, &ExamPanelBase::sit}, {.skin = look.buttonSkin, .color = 0xFFFFFF});  // Exam
    centerAt(add(exam, {0, look.buttonY}), designSize().width / 2);
    chooser_ = add(DropDownMenu::create({this, &ExamPanelBase::chooseAssistant},
                                        {.labels = {tr(20333)}, .limit = chooserRows}));  // None
}

void ExamPanelBase::centerChooser(const Look& look) {
    const Rect& box = look.assistantBox;
    // On the phone a button 129 wide gets x = 265 + (229 - 129) / 2 = 315 and y = 98 + 16 = 114.
    chooser_->setPosition(std::round(box.x + (box.width - chooser_->defaultButton->width()) / 2),
                          box.y + look.chooserY);
}

void ExamPanelBase::setData(const SecretaryData& secretary) {
    examineeId_ = secretary.id;
    examinee_->setData(&secretary);
    const auto* model = SecretaryModelLocator::getInstance();
    candidates_.clear();
    std::vector<std::string> names;
    for (const Long id : model->secretaryIdList()) {
        // A secretary cannot assist at her own exam. With ids 7, 8 and 9 in the model and 8 as
        // examinee, row 0 is 7 and row 1 is 9.
        if (id == secretary.id) continue;
        candidates_.push_back(model->getSecretary(id));
        names.push_back(candidates_.back()->name);
    }
    // This row has no entry in candidates_, so choosing row 0 then falls past its end and means no
    // assistant. With candidates present the row is not offered.
    if (names.empty()) names.push_back(tr(20333));  // None
    chooser_->setData(std::move(names));
    // Replaces the assistant left from the previous examinee, so the card and the id agree with
    // the chooser's new rows.
    chooseAssistant(0);
}

void ExamPanelBase::chooseAssistant(int row) {
    const SecretaryData* chosen = row < std::ssize(candidates_) ? candidates_.at(row).get() : nullptr;
    // A zero id is what the request carries when there is no assistant.
    assistantId_ = chosen ? chosen->id : Long();
    assistant_->setData(chosen);
}

void ExamPanelBase::setExamineeAhead(bool ahead) {
    ahead_->setSelected(ahead);
    back_->setSelected(!ahead);
}

void ExamPanelBase::sit() {
    // The id is empty until setData and again after closing, and then nothing is sent. The ahead
    // box alone decides the order, as the other mirrors it.
    if (examineeId_)
        SecretaryCGMessage::CG_SECRETARY_EXAM(*examineeId_, assistantId_, ahead_->selected() ? orderAhead : orderBack);
}

void ExamPanelBase::didClose() {
    chooser_->hideList();
    // Without an examinee sit does nothing until the next setData. The candidates stay, and
    // setData rebuilds them.
    examineeId_.reset();
    assistantId_ = Long();
    setExamineeAhead(true);
}
