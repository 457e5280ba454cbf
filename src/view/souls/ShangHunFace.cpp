/*
 * Shows one secretary at a time: the carousel's page picks an id from `figures_`, and
 * `showSecretary` sets name, slots and morale from it. A swipe arrives through `settled`. A change
 * in the number of secretaries only marks the figures stale until `afterShow` rebuilds them, while
 * a change of order is applied at once to a face that has been shown. `figures_` has to be
 * refilled before the carousel is rebuilt or repainted, because the pages find their secretary by
 * position in it.
 */
#include "view/souls/ShangHunFace.h"

#include "components/Button.h"
#include "components/GameImage.h"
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
#include "view/common/Labels.h"
#include "view/common/SecretaryPoliInfo.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/tips/AskedTips.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/souls/ShangHunBagItem.h"
#include "view/souls/SoulGrid.h"

namespace {

constexpr Rect figureBox{150, 150, 340, 400};

Ref<MingGeItemGridBase> newPhoneCell(ItemGridType kind) { return make<MingGeItemGrid>(kind); }
Ref<Item> newPhoneItem() { return make<Item>(); }
// `SoulGrid` asks this before it returns the bag to its first page after a merge; on this face the
// answer is yes in any state.
bool alwaysScrollsBack() { return true; }

constexpr int phoneTipWidth = 240;
// The name's plate stands between the plates of the two lower slots, which reach 151 and start at 489; the name keeps
// off its fading ends.
constexpr Rect namePlate{154, 514, 332, 34};
// Taken off both sides, this leaves the name a box from x 166 to 474, 308 wide.
constexpr double nameInset = 12;

// Eight cells in two rows of four fill a page. The last column starts at 46 + 3 × 130 = 436, and
// its name plate ends at 554, inside the page's 560.
const SoulGrid::Look phoneSoulGridLook{.slots = {{{44, 160}, {512, 160}, {30, 300}, {526, 300}, {44, 440}, {512, 440}}},
                                       .newCell = &newPhoneCell,
                                       .newItem = &newPhoneItem,
                                       .perPage = 8,
                                       .columns = 4,
                                       .firstCell = {46, 0},
                                       .pitch = {130, 122},  // a name plate reaches 118
                                       .page = {560, 268},   // the dots under the second row
                                       .pages = {40, 598},
                                       .pageWidth = 560,
                                       .slipWidth = 180,
                                       .dotsOffset = 2,
                                       .tipWidth = phoneTipWidth,
                                       .scrollsBack = &alwaysScrollsBack};

const SecretaryModelLocator& secretaries() { return *SecretaryModelLocator::getInstance(); }

}  // namespace

void ShangHunFace::initFace() {
    initBg();
    addPicture(this, "shanghunTitle", {200, 18});
    add(Button::create(tr("shang_hun_tui_jian"), {this, &ShangHunFace::recommend},  // Soul Rec.
                       {.skin = "redSmallBtn", .size = 24, .color = 0xFFFFFF}),
        {30, 92});
    morale_ = add(make<SecretaryPoliInfo>(), {430, 100});
    carousel_ = add(ArrowViewScrollHolder::create({.leftArrow = {150, 320},
                                                   .rightArrow = {446, 320},
                                                   .pageWidth = figureBox.width,
                                                   .onPage = {this, &ShangHunFace::settled},
                                                   .slipWidth = 100,
                                                   .window = {0, 0, figureBox.width, figureBox.height}}));
    carousel_->setViewScrollHolderLocation(figureBox.topLeft());
    // On a dark plate, so that the name in her quality's colour reads on the light ground, white as well.
    addFrame(this, "minggeItemName", namePlate);
    // Added after the plate and before the name, so the name is drawn above both.
    grid_ = add(make<SoulGrid>(phoneSoulGridLook));
    name_ = addLabel(this, "", namePlate.inflated(-nameInset, 0), {.size = 28, .align = Align::Center, .markup = true});
    add(Button::create(tr(107), {this, &ShangHunFace::merge},  // Merge the unused
                       {.skin = "minggeHechengall", .size = 24, .color = 0xFFFFFF}),
        {205, 548});  // in the middle, clear of the lower slots' plates
    showBackBtn({this, &ShangHunFace::goBack})->setPosition(23, 866);
    add(Button::create(tr(515), {this, &ShangHunFace::hunt}), {466, 876});  // Hunt
    GameConfig::resetRect(this);
    showFaceUpDown();
    // Only a mark: the carousel is rebuilt on the next show. The flag also starts out true, which
    // is what builds the list the first time.
    NResponder::add(ApplicationCMD::SECRETARY_NUM_CHANGED, this, [this] { figuresStale_ = true; });
    NResponder::add(ApplicationCMD::SECRETARY_SORT_CHANGED, this, &ShangHunFace::sortChanged);
}

void ShangHunFace::afterShow() {
    initBg();
    BaseFace::afterShow();
    // An old position may mean someone else in a rebuilt list, so the view starts again at the
    // first secretary. With unchanged figures the last position is kept.
    if (figuresStale_) {
        currentSecretaryIndex_ = 0;
        buildCarousel();
    }
    // From here on `sortChanged` may work on the carousel; before the first show it has no figures
    // to reorder.
    drawn_ = true;
    showSecretary(currentSecretaryIndex_);
    // This is the mask that `SoulGrid` raises after a soul is used, so a fresh show also ends such
    // a wait.
    MaskLoading::hide(MaskLoadingType::SHANGHUN_FACE_INFO);
}

