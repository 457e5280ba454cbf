#pragma once

#include "app/Options.h"
#include "app/TipsWiring.h"
#include "app/brevo_as_android.h"
#include "lang/LocalManager.h"
#include "net/message/data/CommonItem.h"
#include "platform/text/Markup.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"
#include "resource/EmbedResource.h"
#include "resource/loading/ResourceRequest.h"
#include "support/Connection.h"
#include "support/Rig.h"
#include "view/common/tips/TipsPanel.h"

/// The application with its touch dispatch, tooltips and menus over an empty scene, connected to a stand-in server.
class PieceBench : public Connected, public Object {
protected:
    /// A phone that is 640 wide has stage pixels equal to canvas units.
    void start(const std::string& platform, std::optional<Size> screen = {}) {
        server.silenceAll();  // nobody has logged in
        LocalManager::chooseLanguage("EN");
        GameConfig::clientVersion = "1.2.0";
        ResourceRequest::resourcePrefix = server.resourceUrl();
        app = brevo_as_android::launch({platform, screen}, {.picture = {forever, [] { return make<Image>(1, 1); }},
                                                            .handOutLayers = {forever, &connectTipsAndMenus}});
        driver.waitFrames(1);
        app->addChildAt(scene, 0);
        sent();
    }

    /// A callback that notes a word.
    Callback<> noting(const std::string& word) {
        return {this, [this, word] { note(word); }};
    }
    void note(const std::string& word) { notes_ += (notes_.empty() ? "" : " ") + word; }
    /// What was noted since the last look.
    std::string notes() { return std::exchange(notes_, ""); }

    static TipsPanel* tips() { return TipsPanel::getInstance(); }

    Stage* const stage = Stage::instance();
    Driver driver;
    Ref<brevo_as_android> app;
    const Ref<Sprite> scene = make<Sprite>();

private:
    std::string notes_;
};

inline Ref<CommonItem> sampleItem(const std::string& name, int icon = 501) {
    auto item = make<CommonItem>();
    item->name = name;
    item->icon = std::to_string(icon);
    item->rarity = 3;
    return item;
}
