/*
 * Runs the prompt that names a new chamber and sends the request to create it. The base class
 * holds the whole flow: initContent builds the parts from a Look, setData fills in the cost and
 * readies the field, each edit is held to a width, and onOk sends the name if nameReady allows it.
 * The two subclasses supply their table, and the tablet's also refuses an empty name.
 */
#include "view/chamber/CreateCommercePanel.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "platform/text/InputField.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

const CreateCommerceBase::Look phoneLook{
    .caption = "commerce_name",  // Name
    .colon = "",
    .captionBox = {40, 36, 100, 36},
    .fieldBox = "registerInputBg",
    .field = {140, 30, 280, 46},
    .fieldSize = 24,
    .fieldInk = ColorUtil::DefaultButtonTextColor,
    .bold = false,
    .capChars = 8,
    .cost = {100, 100, 360, 150},  // centred under the input
    .costLeading = 0,
};
const CreateCommerceBase::Look tabletLook{
    .caption = "commerce_name_name",  // Chamber
    .colon = ":",
    .captionBox = {16, -20, 80, 24},
    .fieldBox = "webSecretaryNameBg",
    .field = {100, -22, 150, 26},
    .fieldSize = 16,
    .fieldInk = 0xFFFFFF,
    .bold = true,
    .capChars = 0,
    .cost = {25, 12, 230, 90},
    .costLeading = 5,
};

constexpr int widthLimit = 8;  // a Chinese character counts twice

}  // namespace

void CreateCommerceBase::initContent() {
    addLabel(this, tr(look_.caption) + look_.colon, look_.captionBox, {.size = look_.fieldSize, .color = 0xFFFFFF});
    addFrame(this, look_.fieldBox, look_.field);
    // The text sits 6 in from the sides of its box and 4 from top and bottom: the phone's 280 by
    // 46 box holds a field of 268 by 38 at (146, 34).
    nameField = add(make<InputField>(), {look_.field.x + 6, look_.field.y + 4});
    TextUtils::setUp(nameField, "",
                     {.size = look_.fieldSize,
                      .color = look_.fieldInk,
                      .width = look_.field.width - 12,
                      .height = look_.field.height - 8,
                      .bold = look_.bold});
    nameField->setTouchable(true);
    nameField->maxChars = look_.capChars;
    nameField->edited.connect(this, &CreateCommerceBase::holdToWidth);
    cost_ = addLabel(this, "", look_.cost,
                     {.size = look_.fieldSize - 2,
                      .color = 0xFFFFFF,
                      .align = Align::Center,
                      .multiline = true,
                      .leading = look_.costLeading});
}

// Needs initContent to have run, as it creates both the label and the field used here.
void CreateCommerceBase::setData(int cost, const std::string&) {
    // To create a chamber needs {0} Gold.\n Donation will increase after its members' reputation grows.
    cost_->setText(StringUtil::format(tr("commerce_create_promt"), cost));
    nameField->setText("");
    nameField->takeFocus();
}

void CreateCommerceBase::onOk() {
    // A refused name leaves the panel open with its text untouched.
    if (!nameReady()) return;
    // The name is read for the request before the field is blanked below.
    CommerceCGMessage::CG_CREATE_COMMERCE(nameField->text());
    close();
    nameField->setText("");
}

void CreateCommerceBase::onCancel() {
    close();
    nameField->setText("");
}

// Eight Latin letters or four Chinese characters fit. Four Chinese characters and a letter make 9,
// so the letter is cut. A name within the limit is not written back to the field.
void CreateCommerceBase::holdToWidth() {
    if (const std::string cut = StringUtil::cutToWidth(nameField->text(), widthLimit); cut != nameField->text())
        nameField->setText(cut);
}

// The base keeps a reference to the table, so it must outlive the panel, as these constants at
// namespace scope do.
CreateCommercePanel::CreateCommercePanel() : CreateCommerceBase(phoneLook) {}

WebCreateCommerce::WebCreateCommerce() : CreateCommerceBase(tabletLook) {}

bool WebCreateCommerce::nameReady() {
    if (!nameField->text().empty()) return true;
    PromptInfo::showContent(tr("commerce_create_prompt"));  // Enter the name first
    return false;
}
