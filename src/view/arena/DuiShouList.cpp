#include "view/arena/DuiShouList.h"

#include <string>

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
    .textSize = 22,
    .ink = 0xFFFFFF,
    .hover = false,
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
    .textSize = 13,
    .ink = 0xFFFFFF,
    .hover = true,
};

constexpr DuiShouListBase::Look phoneListLook{.step = {0, 105}, .view = {405, 520}, .bar = &phoneBarLook};
// The tablet's rows lie bare: each goes onto its page once the fill has ended.
constexpr DuiShouListBase::Look webListLook{.step = {99, 0}, .view = {}, .bar = &webBarLook};

// The tablet's pages: five cards 99 apart, turned by a swipe of more than 120, seen through a window of 467 x 220 with
// the page dots under the cards and a divider at its foot.
constexpr int perPage = 5;
constexpr double cardStep = 99, pageWidth = 468, turnDistance = 120;
constexpr Rect window{0, 0, 467, 220};
// The dots' bar, from 30 above the cards' foot, where the holder puts it, to under them.
constexpr double dotsDrop = 42;
// On the iPad a swipe may start anywhere on a page, between the cards too; on the web only the dots turn it.
constexpr Rect ipadPageGround{0, 0, 500, 150}, webPageGround{};
const Rect& pageGroundLook() { return pickByTablet(ipadPageGround, webPageGround); }

}  // namespace

/// A page of the tablet's opponents.
class DuiShowPanel final : public Sprite {
public:
    void build() override {
        if (const Rect& ground = pageGroundLook(); !ground.empty())
            graphics().beginFill(0, 0).drawRect(ground.x, ground.y, ground.width, ground.height).endFill();
    }
    /// Takes the rows of the page in place of those it held, side by side.
    void hold(const std::vector<DuiShouBar*>& rows) {
        removeChildren();
        for (std::size_t position = 0; position < rows.size(); ++position)
            add(Ref<Node>(rows[position]), {cardStep * double(position), 0});
    }
};

void DuiShouBar::build() {
    if (look_.frame) addPicture(this, look_.frame);
    if (look_.headFrame) headFrame_ = addPicture(this, look_.headFrame, {look_.head.x - 8, look_.head.y - 4});
    head_ = add(make<GameImage>(), look_.head.topLeft());
    head_->setSize(look_.head.width, look_.head.height);
    const Label text{.size = look_.textSize, .color = look_.ink, .align = Align::Center};
    const Rect plate = look_.rankCaption ? look_.name : look_.rank;
    addPicture(this, look_.namePlate, plate.topLeft())->setSize(plate.width, plate.height);
    name_ = addLabel(this, "", look_.name, text);
    level_ = addLabel(this, "", look_.level, text);
    rank_ =
        addLabel(this, "", look_.rank,
                 look_.rankCaption ? text : Label{.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center});
    if (look_.button) {
        add(Button::create("", {this, &DuiShouBar::challengeNow}, {.skin = look_.emblem}), look_.emblemPlace);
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

void DuiShouListBase::build() {
    rows_ = add(RowList<DuiShouBar>::create(
        {.step = look_.step, .view = look_.view, .paced = true, .mask = MaskLoadingType::DUISHOU_LIST},
        {.make = {this, &DuiShouListBase::makeRow},
         .fill = {this, &DuiShouListBase::fillRow},
         .filled = {this, &DuiShouListBase::filled}}));
}

void DuiShouListBase::setData() {
    starting();
    rows_->setCount(int(JingJiChangModelLocator::getInstance()->getDuiShouList().size()));
}

void DuiShouListBase::fillRow(DuiShouBar& row, int index) {
    const auto& opponents = JingJiChangModelLocator::getInstance()->getDuiShouList();
    if (index < std::ssize(opponents)) row.setData(index, opponents[std::size_t(index)]);
}

Ref<Node> DuiShouListBase::LastItem() {
    const int last = rows_->count() - 1;
    return last >= 0 && !rows_->building() ? bringIntoView(last) : nullptr;
}

/// The scroll makes the row where the window had not.
Ref<Node> DuiShouListBase::bringIntoView(int index) {
    rows_->scrollTo(index);
    return rows_->row(index);
}

DuiShouList::DuiShouList(Callback<void(const ArenaMemberData&)> challenge)
    : DuiShouListBase(phoneListLook, std::move(challenge)) {
    ins = this;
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
    DuiShouListBase::build();
    pager_ = add(
        ViewScrollHolder::create({.pageWidth = pageWidth, .dots = true, .slipWidth = turnDistance, .window = window}));
    pager_->buttomBarPostionYOffset = dotsDrop;
    pages_ = RowList<DuiShowPanel>::create(
        {}, {.make = {this, &WebDuiShouList::makePage}, .fill = {this, &WebDuiShouList::fillPage}});
    const auto divider = addPicture(this, "webListDivider", {window.x, window.bottom() - 2});
    divider->setSize(window.width, 2);
}

/// Lays the rows of the list out on their pages, and hands the pages to the holder, which shows the first.
void WebDuiShouList::filled() {
    const int pages = (rows_->count() + perPage - 1) / perPage;
    pages_->setCount(pages);
    // The first fill gives the holder no empty list; every later one does.
    if (pages == 0 && !handedOver_) return;
    handedOver_ = true;
    pager_->resetList(pages_->rows());
}

Ref<DuiShowPanel> WebDuiShouList::makePage(int) { return make<DuiShowPanel>(); }

void WebDuiShouList::fillPage(DuiShowPanel& page, int index) {
    std::vector<DuiShouBar*> rows;
    for (int row = index * perPage; row < std::min(rows_->count(), (index + 1) * perPage); ++row)
        rows.push_back(rows_->row(row));
    page.hold(rows);
}

Ref<Node> WebDuiShouList::bringIntoView(int index) {
    DuiShouBar* row = rows_->row(index);
    if (!row) return nullptr;
    pager_->gotoPageByIdx(index / perPage);
    return row->headBackground();
}
