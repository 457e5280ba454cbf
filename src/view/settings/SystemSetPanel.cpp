/*
 * Lists the settings rows that pass the shown flag, the VIP switch and the device's own admit
 * filter, and acts on a tap. setData rebuilds the whole list, and each item carries its own copy
 * of its row to choose. There an unusable row gives only a prompt, a link comes next, and the
 * row's type counts last. The subclasses supply the look and the filter, and the phone's also
 * handles the exit row.
 */
#include "view/settings/SystemSetPanel.h"

#include "bridge/WebNavigateToURLManager.h"
#include "bridge/channel/GamePlatForm.h"
#include "components/Scroller.h"
#include "lang/LocalManager.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/LoginEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/settings/IFAQPanel.h"

namespace {

// Six rows fit without scrolling: 6 * 76 + 5 * 10 = 506 of 528 pixels. The tablet also fits six,
// in 316 of 325.
constexpr SystemSetPanelBase::Look phoneLook{.list = {34, 98, 452, 528}, .rowHeight = 76, .rowGap = 10, .textSize = 28};
constexpr SystemSetPanelBase::Look tabletLook{
    .list = {104, 64, 361, 325}, .rowHeight = 46, .rowGap = 8, .textSize = 18};

// Values of `SettingsInfo::settingType`. An outside row does nothing but through its link.
constexpr int soundRow = 1, spendingRow = 2, faqRow = 6, outsideRow = 7, exitRow = 8;

// Consulted only while showVip is 0, when these types are left out; the sound row and types not
// named here stay.
bool needsVip(int type) { return type == spendingRow || type == faqRow || type == outsideRow || type == exitRow; }

class SystemSetListItem final : public Sprite, public IComponentTouch {
public:
    SystemSetListItem(const std::string& name, const SystemSetPanelBase::Look& look, Callback<> onTap)
        : name_(name), look_(look), onTap_(std::move(onTap)) {}
    // The item keeps a reference to the look, so a temporary one must not bind.
    SystemSetListItem(const std::string&, SystemSetPanelBase::Look&&, Callback<>) = delete;

    void build() override {
        const std::string& name = name_;
        const SystemSetPanelBase::Look& look = look_;
        addFrame(this, "settingsRowBg", {0, 0, look.list.width, look.rowHeight});
        // The text box is one and a half times the text size and centred in the row: 42 high at y
        // = 17 on the phone.
        const double textHeight = look.textSize * 1.5;
        addLabel(this, name, {10, (look.rowHeight - textHeight) / 2, look.list.width - 20, textHeight},
                 {.size = look.textSize, .align = Align::Center});
    }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { onTap_(); }

private:
    const std::string name_;
    const SystemSetPanelBase::Look& look_;
    Callback<> onTap_;
};

}  // namespace

void SystemSetPanelBase::initPanel() {
    initFrame(267);  // Settings
    addGround(false);
    // Handed to the scroller while empty; setData later adds the items to this same sprite, so
    // they scroll with it.
    rows_ = make<Sprite>();
    scroller_ = add(make<Scroller>(look_.list.size(), DirectionType::VERTICAL, rows_), look_.list.topLeft());
}

void SystemSetPanelBase::setData(const std::vector<SettingsInfo>& rows) {
    rows_->removeChildren();
    // A copy on purpose: admit may rename it, and the tap callback keeps it after the caller's
    // vector is gone.
    for (SettingsInfo row : rows) {
        if (!row.isShow || (GameConfig::showVip == 0 && needsVip(row.settingType)) || !admit(row)) continue;
        // Counts the items added so far, not the rows read, so a row left out leaves no gap. The
        // third item on the phone lies at y = 2 * 86 = 172.
        const Point place{0, rows_->numChildren() * (look_.rowHeight + look_.rowGap)};
        rows_->add(make<SystemSetListItem>(row.settingName, look_, Callback<>{this, [this, row] { choose(row); }}),
                   place);
    }
    // Runs after the last item is added, when the content has its final height.
    scroller_->update();
}

void SystemSetPanelBase::choose(const SettingsInfo& row) {
    if (!row.isUseable) return PromptInfo::showContent(tr(43));  // N/A yet
    // A link outranks the type: even a sound row opens its link if it has one.
    if (!row.link.empty()) return WebNavigateToURLManager::linkTo(row.link);
    switch (row.settingType) {
        case soundRow: Doors::open(PanelType::PANEL_GAME_SOUND_SET); break;
        case spendingRow: Doors::open(PanelType::PANEL_GAME_NOTICE_SET); break;
        case faqRow:
            // The page is requested even when the row has no content; its text is then left as it
            // is.
            if (const auto page = Doors::shown<IFAQPanel>(PanelType::PANEL_FAQ); page && !row.content.empty())
                page->setContent(row.content);
            break;
        // The base version of exitTapped is empty, so on the tablet this row does nothing.
        case exitRow: exitTapped(); break;
        default: break;
    }
}

SystemSetPanel::SystemSetPanel() : SystemSetPanelBase(phoneLook) {}

// The first channel tested gets the exit row but no FAQ or outside rows, the second gets all
// three, and any other gets the last two without an exit.
bool SystemSetPanel::admit(SettingsInfo& row) const {
    const bool onUc = GameConfig::gameplatform == GamePlatForm::UC;
    if (row.settingType == faqRow || row.settingType == outsideRow) return !onUc;
    if (row.settingType != exitRow) return true;
    // Changes setData's copy, so the new name reaches the item but not the caller's list.
    row.settingName = tr(20355);  // Exit
    return onUc || GameConfig::gameplatform == GamePlatForm::NINEONE_DJ;
}

// The exit is dispatched only from the prompt's callback; if no prompt opens, the tap has no
// effect.
void SystemSetPanel::exitTapped() {
    // Really want to exit the game?
    if (const auto prompt = InfoSurePanelBase::open())
        prompt->ask(tr(20354), {this, [] { NResponder::dispatch(ApplicationCMD::EXIT_GAME); }});
}

WebSystemSetPanel::WebSystemSetPanel() : SystemSetPanelBase(tabletLook) {}

// The table's own row, not `tr`: the Chinese table has none, and then nothing is left out.
bool WebSystemSetPanel::admit(SettingsInfo& row) const {
    const auto hidden = LocalManager::getString(20391);  // Operation Platform
    // Compares the row's name, not its type, so only an exact match with the table's text leaves
    // the row out.
    return !hidden || row.settingName != *hidden;
}
