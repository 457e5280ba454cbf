#include "view/settings/GameAnnouncementPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "bridge/WebNavigateToURLManager.h"
#include "components/PageNav.h"
#include "lang/Texts.h"
#include "net/message/c2s/AnnouncementCGMessage.h"
#include "shell/events/SettingsEvents.h"
#include "view/common/Labels.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

namespace phone {
constexpr AnnouncementPanelBase::Look look{
    .background = "panel520_660Bg", .row = {477, 124}, .rowStep = 130, .textSize = 20, .turnsItsPage = true};
constexpr Rect pager{16, 86, 489, 554};
constexpr Point sheet{6, 0};
constexpr double turnDistance = 163;
}  // namespace phone

namespace tablet {
constexpr AnnouncementPanelBase::Look look{
    .background = "web569_417PanelBg", .row = {533, 74}, .rowStep = 78, .textSize = 14, .turnsItsPage = false};
constexpr Point sheet{18, 54}, pager{214, 374};
}  // namespace tablet

constexpr int pageSize = 4;
constexpr double marginX = 12, marginY = 6;

}  // namespace

class NoticeRow final : public Sprite {
public:
    explicit NoticeRow(AnnouncementPanelBase::Look&&) = delete;
    explicit NoticeRow(const AnnouncementPanelBase::Look& look) : look_(look) {
        setTouchable(false);  // a swipe belongs to the page beneath
    }

    void build() override {
        const AnnouncementPanelBase::Look& look = look_;
        addFrame(this, "settingsRowBg", {0, 0, look.row.width, look.row.height});
        const auto open = [this] { WebNavigateToURLManager::linkTo(link_); };
        const auto check = add(Button::create(tr("qian_wang_cha_kan"), {this, open},  // Check
                                              {.skin = "button", .swipesItsPage = look.turnsItsPage}));
        const Size button = check->skin()->localBounds().size();
        check->setPosition(look.row.width - button.width - marginX, (look.row.height - button.height) / 2);
        text_ = addLabel(this, "", {marginX, marginY, check->x() - 1.5 * marginX, look.row.height - 2 * marginY},
                         {.size = look.textSize, .color = ColorUtil::TitleLableColor, .multiline = true});
    }

    void setData(const AnnouncementInfoData& notice) {
        text_->setMarkup(fmt::format("<b>{}</b><br>{}", notice.title, notice.content));
        link_ = notice.link;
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
    sheet_ = RowList<NoticeRow>::create(
        {.step = {0, look_.rowStep}},
        {.make = {this, &AnnouncementPanelBase::makeRow}, .fill = {this, &AnnouncementPanelBase::fillRow}});
    initPager();
    NResponder::add(ApplicationCMD::ANNOUNCEMENTS, this, [this](const std::vector<AnnouncementInfoData>& notices) {
        if (inShow()) setData(notices);
    });
}

void AnnouncementPanelBase::show() {
    BasePanel::show();
    AnnouncementCGMessage::CG_ANNOUNCEMENT_PANNEL();
}

void AnnouncementPanelBase::setData(const std::vector<AnnouncementInfoData>& notices) {
    notices_ = notices;
    setPageCount((int(notices.size()) + pageSize - 1) / pageSize);
}

void AnnouncementPanelBase::fillPage(int page) {
    page_ = page;
    sheet_->setCount(std::clamp(int(notices_.size()) - page * pageSize, 0, pageSize));
}

Ref<NoticeRow> AnnouncementPanelBase::makeRow() { return make<NoticeRow>(look_); }

void AnnouncementPanelBase::fillRow(NoticeRow& row, int position) {
    row.setData(notices_[std::size_t(page_ * pageSize + position)]);
}

GameAnnouncementPanel::GameAnnouncementPanel() : AnnouncementPanelBase(phone::look) {}

void GameAnnouncementPanel::initPager() {
    pager_ = add(ViewScrollHolder::create({.pageWidth = phone::pager.width,
                                           .dots = true,
                                           .onPage = {this, &GameAnnouncementPanel::showPage},
                                           .slipWidth = phone::turnDistance,
                                           .window = {0, 0, phone::pager.width, phone::pager.height}}),
                 phone::pager.topLeft());
}

void GameAnnouncementPanel::setPageCount(int count) {
    const auto newPage = [](int) -> Ref<Node> { return make<ItemPage>(phone::pager.width, phone::pager.height); };
    if (count != pager_->pageCount()) pager_->resetList({count, {this, newPage}});
    pager_->setVisible(count > 0);
    showPage(pager_->currentIndex());
}

void GameAnnouncementPanel::showPage(int page) {
    fillPage(page);
    if (const auto view = pager_->page<ItemPage>(page)) view->add(sheet_, phone::sheet);
}

WebGameAnnouncementPanel::WebGameAnnouncementPanel() : AnnouncementPanelBase(tablet::look) {}

void WebGameAnnouncementPanel::initPager() {
    add(sheet_, tablet::sheet);
    pager_ = add(PageNav::create<CommonPageNav>({this, [this](int page) { fillPage(page - 1); }},
                                                {.color = ColorUtil::TitleLableColor}),
                 tablet::pager);
}

void WebGameAnnouncementPanel::setPageCount(int count) {
    pager_->setTotalPage(std::max(count, 1));
    if (pager_->currentPage() > pager_->totalPage()) pager_->setCurrentPage(pager_->totalPage());
    fillPage(pager_->currentPage() - 1);
}
