#include "view/friends/RankMainPanel.h"

#include "components/DropDownMenu.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/FriendModelLocator.h"
#include "net/message/c2s/SortCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/NResponder.h"
#include "shell/events/FriendEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowPager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/friends/RankRow.h"

// Revenue, Repu., Wins, Flower: the chooser's labels, the method line's word and the value's captions.
const RankMainBase::Entry RankMainBase::entries[entryCount] = {
    {.kind = RankType::INCOME_RANK, .chooserId = 294, .wordId = 544, .phoneValueId = 550, .tabletValueId = 550},
    {.kind = RankType::HONER_RANK, .chooserId = 284, .wordId = 283, .phoneValueId = 283, .tabletValueId = 552},
    {.kind = RankType::WIN_CONTINUE, .chooserId = 179, .wordId = 178, .phoneValueId = 557, .tabletValueId = 553},
    {.kind = RankType::FLOWER_RANK, .chooserId = 10173, .wordId = 10172, .phoneValueId = 10172, .tabletValueId = 10172},
};

namespace {

constexpr Color yellow = 0xFFF100, red = 0xFE0000;
constexpr int manyPages = 10;
constexpr double closeDots = 30;

const RankMainBase::Look phoneRankMainLook{
    .background = "panel522_657Bg",
    .ground = "blackRectBg",
    .groundBox = {20, 62, 482, 580},
    .method = {30, 120, 460, 28},
    .note = {250, 606, 240, 26},
    .noRank = {30, 300, 460, 60},
    .ownPlace = {30, 604, 220, 28},
    .rows = {.step = {0, 100}, .view = {}, .first = {}},
    .pages = {.pager = {.page = {445, 440}, .slipWidth = 151, .rowStep = 100, .swiped = true},
              .stale = StaleReply::Show,
              .newCount = NewPageCount::KeepPages,
              .asksFirstTwice = true},
    .pagesAt = {38, 150},
    .chooser = {30, 70},
    .textSize = 22,
};
const RankMainBase::Look tabletRankMainLook{
    .background = "web569_417PanelBg",
    .ground = "webBlackRectBg",
    .groundBox = {8, 70, 553, 338},
    .method = {20, 76, 520, 18},
    .note = {20, 386, 300, 18},
    .noRank = {20, 200, 520, 40},
    .ownPlace = {20, 362, 300, 18},
    .rows = {.step = {0, 26}, .view = {}, .first = {}},
    .pages = {.pager = {.rowStep = 26, .nav = {360, 236}, .swiped = false},
              .stale = StaleReply::Show,
              .newCount = NewPageCount::KeepPages},
    .pagesAt = {40, 124},
    .chooser = {20, 40},
    .textSize = 14,
};

constexpr Point tabletTitles{40, 100};

}  // namespace

void RankMainBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    addFrame(this, look.ground, look.groundBox);
    showCloseBtn();
    const Label text{.size = look.textSize, .color = 0xFFFFFF};
    method_ = addLabel(this, "", look.method, text);
    note_ = addLabel(this, "", look.note, {.size = look.textSize - 2, .color = 0xC0C0C0});
    ownPlace_ = addLabel(this, "", look.ownPlace, {.size = look.textSize, .color = 0xFFFFFF, .markup = true});
    noRank_ = addLabel(this, tr(554), look.noRank,  // Rank will refresh at 4:00am tomorrow
                       {.size = look.textSize, .color = yellow, .multiline = true});
    noRank_->setVisible(false);
    rows_ = RowList<RankRow>::create(look.rows, {.make = {this, [] { return make<RankRow>(); }},
                                                 .fill = {this, [this](RankRow& row, int index) {
                                                              if (index < int(shown_.size()))
                                                                  row.setData(shown_[std::size_t(index)],
                                                                              entries[entry_].phoneValueId);
                                                          }}});
    // Every reply goes to its own page. The strip starts anew for a new choice and after a close, and a ranking that
    // grows or shrinks meanwhile keeps the page in view and the strip's pages; an empty one leaves the strip without
    // pages. The phone asks for the first page each time that the strip tells of its return to it.
    pages_ = add(ServedRowPager::create(look.pages, rows_, {this, [this](int page) { ask(page); }}), look.pagesAt);
    addParts();
    NResponder::add(ApplicationCMD::RANKING_PAGE, this, &RankMainBase::showHonerList);
    setEntry(std::clamp(FriendModelLocator::getInstance()->rankIndex, 0, entryCount - 1));
    ask(0);
}

