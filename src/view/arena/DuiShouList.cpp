#include "view/arena/DuiShouList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "components/Button.h"
#include "components/FitLine.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/JingJiChangModelLocator.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/NResponder.h"
#include "shell/events/ArenaEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/FilterUtil.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

constexpr int rankText = 210;  // Rank

constexpr DuiShouBar::Look phoneBarLook{
    .frame = "duiShouBarBg",
    .headFrame = nullptr,
    .head = {12, 10, 80, 80},
    .namePlate = "duiShouNamePlate",
    .name = {104, 10, 200, 38},
    .level = {108, 56, 96, 32},
    .rank = {204, 56, 130, 32},
    .rankCaption = true,
    .emblem = "duiShouChallenge",
    .emblemPlace = {322, 18},
    .button = false,
    // The name and the rank keep a size that holds a name of twenty letters and a rank of five figures in their
    // places; the level takes the text field's own.
    .textSize = 22,
    .levelSize = 32,
    .ink = 0,
    .hover = false,
    .roomWidth = 0,
};
constexpr DuiShouBar::Look webBarLook{
    .frame = nullptr,
    .headFrame = "webDuiShouHeadBg",
    // Five cards 99 apart fill the 467 of the window when each is at most 71 wide.
    .head = {9, 6, 52, 52},
    .namePlate = "webDuiShouRankPlate",
    // The name's field is the card's 70 wide, between the ends that a name's face keeps, and two lines high for a name
    // that one does not hold.
    .name = {-4, 88, 78, 34},
    .level = {0, 120, 70, 20},
    .rank = {5, 66, 60, 22},
    .rankCaption = false,
    .emblem = "webDuiShouChallenge",
    .emblemPlace = {15, 142},
    .button = true,
    // In the text field's own size nothing of a card 70 wide would hold.
    .textSize = 13,
    .levelSize = 13,
    .ink = 0,
    .hover = true,
    .roomWidth = 70,
};

constexpr DuiShouListBase::Look phoneListLook{.step = {0, 105}, .view = {405, 520}, .bar = &phoneBarLook};

// The tablet's pages: five cards 99 apart, turned by a swipe of more than 120, seen through a window of 467 x 220 with
// the page dots under the cards and a divider at its foot.
constexpr int perPage = 5;
constexpr double cardStep = 99, pageWidth = 468, turnDistance = 120;
constexpr Rect window{0, 0, 467, 220};
// The dots' bar, from 30 above the cards' foot, where the holder puts it, to under them.
constexpr double dotsDrop = 42;
// On the iPad a swipe may start anywhere on a page between the cards; on the web only the dots turn it.
constexpr Rect ipadPageGround{0, 0, 500, 150}, webPageGround{};
const Rect& pageGroundLook() { return pickByTablet(ipadPageGround, webPageGround); }

int pagesOf(int opponents) { return (opponents + perPage - 1) / perPage; }

/// The page and those on either side of it, of so many, each once.
std::vector<int> near(int page, int pages) {
    std::vector<int> found;
    for (const int one : {page, page + 1, page + pages - 1}) {
        if (pages > 0 && std::ranges::find(found, one % pages) == found.end()) found.push_back(one % pages);
    }
    return found;
}

// The cards of a page lie side by side, bare.
constexpr DuiShouListBase::Look webListLook{.step = {cardStep, 0}, .view = {}, .bar = &webBarLook};

}  // namespace

/// A page of the tablet's opponents, which makes its own cards and reuses them for each update.
class DuiShowPanel final : public Sprite {
public:
    struct Source {
        Callback<Ref<DuiShouBar>()> make;
        Callback<void(DuiShouBar& card, int index)> fill;  // by the opponent's place in the whole list
        Callback<> built;                                  // the cards made one a frame are all there
    };

    DuiShowPanel(bool paced, Source source) : paced_(paced), source_(std::move(source)) {}

