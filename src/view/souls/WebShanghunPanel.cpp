/*
 * Shows one secretary's souls beside the soul bag, and lets the player choose her from pages of
 * three heads. A tapped head calls chosen, which leads to showSecretary, the place where the
 * figure, the name, the morale and the grid are switched together. Model events renew the heads
 * without going through showSecretary. currentSecretaryId_ remembers the choice, so that afterShow
 * can return to it. The bag, the slots and the merge are left to SoulGrid.
 */
#include "view/souls/WebShanghunPanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/HuntCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/events/SecretaryEvents.h"
#include "shell/events/SoulsEvents.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/SecretaryPoliInfo.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/items/ItemPage.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/tips/AskedTips.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/ShangHunBagItem.h"
#include "view/souls/SoulGrid.h"
#include "view/souls/WebShanghunSecretaryItem.h"

namespace {

Ref<MingGeItemGridBase> newWebCell(ItemGridType kind) { return make<WebMingGeItemGrid>(kind); }
Ref<Item> newWebItem() { return make<ShangHunBagItem>(); }
// The tablet and the web share webSoulGridLook and differ here. The grid gets a function instead
// of the value, so the choice falls when it is called and not when the constant is initialised.
struct Bag {
    bool scrollsBack;  // the web leaves its bag on the page it shows
};
constexpr Bag ipadBag{.scrollsBack = true}, webBag{.scrollsBack = false};
const Bag& bagLook() { return pickByTablet(ipadBag, webBag); }
bool scrollsBackOnIpad() { return bagLook().scrollsBack; }

// SoulGrid keeps a reference to this look, so it must outlive the grid, as an object of namespace
// scope does. Twelve cells in three columns make four rows: the last starts at y 6 + 3 * 78 = 240
// in a page 324 high. The bag's 24 cells thus fill two pages.
const SoulGrid::Look webSoulGridLook{
    .slots = {{{350, 172}, {614, 172}, {330, 246}, {634, 246}, {350, 320}, {614, 320}}},
    .newCell = &newWebCell,
    .newItem = &newWebItem,
    .perPage = 12,
    .columns = 3,
    .firstCell = {14, 6},
    .pitch = {78, 78},  // the last row's names above the dots
    .page = {246, 324},
    .pages = {18, 50},
    .pageWidth = 250,
    .slipWidth = 80,
    .dotsOffset = 2,
    .tipWidth = 0,
    .scrollsBack = &scrollsBackOnIpad};

// Three heads at a pitch of 76 take 228, the width of headPages, so a page fills its window and no
// part of the next one shows. Change the three values together.
constexpr int headsAPage = 3;  // `_minggeSecretaryPerLine`
constexpr double headPitch = 76;
constexpr Rect headPages{424, 42, 228, 100};
constexpr Rect figureFrame{430, 166, 160, 200};
constexpr Rect nameStrip{440, 372, 140, 24};
constexpr Point recommendBox{598, 404}, recommendPlace{585, 380};
constexpr int recommendSize = 15;
// The secretary's name under her figure.
constexpr int ipadNameSize = 14, webNameSize = 13;
int nameSizeLook() { return pickByTablet(ipadNameSize, webNameSize); }

const SecretaryModelLocator& secretaries() { return *SecretaryModelLocator::getInstance(); }

/// "Rec.", drawn as a small tooltip; a press asks which souls suit the secretary shown.
class RecommendBtn final : public Sprite, public ITips {
public:
    // The press arrives as a request for a tooltip, through showTips, and is passed on as a
    // callback instead of showing a text at once, since the text must first come from the server.
    explicit RecommendBtn(Callback<void(Point at)> pressed) : pressed_(std::move(pressed)) {}
    void showTips(Event&) override { pressed_(localToGlobal({})); }

private:
    void build() override {
        // The picture comes first because the label takes its size from it.
        const auto box = addPicture(this, "webshanghunRecBox");
        addLabel(this, tr("tui_jian"), {0, 3, box->width(), box->height() - 3},  // Rec.
                 {.size = recommendSize, .color = 0xFFFFFF, .align = Align::Center});
    }

    Callback<void(Point)> pressed_;
};

}  // namespace

void WebShanghunPanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr(517));  // Soul
    showCloseBtn();
    addFrame(this, "webBlackRectBg", {12, 46, 258, 356});
    grid_ = add(make<SoulGrid>(webSoulGridLook));
    add(Button::create(tr(107), {this, &WebShanghunPanel::merge},  // Merge the unused
                       {.skin = "webhechengShanghunbtn"}),
        {76, 412});
    heads_ = add(ArrowViewScrollHolder::create({.leftArrow = {392, 70},
                                                .rightArrow = {660, 70},
                                                .pageWidth = headPages.width,
                                                .onPage = {this, &WebShanghunPanel::fillHeads},
                                                .slipWidth = 60,
                                                .window = {0, 0, headPages.width, headPages.height}}));
    // The window rectangle given above starts at 0, 0; this call moves the whole holder to its
    // place in the panel.
    heads_->setViewScrollHolderLocation(headPages.topLeft());
    // Runs while the figure, the name and the morale are not yet made, so rebuildHeads and
    // fillHeads may touch nothing but the heads.
    rebuildHeads();
    addFrame(this, "webshanghunEqupbg", figureFrame);
    figure_ = add(make<GameImage>(GameImageType::SECRETARY_BODY, true), figureFrame.topLeft() + Point{10, 10});
    morale_ = add(make<WebSecretaryPoliInfo>(), {446, 144});
    addPicture(this, "webshanghunNameBg", nameStrip.topLeft());
    // Set as markup because showSecretary colours the name; it starts empty until a secretary is
    // shown.
    name_ = addLabel(this, "", nameStrip, {.size = nameSizeLook(), .align = Align::Center, .markup = true});
    add(make<RecommendBtn>(Callback<void(Point)>{this, &WebShanghunPanel::recommend}), recommendBox);
    add(Button::create(tr(183), {this, &WebShanghunPanel::hunt},  // Hunt Soul
                       {.skin = "webButtonYellow", .color = ColorUtil::RGB_BROWN}),
        {656, 412});
    // Three kinds of change reach the heads: the data of one secretary, the order of them, and
    // their number. The last can change the count of pages and so needs a rebuild, while the
    // others refill heads that exist.
    NResponder::add(ApplicationCMD::SECRETARY_SHANG_HUN_INFO, this, &WebShanghunPanel::secretaryChanged);
    NResponder::add(ApplicationCMD::SECRETARY_SORT_CHANGED, this, &WebShanghunPanel::sortChanged);
    NResponder::add(ApplicationCMD::SECRETARY_NUM_CHANGED, this, &WebShanghunPanel::rebuildHeads);
}

void WebShanghunPanel::rebuildHeads() {
    // Rounds up, so that a page begun counts: seven secretaries give (7 + 2) / 3 = 3 pages. With
    // none there is still one page, which fillHeads then leaves with hidden heads.
    const int pages = std::max(1, (secretaries().secretaryNumber() + headsAPage - 1) / headsAPage);
    heads_->resetList({pages, {this, &WebShanghunPanel::newHeads}});
    heads_->setIndex(0, pages);
    fillHeads(0);
}

// Makes a page of empty heads; fillHeads gives them their secretaries later. Three are made even
// on a last page that needs fewer.
Ref<Node> WebShanghunPanel::newHeads(int page) {
    const auto made = make<ItemPage>(headPages.width, headPages.height);
    DisplayUtils::Items heads;
    for (int place = 0; place < headsAPage; ++place) {
        const auto head = make<WebShanghunSecretaryItem>(
            page * headsAPage + place, WebShanghunSecretaryItem::Click{this, &WebShanghunPanel::chosen});
        head->setPosition(headPitch * place, 0);
        heads.push_back(head);
    }
    made->setListData(heads);
    return made;
}

// Returns at once if the page has not been made. The index is worked out again from page and
// place, so page 2, place 1 stands for secretary 7. A place beyond the last secretary gets null
// and is hidden, and setData also takes the selection frame off each head it fills.
void WebShanghunPanel::fillHeads(int page) {
    const auto shown = heads_->holder()->page<ItemPage>(page);
    if (!shown) return;
    for (std::size_t place = 0; place < shown->itemArr.size(); ++place) {
        const auto head = cast<WebShanghunSecretaryItem>(shown->itemArr[place]);
        if (!head) continue;
        head->index = page * headsAPage + int(place);
        const auto secretary = secretaries().getSecretaryData(head->index);
        head->setVisible(bool(secretary));
        head->setData(secretary);
    }
}