void RankMainBase::setEntry(int entry) {
    entry_ = entry;
    method_->setText(StringUtil::format(tr(551), tr(entries[entry].wordId)));  // Players of high {0} are listed
    showEntry();
}

/// The entry shown already stays as it is, on the page that it shows.
void RankMainBase::setTabbarIndex(int entry) {
    if (entry >= 0 && entry < entryCount && entry != entry_) setEntry(entry);
}

void RankMainBase::choose(int entry) {
    if (entry == entry_ || entry < 0 || entry >= entryCount) return;
    setEntry(entry);
    ask(0);
}

void RankMainBase::ask(int pageIndex) const { SortCGMessage::CG_GET_SORT_LIST(kind(), pageIndex); }

/// An empty list keeps the note and, on the phone, the player's place.
void RankMainBase::showHonerList(const RankingPage& page) {
    shown_ = page.rows;
    noRank_->setVisible(shown_.empty());
    if (shown_.empty()) {
        showEmpty();
    } else {
        showPage(page);
        note_->setText(page.note);
    }
    if (pages_->accept(page.page, page.pageCount)) pages_->show(int(shown_.size()));
}

RankMainPanel::RankMainPanel() : RankMainBase(phoneRankMainLook) {}

void RankMainPanel::addParts() {
    std::vector<std::string> labels;
    for (const Entry& entry : entries) labels.push_back(tr(entry.chooserId));
    // The chooser's list opens over the pages.
    chooser_ =
        add(DropDownMenu::create({this, [this](int entry) { choose(entry); }}, {.labels = labels}), look_.chooser);
}

void RankMainPanel::showEntry() {
    chooser_->showCertainBtn(entry());
    pages_->anewAtNextReply();
}

void RankMainPanel::didClose() {
    RankMainBase::didClose();
    pages_->anewAtNextReply();
}

void RankMainPanel::showEmpty() {}

/// Only the holder of the page of the reply holds the rows; a page without a holder shows nothing.
void RankMainPanel::showPage(const RankingPage& page) {
    ownPlace_->setText(
        Joins::words(tr(5841) + ":", page.own.index == 0 ? tr(556) : std::to_string(page.own.index)));  // My Rank
    strip()->pointDistance = page.pageCount > manyPages ? closeDots : 40;  // read as the strip is built
}

WebRankMainPanel::WebRankMainPanel() : RankMainBase(tabletRankMainLook) {}

void WebRankMainPanel::addParts() {
    setTitle(tr(212));  // Rank
    tabs_ =
        add(TapBar::create({this, [this](int entry) { choose(entry); }}, {.width = 100, .height = 30, .textSize = 18}),
            look_.chooser);
    tabs_->setTapItemSkin("webTapBarSelected", "webTapbarUnselected");
    std::vector<std::string> labels;
    for (const Entry& entry : entries) labels.push_back(tr(entry.chooserId));
    tabs_->setBarData(labels, -1);  // the entry is chosen as the window is built
    const RankRow::Look& row = RankRow::look();
    const Label head{.size = look_.textSize, .color = yellow};
    const auto title = [&](const Rect& cell, const std::string& text) {
        return addLabel(this, text, {tabletTitles.x + cell.x, tabletTitles.y, cell.width, 20}, head);
    };
    title(row.place, tr(210));    // Rank
    title(row.name, tr(546));     // Player
    title(row.level, tr(547));    // Company Lv
    title(row.chamber, tr(549));  // Chamber
    valueTitle_ = title(row.value, "");
}

void WebRankMainPanel::showEntry() {
    tabs_->onlySetSelectedTab(entry());
    valueTitle_->setText(tr(entries[entry()].tabletValueId));
}

/// The navigator shows page 1 of 1 for the empty list.
void WebRankMainPanel::showEmpty() {
    ownPlace_->setMarkup(colored(tr(5841) + "  ", yellow) + colored(tr(556), red));  // My Rank, Out of Rank
}

void WebRankMainPanel::showPage(const RankingPage& page) {
    if (page.own.index == 0) {
        showEmpty();
    } else {
        ownPlace_->setMarkup(colored(StringUtil::format(tr(5851), page.own.index), yellow));  // My Rank  {0}
    }
}
