/*
 * Opens prompts about a single secretary and builds the head and name area that they share, in
 * sizes picked for the device. open shows the prompt first and then gives it the secretary, so
 * setData can rely on the nodes made in initContent.
 */
#include "view/secretary/SecretaryPrompt.h"

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "net/message/data/SecretaryData.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"

namespace {

struct Look {
    const char* headFrame;
    Rect frame, head, name;
    TextStyle::TextSize nameSize;
};
constexpr Look phoneLook{.headFrame = "touxiang",
                         .frame = {40, 0, 92, 92},
                         .head = {47, 7, 77, 77},
                         .name = {146, 10, 320, 36},
                         .nameSize = 26};
constexpr Look tabletLook{.headFrame = "webHeadBg",
                          .frame = {18, -24, 60, 60},
                          .head = {21, -21, 54, 54},
                          .name = {86, -18, 180, 24},
                          .nameSize = TextStyle::ROLE_NAME};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void SecretaryPrompt::open(PanelType key, const SecretaryData& secretary) {
    // If no prompt comes back for this key, the secretary is dropped and nothing else happens.
    if (const auto prompt = PanelManager::getInstance()->showPromptPanel<ISecretaryScreen>(key))
        prompt->setData(secretary);
}

SecretaryPrompt::SecretaryPrompt(PanelType type) : PromptPanel(type) {}
SecretaryPrompt::~SecretaryPrompt() = default;

void SecretaryPrompt::initContent() {
    // The frame goes in before the head that sits inside it: on the phone a head of 77 at 47 in a
    // frame of 92 at 40 leaves 7 on the left and 8 on the right.
    addFrame(this, look().headFrame, look().frame);
    head_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD), look().head.topLeft());
    head_->setWidth(look().head.width);
    head_->setHeight(look().head.height);
    // The label starts empty and setData here doesn't write to it. It is protected, so a subclass
    // can set its text.
    name_ = addLabel(this, "", look().name, {.size = look().nameSize(), .color = 0xFFFFFF});
}

void SecretaryPrompt::setData(const SecretaryData& secretary) {
    // Only the id is kept, not the record, so later use doesn't depend on how long the record
    // lives.
    secretaryId_ = secretary.id;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary.secretaryPhotoId));
}