// Ids without a secretary in the model are left out, so a page number is a position in `figures_`
// and not in the model's list. With ids A, B and C and no data for B, page 1 is C.
void ShangHunFace::buildFigureList() {
    figures_.clear();
    for (const Long& id : secretaries().secretaryIdList()) {
        if (secretaries().getSecretary(id)) figures_.push_back(id);
    }
}

void ShangHunFace::buildCarousel() {
    figuresStale_ = false;
    buildFigureList();
    carousel_->resetList({int(figures_.size()), {this, &ShangHunFace::newFigure}});
}

Ref<Node> ShangHunFace::newFigure(int page) {
    const auto figure = make<Sprite>();
    // The page takes swipes before its picture has come.
    figure->graphics().beginFill(0, 0).drawRect(0, 0, figureBox.width, figureBox.height).endFill();
    // `paintFigure` looks for the picture as the first child, so nothing may be added before it.
    figure->add(make<GameImage>(GameImageType::SECRETARY_BODY, true));
    paintFigure(*figure, page);
    return figure;
}

// Sets the picture of a new page and changes that of an existing one. If the page lies past the
// list or its secretary is gone, the picture stays as it was.
void ShangHunFace::paintFigure(Sprite& figure, int page) const {
    const auto picture = figure.children().empty() ? nullptr : cast<GameImage>(figure.children().front());
    const auto secretary =
        page < std::ssize(figures_) ? secretaries().getSecretary(figures_[std::size_t(page)]) : nullptr;
    if (picture && secretary) picture->setImagePath(PathProxy::getSecretaryBodyPath(secretary->secretaryPhotoId));
}

void ShangHunFace::settled(int page) { showSecretary(page); }

std::optional<Long> ShangHunFace::secretary() const { return grid_->secretary(); }

// Reads the carousel's own index instead of the grid's secretary, so it tells what is in view even
// where the two differ. An index outside the list gives none.
std::optional<Long> ShangHunFace::figureSecretary() const {
    const int page = carousel_->holder()->currentIndex();
    return page >= 0 && page < std::ssize(figures_) ? std::optional(figures_[std::size_t(page)]) : std::nullopt;
}

// The one place that changes whom the face shows. A position outside the list, or an id the model
// no longer knows, leads to the empty state: one blank page, no name and a grid without a
// secretary, which also stops recommendations.
void ShangHunFace::showSecretary(int position) {
    const int count = int(figures_.size());
    const auto secretary =
        position >= 0 && position < count ? secretaries().getSecretary(figures_[std::size_t(position)]) : nullptr;
    if (!secretary) {
        currentSecretaryIndex_ = 0;
        carousel_->setIndex(0, 1);
        name_->setMarkup("");
        morale_->setSecID(Long());
        return grid_->setSecretary(std::nullopt);
    }
    currentSecretaryIndex_ = position;
    carousel_->setIndex(position, count);
    // The name goes into markup, so it is escaped first; a "<" in it would otherwise be read as a
    // tag. Natures count from 1 and the colours from 0, hence the subtraction: nature 1 takes
    // colour 0.
    showName(name_.get(), secretary->name, [&](const std::string& shown) {
        return colored(escapeMarkup(shown) + " lv." + std::to_string(secretary->level),
                       ColorUtil::levelColor(secretary->nature - 1), {.size = 28});
    });
    grid_->setSecretary(secretary->id);
    morale_->setSecID(secretary->id);
}

/// The figures follow the new order, so that the one in view is the secretary whom the name and the slots show.
void ShangHunFace::sortChanged() {
    if (!drawn_) return;
    const std::size_t before = figures_.size();
    buildFigureList();
    // With another number of figures the pages no longer match the list, so the carousel is made
    // anew and starts at the first. With the same number the existing pages are kept and only get
    // new pictures.
    if (figures_.size() != before) {
        carousel_->resetList({int(figures_.size()), {this, &ShangHunFace::newFigure}});
        return showSecretary(0);
    }
    for (int page = 0; page < int(figures_.size()); ++page) {
        // Pages not made yet give null here; `newFigure` paints them from the new order when they
        // are made.
        if (const auto figure = carousel_->holder()->page<Sprite>(page)) paintFigure(*figure, page);
    }
    // The position stays but the secretary may change: if A, B, C becomes B, A, C while page 0 is
    // in view, name and slots move from A to B.
    showSecretary(carousel_->holder()->currentIndex());
}

void ShangHunFace::recommend(Button* button) {
    const auto shown = grid_->secretary();
    if (!shown) return;
    const Point under = button->localToGlobal({0, button->height()});
    // The tip is registered before the request goes out, so the reply finds it waiting. It opens
    // under the button: x comes from the face, y from the button's lower edge.
    AskedTips::ask(MessageType::GC_SECTERY_HUNT_TIPS, this, {localToGlobal({49, 0}).x, under.y});
    HuntCGMessage::CG_SECTERY_HUNT_TIPS(*shown);
}

void ShangHunFace::merge() { grid_->askMergeAll(); }

void ShangHunFace::hunt() { HuntDoor::open(HuntDoor::Way::EnterBusy); }

void ShangHunFace::goBack() {
    Doors::home();
    disposePanelCenterBg();
}