    /// Shows `count` opponents from `first` on, as the update numbered `update` has them; nothing when it does.
    void show(int first, int count, int update) {
        if (std::exchange(update_, update) == update) return;
        first_ = first;
        cards_->setCount(count);
        pacing_ = cards_->building();
    }
    /// Null while it is being made.
    DuiShouBar* card(int position) const { return cards_->row(position); }
    bool building() const { return cards_->building(); }

private:
    void build() override {
        if (const Rect& ground = pageGroundLook(); !ground.empty())
            graphics().beginFill(0, 0).drawRect(ground.x, ground.y, ground.width, ground.height).endFill();
        // The cards lie in a list of their own on the page: a press on a card ends the search for its receiver there,
        // too far below the strip of pages to start its swipe, while one between the cards, on the page, starts it.
        cards_ = add(RowList<DuiShouBar>::create(
            {.step = webListLook.step, .paced = paced_, .mask = MaskLoadingType::DUISHOU_LIST},
            {.make = source_.make, .fill = {this, &DuiShowPanel::fillCard}, .filled = {this, &DuiShowPanel::filled}}));
    }
    void fillCard(DuiShouBar& card, int position) { source_.fill(card, first_ + position); }
    void filled() {
        if (std::exchange(pacing_, false)) source_.built();
    }

    const bool paced_;
    const Source source_;
    Ref<RowList<DuiShouBar>> cards_;
    int first_ = 0, update_ = -1;
    bool pacing_ = false;
};

void DuiShouBar::build() {
    if (look_.frame) addPicture(this, look_.frame);
    if (look_.headFrame) headFrame_ = addPicture(this, look_.headFrame, {look_.head.x - 8, look_.head.y - 4});
    head_ = add(make<GameImage>(), look_.head.topLeft());
    head_->setSize(look_.head.width, look_.head.height);
    // Centred on its plate: the name on the phone, the rank on the tablets.
    const Label centred{.size = look_.textSize, .color = look_.ink, .align = Align::Center};
    const Label text{.size = look_.textSize, .color = look_.ink};
    const Rect plate = look_.rankCaption ? look_.name : look_.rank;
    addPicture(this, look_.namePlate, plate.topLeft())->setSize(plate.width, plate.height);
    name_ = addLabel(this, "", look_.name, look_.rankCaption ? centred : text);
    level_ = addLabel(this, "", look_.level, {.size = look_.levelSize, .color = look_.ink});
    rank_ = addLabel(this, "", look_.rank, look_.rankCaption ? text : centred);
    if (look_.button) {
        const auto challenge =
            add(Button::create("", {this, &DuiShouBar::challengeNow}, {.skin = look_.emblem}), look_.emblemPlace);
        if (look_.roomWidth > 0)
            graphics().beginFill(0, 0).drawRect(0, 0, look_.roomWidth, challenge->y() + challenge->height()).endFill();
    } else {
        addPicture(this, look_.emblem, look_.emblemPlace);
    }
}

void DuiShouBar::setData(int index, const ArenaMemberData& opponent) {
    index_ = index;
    opponent_ = opponent;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(opponent.photo));
    fitName(name_, opponent.name, look_.name, 2 * TextField::gutter);
    level_->setText("Lv." + std::to_string(opponent.level));
    rank_->setText(look_.rankCaption ? Joins::captioned(tr(rankText), std::to_string(opponent.arenaRank))  // Rank
                                     : std::to_string(opponent.arenaRank));
}

Node* DuiShouBar::headBackground() { return headFrame_ ? static_cast<Node*>(headFrame_) : this; }

void DuiShouBar::challengeNow() { challenge_(opponent_); }

void DuiShouBar::mouseOver(Event&) {
    if (look_.hover) setFilters({FilterUtil::getButtonBrightnessFilter()});
}

void DuiShouBar::mouseOut(Event&) {
    if (look_.hover) setFilters({});
}

void DuiShouListBase::setData() { show(int(JingJiChangModelLocator::getInstance()->getDuiShouList().size())); }

void DuiShouListBase::fillRow(DuiShouBar& row, int index) {
    const auto& opponents = JingJiChangModelLocator::getInstance()->getDuiShouList();
    if (index < std::ssize(opponents)) row.setData(index, opponents[std::size_t(index)]);
}

DuiShouList::DuiShouList(Callback<void(const ArenaMemberData&)> challenge)
    : DuiShouListBase(phoneListLook, std::move(challenge)) {
    ins = this;
}

void DuiShouList::build() {
    rows_ = add(RowList<DuiShouBar>::create(
        {.step = look_.step, .view = look_.view, .paced = true, .mask = MaskLoadingType::DUISHOU_LIST},
        {.make = {this, &DuiShouList::makeRow},
         .fill = {this, &DuiShouList::fillRow},
         .filled = {this, &DuiShouList::filled}}));
}

