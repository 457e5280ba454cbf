/*
 * Shows the notices that arrive with the ANNOUNCEMENTS command, four rows to a page, through one
 * base panel that takes its measurements from a constant look for each device. Each showing sends
 * a request, and the answer reaches setData, which stores the list and passes its length to the
 * pager. The rows are shared by the pages, so fillRow turns a row's place on the page into an
 * index in the stored list and blanks the rows past its end.
 */
#include "view/settings/GameAnnouncementPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "bridge/WebNavigateToURLManager.h"
#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/AnnouncementCGMessage.h"
#include "shell/events/SettingsEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowPager.h"

namespace {

constexpr int pageSize = 4;
constexpr double marginX = 12, marginY = 6;

// Four rows take 3 * 130 + 124 = 514 pixels, which fit in the page height of 554.
constexpr AnnouncementPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .row = {477, 124},
    .rowStep = 130,
    .textSize = 20,
    .turnsItsPage = true,
    .blankBeforeFirst = false,
    .pages = {.pager = {.page = {489, 554}, .slipWidth = 163, .rowStep = 130, .rows = {6, 0}, .swiped = true},
              .perPage = pageSize,
              .noPageForNone = true},
    .pagesAt = {16, 86}};
// Four rows take 3 * 78 + 74 = 308 pixels and so end above the nav, placed at 320.
constexpr AnnouncementPanelBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .row = {533, 74},
    .rowStep = 78,
    .textSize = 14,
    .turnsItsPage = false,
    .blankBeforeFirst = true,
    .pages = {.pager = {.rowStep = 78, .nav = {196, 320}, .swiped = false, .navInk = ColorUtil::TitleLableColor},
              .perPage = pageSize},
    .pagesAt = {18, 54}};

}  // namespace

class NoticeRow final : public Sprite {
public:
    // The row keeps a reference to its look, so a temporary one is refused at compile time rather
    // than left dangling.
    explicit NoticeRow(AnnouncementPanelBase::Look&&) = delete;
    explicit NoticeRow(const AnnouncementPanelBase::Look& look) : look_(look) {
        setTouchable(false);  // a swipe belongs to the page beneath
    }

    void build() override {
        const AnnouncementPanelBase::Look& look = look_;
        addFrame(this, "settingsRowBg", {0, 0, look.row.width, look.row.height});
        // Reads link_ at the tap, not when the button is made, so one button serves whichever
        // notice the row holds by then.
        const auto open = [this] { WebNavigateToURLManager::linkTo(link_); };
        const auto check = add(Button::create(tr("qian_wang_cha_kan"), {this, open},  // Check
                                              {.skin = "button", .swipesItsPage = look.turnsItsPage}));
        const Size button = check->skin()->localBounds().size();
        // Placed by the skin's measured size: a button 100 wide in a phone row of 477 gets x = 477
        // - 100 - 12 = 365.
        check->setPosition(look.row.width - button.width - marginX, (look.row.height - button.height) / 2);
        // Needs the button in place first, since its x sets the text's width. With the button at
        // 365 the text is 347 wide and ends at 359, 6 pixels short of it.
        text_ = addLabel(this, "", {marginX, marginY, check->x() - 1.5 * marginX, look.row.height - 2 * marginY},
                         {.size = look.textSize, .multiline = true});
    }

    void setData(const AnnouncementInfoData& notice) {
        text_->setMarkup(fmt::format("<b>{}</b><br>{}", notice.title, notice.content));
        link_ = notice.link;
    }

    /// Its button opens nothing.
    void clear() {
        text_->setText("");
        // The row is used again for other pages, so a link left here would still open the notice
        // it showed before.
        link_.clear();
    }

private:
    const AnnouncementPanelBase::Look& look_;
    Ref<TextField> text_;
    std::string link_;
};

AnnouncementPanelBase::AnnouncementPanelBase(const Look& look)
    : BasePanel(PanelType::PANEL_GAME_ANNOUN, false), look_(look) {}
AnnouncementPanelBase::~AnnouncementPanelBase() = default;

void AnnouncementPanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr("you_xi_gong_gao"));  // Notice
    showCloseBtn();
    // Made before the pager, which is given the sheet when it is created.
    sheet_ = RowList<NoticeRow>::create(
        {.step = {0, look_.rowStep}},
        {.make = {this, &AnnouncementPanelBase::makeRow}, .fill = {this, &AnnouncementPanelBase::fillRow}});
    pages_ = add(HeldRowPager::create(look_.pages, sheet_), look_.pagesAt);
    NResponder::add(ApplicationCMD::ANNOUNCEMENTS, this, [this](const std::vector<AnnouncementInfoData>& notices) {
        // An answer that comes while the panel is not showing is dropped; the next showing sends a
        // new request.
        if (inShow()) setData(notices);
    });
    // No notices are stored yet, so fillRow finds all four positions out of range and clears the
    // rows.
    if (look_.blankBeforeFirst) pages_->hold(pageSize, ShownPage::First);
}

void AnnouncementPanelBase::didShow() { AnnouncementCGMessage::CG_ANNOUNCEMENT_PANNEL(); }

void AnnouncementPanelBase::setData(const std::vector<AnnouncementInfoData>& notices) {
    // Stored before the pager is told the new count, because fillRow reads notices_ for the rows
    // it is asked to fill.
    notices_ = notices;
    pages_->hold(int(notices.size()), ShownPage::Kept);
}

Ref<NoticeRow> AnnouncementPanelBase::makeRow() { return make<NoticeRow>(look_); }

void AnnouncementPanelBase::fillRow(NoticeRow& row, int position) {
    // With six notices and a page that begins at 4, positions 0 and 1 show notices 4 and 5, while
    // positions 2 and 3 give 6 and 7 and are cleared.
    const std::size_t at = std::size_t(pages_->firstOnPage() + position);
    if (at < notices_.size()) {
        row.setData(notices_[at]);
    } else {
        row.clear();
    }
}

GameAnnouncementPanel::GameAnnouncementPanel() : AnnouncementPanelBase(phoneLook) {}

WebGameAnnouncementPanel::WebGameAnnouncementPanel() : AnnouncementPanelBase(tabletLook) {}
