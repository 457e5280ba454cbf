/*
 * Lists the known servers as tappable rows and reports the one that the player confirms. Selection
 * runs through an event: a row lights its own highlight and dispatches SERVER_SELECTED_CHANGE, and
 * the page's takeChoice answers by dimming the row chosen before, which keeps one row lit. setData
 * rebuilds the rows and needs build to have run, since build makes the scroller and registers that
 * handler. Two looks carry the measures for phone and tablet.
 */
#include "view/login/ChooseServerModule.h"

#include "components/Scroller.h"
#include "shell/GameConfig.h"
#include "shell/events/LoginEvents.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/login/LoginModule.h"

struct ChooseServerModuleBase::Look {
    const LoginLook& page;
    const char *heading, *row, *highlight;
    Rect list;
    double firstRowY, rowPitch;
    int rowTextSize;
    std::optional<Color> rowOutline;
    double footSpread;
};

namespace {

using Look = ChooseServerModuleBase::Look;

// firstRowY is left out here and is therefore 0, so the rows lie at 0, 70 and 140; on the tablet
// they lie at 10, 50 and 90.
const Look phone{.page = LoginLook::phone,
                 .heading = "serverImg",
                 .row = "serverItemBg",
                 .highlight = "serverItemSelectedBg",
                 .list = {70, 390, 501, 351},
                 .rowPitch = 70,
                 .rowTextSize = 28,
                 .rowOutline = 0x000000,
                 .footSpread = 140};
const Look tablet{.page = LoginLook::tablet,
                  .heading = "webLoginFuwuqi",
                  .row = "webLoginServerItemBg",
                  .highlight = "webLoginServerItemSelected",
                  .list = {324, 380, 376, 220},
                  .firstRowY = 10,
                  .rowPitch = 40,
                  .rowTextSize = 20,
                  .footSpread = 100};

constexpr double flagMargin = 10;

}  // namespace

class ServerItem final : public Sprite, public IComponentTouch {
public:
    // Rows keep a reference to the look, so a temporary one, which would die before the row, is
    // refused at compile time.
    ServerItem(Look&&, const ServerData&) = delete;
    ServerItem(const Look& look, const ServerData& entry) : server(entry), look_(look) { setChildrenTouchable(false); }

    void build() override {
        const Look& look = look_;
        const Size size = addPicture(this, look.row)->localBounds().size();
        highlight_ = addPicture(this, look.highlight);
        highlight_->setVisible(false);

        // Without a dot, find gives npos and the whole domain is shown; a domain of s3.abc with
        // the name Oak gives s3-Oak.
        const std::string text = server.domain.substr(0, server.domain.find('.')) + "-" + server.name;
        const double height = look.rowTextSize * 1.5;
        addLabel(this, text, {0, std::floor((size.height - height) / 2), size.width, height},
                 {.size = look.rowTextSize, .color = 0xFFFFFF, .align = Align::Center, .outline = look.rowOutline});
        if (!server.isHot) return;
        const auto flag = addPicture(this, "severNewFlag");
        flag->setPosition(flagMargin, std::floor((size.height - flag->height()) / 2));
    }

    void select() {
        // A row that is already lit sends nothing, so a second tap, or a saved server that is also
        // the default, causes no second event.
        if (highlight_->visible()) return;
        highlight_->setVisible(true);
        NResponder::dispatch(ApplicationCMD::SERVER_SELECTED_CHANGE, this);
    }
    void deselect() { highlight_->setVisible(false); }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { select(); }

    const ServerData server;

private:
    const Look& look_;
    Ref<Bitmap> highlight_;
};

ChooseServerModule::ChooseServerModule() : ChooseServerModuleBase(phone) { GameConfig::resetRect(this); }
IpadChooseServerModule::IpadChooseServerModule() : ChooseServerModuleBase(tablet) {}

ChooseServerModuleBase::ChooseServerModuleBase(const Look& look) : LoginPage(look.page), look_(look) {}

void ChooseServerModuleBase::build() {
    const Look& look = look_;
    addTitle();
    addPanel(look.heading);
    scroller_ = add(make<Scroller>(look.list.size(), DirectionType::VERTICAL, rows_), look.list.topLeft());
    addFootButton(65, -look.footSpread, {this, &ChooseServerModuleBase::leave});    // Back
    addFootButton(249, look.footSpread, {this, &ChooseServerModuleBase::confirm});  // OK
    NResponder::add(ApplicationCMD::SERVER_SELECTED_CHANGE, this, &ChooseServerModuleBase::takeChoice);
}

void ChooseServerModuleBase::setData() {
    rows_->removeChildren();
    Ref<ServerItem> saved;
    for (const ServerData& server : ServerListParser::serverList) {
        const auto row =
            rows_->add(make<ServerItem>(look_, server), {0, look_.firstRowY + look_.rowPitch * rows_->numChildren()});
        if (server.isDefault) row->select();
        // The first row with the saved address wins, and it is selected only after the loop, so
        // that it overrides a default found further down.
        if (!saved && lastSelectServer && lastSelectServer->sameAddress(server)) saved = row;
    }
    if (saved) saved->select();
    scroller_->update();
}

void ChooseServerModuleBase::takeChoice(ServerItem* row) {
    // The row has lit itself before the event arrives, so dimming it here when it is chosen again
    // would leave nothing lit.
    if (selectedServer_ && selectedServer_ != row) selectedServer_->deselect();
    selectedServer_ = row;
}

void ChooseServerModuleBase::confirm() {
    // With no choice made, OK does the same as Back.
    if (selectedServer_) {
        const ServerData& server = selectedServer_->server;
        ServerListParser::chooseServer(server);
        getServerMsg(server.name, server.domain);
    }
    leave();
}

void ChooseServerModuleBase::leave() {
    slideOut();
    LoginModuleBase::showStageText();
}
