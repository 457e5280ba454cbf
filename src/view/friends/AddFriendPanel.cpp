/*
 * Builds a small prompt with one name field and, on OK, sends the typed name as a friend request.
 * initContent lays the field out from one of two looks and ties its loss of focus to cutName; onOk
 * cuts once more before it reads the text, so either path holds the name to longestName.
 */
#include "view/friends/AddFriendPanel.h"

#include "components/InputText.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "platform/display/Event.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"

namespace {

struct Look {
    const char* fieldSkin;
    Size field;
    int textSize;
    double messageY, fieldY;
};
constexpr Look phoneLook{
    .fieldSkin = "rewardItemBg", .field = {300, 40}, .textSize = 24, .messageY = 80, .fieldY = 136};
constexpr Look tabletLook{
    .fieldSkin = "webSecretaryNameBg", .field = {160, 22}, .textSize = 14, .messageY = 48, .fieldY = 72};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void AddFriendBase::initContent() {
    // The :: is needed: the local of the same name hides the function from its own initializer.
    const Look& look = ::look();
    const double width = designSize().width;
    setTitle(tr(320));  // Add Friend: the prompt's own title
    const auto skin = addPicture(this, look.fieldSkin);
    // Leaves 5 of the skin showing on either side: the phone's is 310 wide round a field of 300.
    skin->setWidth(look.field.width + 10);
    skin->setPosition((width - skin->width()) / 2, look.fieldY + (look.field.height - skin->height()) / 2);
    // White on the prompt's dark ground, from the left of the field under it.
    addLabel(this, tr(234), {skin->x(), look.messageY, width - 2 * skin->x(), look.textSize + 10.0},
             {.size = look.textSize, .color = 0xFFFFFF});  // Enter the name to add
    field_ =
        add(make<InputText>(look.field.width, look.field.height, ""), {(width - look.field.width) / 2, look.fieldY});
    field_->setDefaultFormat({.size = double(look.textSize), .color = 0xFFFFFF});
    // A count of characters, not of width: twenty Chinese characters pass it at 40 units, and
    // cutName then brings them down to ten.
    field_->maxChars = longestName;
    field_->on(EventType::FocusOut).connect(this, &AddFriendBase::cutName);
    showButtons(Buttons::Both);
}

void AddFriendBase::cutName() {
    const std::string cut = StringUtil::cutToWidth(field_->text(), longestName);
    // Writes back just when something was cut, so a name that fits is left untouched.
    if (cut != field_->text()) field_->setText(cut);
}

/// The name goes as it is typed, blanks and all.
void AddFriendBase::onOk() {
    // OK can arrive while the field still has the focus, before FocusOut has cut the name.
    cutName();
    // With no name nothing is sent and the prompt stays open.
    if (field_->text().empty()) return;
    RelationCGMessage::CG_ADD_FRIEND(field_->text());
    PanelManager::getInstance()->closePromptPanel();
}