void DuiShouList::show(int count) {
    dataGot_ = false;
    rows_->setCount(count);
}

Ref<Node> DuiShouList::lastItem() {
    const int last = rows_->count() - 1;
    if (last < 0 || rows_->building()) return nullptr;
    rows_->scrollTo(last);
    return rows_->row(last);
}

void DuiShouList::filled() {
    dataGot_ = true;
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

WebDuiShouList::WebDuiShouList(Callback<void(const ArenaMemberData&)> challenge)
    : DuiShouListBase(webListLook, std::move(challenge)) {
    ins = this;
}
WebDuiShouList::~WebDuiShouList() = default;

void WebDuiShouList::build() {
    pager_ = add(ViewScrollHolder::create({.pageWidth = pageWidth,
                                           .dots = true,
                                           .onPage = {this, &WebDuiShouList::settledOn},
                                           .slipWidth = turnDistance,
                                           .window = window}));
    pager_->buttomBarPostionYOffset = dotsDrop;
    const auto divider = addPicture(this, "webListDivider", {window.x, window.bottom() - 2});
    divider->setSize(window.width, 2);
}

void WebDuiShouList::show(int count) {
    count_ = count;
    ++update_;
    const int pages = pagesOf(count);
    if (!handedOver_) return makeFirstPages(pages);
    // No page, no dot: the holder draws one dot for no page too.
    pager_->setVisible(pages > 0);
    // The holder keeps the pages made below the count and shows the first again.
    fillAround(0, pages);
    pager_->setPageCount(pages);
}

/// The pages that the holder shows first are made before it takes them, one card a frame behind the busy mask, so
/// that they come whole and the holder lays its dots under whole cards. A fill without opponents makes the first page
/// too, which ends in the next frame with no card, and hands the holder nothing.
void WebDuiShouList::makeFirstPages(int pages) {
    const std::vector<int> shownFirst = pages == 0 ? std::vector<int>{0} : near(0, pages);
    std::erase_if(first_,
                  [&](const auto& page) { return std::ranges::find(shownFirst, page.first) == shownFirst.end(); });
    for (const int index : shownFirst) {
        Ref<DuiShowPanel>& page = first_[index];
        if (!page) page = newPage(true);
        fillPage(*page, index);
    }
    pageBuilt();
}

void WebDuiShouList::pageBuilt() {
    const auto building = [](const auto& page) { return page.second->building(); };
    if (handedOver_ || first_.empty() || std::ranges::any_of(first_, building)) return;
    // The first fill gives the holder no empty list, and the next one is made one card a frame again.
    if (count_ == 0) return first_.clear();
    handedOver_ = true;
    pager_->resetList({pagesOf(count_), {this, &WebDuiShouList::makePage}});
    first_.clear();
}

Ref<DuiShowPanel> WebDuiShouList::newPage(bool paced) {
    return make<DuiShowPanel>(paced, DuiShowPanel::Source{.make = {this, &WebDuiShouList::makeRow},
                                                          .fill = {this, &WebDuiShouList::fillRow},
                                                          .built = {this, &WebDuiShouList::pageBuilt}});
}

Ref<Node> WebDuiShouList::makePage(int index) {
    if (const auto made = first_.find(index); made != first_.end()) return made->second;
    const auto page = newPage(false);
    fillPage(*page, index);
    return page;
}

void WebDuiShouList::fillPage(DuiShowPanel& page, int index) {
    const int first = index * perPage;
    page.show(first, std::clamp(count_ - first, 0, perPage), update_);
}

void WebDuiShouList::fillAround(int page, int pages) {
    for (const int beside : near(page, pages)) {
        if (const auto made = pager_->madePage<DuiShowPanel>(beside)) fillPage(*made, beside);
    }
}

void WebDuiShouList::settledOn(int page) { fillAround(page, pager_->pageCount()); }

Ref<Node> WebDuiShouList::lastItem() {
    const int last = count_ - 1, page = last / perPage;
    const auto holder = last >= 0 ? pager_->page<DuiShowPanel>(page) : nullptr;
    if (!holder) return nullptr;
    fillPage(*holder, page);
    DuiShouBar* card = holder->card(last % perPage);
    if (!card) return nullptr;
    pager_->gotoPageByIdx(page);
    return card->headBackground();
}