void WebShanghunPanel::willShow() { initBackground("web760_460PanelBg"); }

void WebShanghunPanel::didShow() { afterShow(); }

// The remembered secretary is looked up by id, so a changed order does not matter. If she is gone,
// the first in the list is shown instead. With no secretary at all, each part is emptied and the
// grid falls back to its locked slots.
void WebShanghunPanel::afterShow() {
    const auto remembered = currentSecretaryId_ ? secretaries().getSecretary(*currentSecretaryId_) : nullptr;
    const auto shown = remembered ? remembered : secretaries().getSecretaryData(0);
    if (shown) return showSecretary(*shown);
    currentSecretaryId_.reset();
    figure_->dispose();
    name_->setMarkup("");
    morale_->setSecID(Long());
    grid_->setSecretary(std::nullopt);
}

std::optional<Long> WebShanghunPanel::secretary() const { return grid_->secretary(); }

// Goes through the heads of the current page, marking the tapped one and unmarking the others.
// Heads of other pages are not touched here; they lose their mark when fillHeads fills them.
void WebShanghunPanel::chosen(WebShanghunSecretaryItem* head, const SecretaryData* secretary) {
    if (const auto page = heads_->holder()->page<ItemPage>(heads_->holder()->currentIndex())) {
        for (const auto& node : page->itemArr) {
            if (const auto each = cast<WebShanghunSecretaryItem>(node)) each->setSelected(each.get() == head);
        }
    }
    if (secretary) showSecretary(*secretary);
}

void WebShanghunPanel::showSecretary(const SecretaryData& secretary) {
    // Kept apart from the grid's own id: clear forgets this one, while secretary() and recommend
    // ask the grid.
    currentSecretaryId_ = secretary.id;
    figure_->setImagePath(PathProxy::getSecretarySmallBodyPath(secretary.secretaryPhotoId));
    showName(name_.get(), secretary.name, [&](const std::string& shown) {
        // Escaped first and coloured after, so that the name cannot break the markup around it.
        return colored(escapeMarkup(shown), ColorUtil::levelColor(secretary.nature - 1), {.size = nameSizeLook()});
    });
    grid_->setSecretary(secretary.id);
    morale_->setSecID(secretary.id);
    MaskLoading::hide(MaskLoadingType::SHANGHUN_FACE_INFO);
}

void WebShanghunPanel::secretaryChanged(const SecretaryData& secretary) {
    const auto page = heads_->holder()->page<ItemPage>(heads_->holder()->currentIndex());
    if (!page) return;
    for (const auto& node : page->itemArr) {
        const auto head = cast<WebShanghunSecretaryItem>(node);
        // The head must hold a secretary before the ids are compared, as id() of an empty head is
        // a default Long. The data set is the record from the model, not the event's argument,
        // because the head holds on to it for later taps and tooltips.
        if (head && head->secretary() && head->id() == secretary.id)
            head->setData(secretaries().getSecretary(secretary.id));
    }
}

// On the first page there is no page to turn, so the heads are refilled directly. From another
// page the move back to page 0 brings the refill through onPage.
void WebShanghunPanel::sortChanged() {
    if (heads_->holder()->currentIndex() == 0) return fillHeads(0);
    heads_->gotoPageByIdx(0);
}

// The button's own position is ignored in favour of recommendPlace, turned into stage coordinates.
// The wait for the answer is set up before the request is sent, so that the tooltip has its place
// when the answer comes. Without a secretary nothing is asked.
void WebShanghunPanel::recommend(Point) {
    const auto shown = grid_->secretary();
    if (!shown) return;
    AskedTips::ask(MessageType::GC_SECTERY_HUNT_TIPS, this, localToGlobal(recommendPlace));
    HuntCGMessage::CG_SECTERY_HUNT_TIPS(*shown);
}

void WebShanghunPanel::merge() { grid_->askMergeAll(); }

void WebShanghunPanel::hunt() { HuntDoor::open(HuntDoor::Way::EnterBusy); }
