/*
 * Asks whether to fetch the newer client: OK opens the download page, Cancel runs the caller's
 * callback, and either answer takes the panel off.
 */
#include "view/login/UpdataVersionPanel.h"

#include "bridge/login/ServerListParser.h"
#include "lang/Texts.h"
#include "platform/device/WebView.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "utils/DisplayUtils.h"

UpdataVersionPanelBase::UpdataVersionPanelBase(const Wording& wording, const char* page, Callback<> onCancel)
    : wording_(wording), page_(page), onCancel_(std::move(onCancel)) {}

void UpdataVersionPanelBase::build() {
    const Wording& wording = wording_;
    add(GeometricModelUtil::getMaskSprite(StageManager::stageWidth(), StageManager::stageHeight(), 0x000000, 0.5));
    addBox(tr("ask_for_update"), wording,  // There is an updated version. Try it?
           {{"promptPanelCancel", {this, &UpdataVersionPanelBase::cancel}},
            {"promptPanelOK", {this, &UpdataVersionPanelBase::openDownloadPage}}});
}

void UpdataVersionPanelBase::openDownloadPage() {
    // page_ is the name of an entry, such as "ipadurl", not an address. It is looked up at the
    // press, so versionXML must be filled by then.
    const std::string& page = ServerListParser::versionXML.child(page_).text;
    if (!Browser::openTrusted(page)) logDebug("The download page could not be opened");
    removeFromParent();
}

void UpdataVersionPanelBase::cancel() {
    removeFromParent();
    // Only this answer reaches the caller; OK does not run the callback.
    onCancel_();
}
