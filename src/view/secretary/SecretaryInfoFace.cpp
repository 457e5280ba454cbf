/*
 * Shows one secretary in detail on the phone, with a swipeable picture of each owned secretary
 * above and the bag's equipment below. setData brings the picture and the sheet to the same
 * secretary, and a finished swipe comes back through settled, which turns the page number into an
 * id by way of pictured_. The strip, the carousel and the face share one sheet, and its shown()
 * decides whose equipment is compared and worn. Changes to the staff pass through followStaff,
 * which throws the carousel away when its ids no longer match the model's.
 */
#include "view/secretary/SecretaryInfoFace.h"

#include "components/GameImage.h"
#include "model/BagModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/events/BagEvents.h"
#include "shell/events/SecretaryEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/items/ItemPage.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/StaffScreens.h"
#include "view/secretary/EquipmentPages.h"
#include "view/secretary/PhoneSecretarySheet.h"
#include "view/secretary/SecretaryDetailsChoice.h"
#include "view/secretary/SecretaryEquipItem.h"

namespace {

constexpr Point paperPlace{30, 100}, carouselPlace{120, 112}, stripPlace{0, 660};
// The window cuts 14 off each side of a page (14 + 372 + 14 = 400), and a body of 200 placed at
// 100 stands in the middle of it.
constexpr Rect carouselPage{0, 0, 400, 330}, carouselWindow{14, 0, 372, 330}, body{100, 0, 200, 330};
constexpr Point leftArrow{20, 140}, rightArrow{334, 140};
// The five cells of a strip page start at 72, 176, 280, 384 and 488, all inside the window, which
// spans 46 to 594.
constexpr double firstCellX = 72, cellStep = 104;

Ref<Node> makePicturePage(const SecretaryData& secretary) {
    const auto page = make<ItemPage>(carouselPage.width, carouselPage.height);
    const auto picture = page->add(make<GameImage>(GameImageType::SECRETARY_BODY, true), body.topLeft());
    picture->setWidth(body.width);
    picture->setHeight(body.height);
    picture->setImagePath(PathProxy::getSecretaryBodyPath(secretary.secretaryPhotoId));
    return page;
}

constexpr EquipmentPages::Look bagStripLook{
    .page = {640, 114}, .window = {46, 0, 548, 114}, .slipWidth = 210, .cellsAPage = 5};

}  // namespace

class SecretaryInfoFace::BagStrip final : public EquipmentPages {
public:
    explicit BagStrip(PhoneSecretarySheet* sheet) : EquipmentPages(bagStripLook), sheet_(sheet) {}

    std::vector<Ref<EquipGridBase>> cells;

private:
    Ref<Node> makeCell(int positionOnPage) override {
        // cells and views_ grow by one together here, so a position in the strip finds both the
        // cell and its view in fillCell.
        const auto cell = cells.emplace_back(
            make<SecretaryItemGrid>(EquipGridBase::OnDrop(sheet_.get(), &PhoneSecretarySheet::dropped)));
        cell->bagId = SecretarySheet::itemBag;
        cell->setX(firstCellX + positionOnPage * cellStep);
        // A swipe that starts on a piece and is let go before the pick-up turns the strip; a piece still held then
        // is dragged to a slot.
        cell->swipesItsPage = true;
        SecretaryEquipItem* view = views_.emplace_back(make<SecretaryEquipItem>());
        view->swipesItsPage = true;
        view->onTips = {this, &BagStrip::showTips};
        // The bag id and the cell index are read at the time of the double click, because the view
        // is refilled with other pieces during its life.
        view->setDoubleClickHandler({this, [this, view](Event&) {
                                         sheet_->useItem(BagModelLocator::getInstance()->getBagId(),
                                                         view->itemBagIndex);
                                         NResponder::dispatch(ApplicationCMD::DATA_GOT);
                                     }});
        return cell;
    }

    void fillCell(int position, const CommonItem* piece) override {
        // An empty cell keeps the index it last had. The view is called with null as well, so that
        // a piece which has left the bag doesn't stay in it.
        if (piece) cells.at(position)->index = piece->index;
        views_.at(position)->showIn(cells.at(position), piece, ItemGridType::SECRETARY_INFO_FACE_BAG);
    }

    void showTips(SecretaryEquipItem* view, Event& event) {
        // The tips need a wearer, whose worn piece is compared and whose level goes into the text,
        // so without one nothing is shown.
        const SecretaryData* wearer = sheet_->shown();
        if (!wearer) return;
        compareWithWorn(*view->commonItem(), wearer->id, PhoneSecretarySheet::tipWidth);
        TipsPanel::getInstance()->show(TipsContent::getEquipTipsHtmlString(view->commonItem(), wearer->level),
                                       event.stagePoint, {.width = PhoneSecretarySheet::tipWidth});
    }

    Ref<PhoneSecretarySheet> sheet_;
    std::vector<Ref<SecretaryEquipItem>> views_;
};

SecretaryInfoFace::SecretaryInfoFace() : BaseFace(FaceType::FACE_SECRETARY_INFO) { ins = this; }
SecretaryInfoFace::~SecretaryInfoFace() = default;

Button* SecretaryInfoFace::trainBtn() const { return sheet_->trainBtn; }
const std::vector<Ref<EquipGridBase>>& SecretaryInfoFace::equipItemGrids() const { return sheet_->equipItemGrids; }
const std::vector<Ref<ItemPage>>& SecretaryInfoFace::bagItemGrids() const { return strip_->pages(); }

void SecretaryInfoFace::initFace() {
    initBg();
    initAllPanelBg(paperPlace.x, paperPlace.y);
    stand_ = add(make<Sprite>(), carouselPlace);
    sheet_ = add(make<PhoneSecretarySheet>());
    // The strip takes the sheet in its constructor, as the target of drops and double clicks, so
    // the sheet has to be made first.
    strip_ = add(make<BagStrip>(sheet_), stripPlace);
    showBackBtn({this, &SecretaryInfoFace::goBack});
    NResponder::add(ApplicationCMD::SECRETARY_SORT_CHANGED, this, &SecretaryInfoFace::followStaff);
    NResponder::add(ApplicationCMD::SECRETARY_NUM_CHANGED, this, &SecretaryInfoFace::followStaff);
    // The sheet refills itself on this same event. Here it is passed on as DATA_GOT, and only for
    // the secretary on show.
    NResponder::add(ApplicationCMD::SECRETARY_CURRENT_INFO, this, [this](const SecretaryData& secretary) {
        if (sheet_->shown() && sheet_->shown()->id == secretary.id) NResponder::dispatch(ApplicationCMD::DATA_GOT);
    });
    GameConfig::resetRect(this);
    showFaceUpDown();
}

// goBack disposes of the backgrounds when the face is left, so they are set up again at each
// showing, and the strip is refilled from the bag.
void SecretaryInfoFace::afterShow() {
    BaseFace::afterShow();
    initBg();
    initAllPanelBg(paperPlace.x, paperPlace.y);
    strip_->refreshBagItems();
    TipsPanel::getInstance()->hide();
}

void SecretaryInfoFace::setData(const SecretaryData& secretary) {
    if (!SecretaryModelLocator::getInstance()->getSecretary(secretary.id)) return;
    // The carousel stays if its current page already pictures her, so a refresh of the same
    // secretary doesn't throw the player back to page 0. Otherwise it is rebuilt with her in
    // front.
    if (!carousel_ || pictured_.at(carousel_->holder()->currentIndex()) != secretary.id) buildCarousel(secretary.id);
    sheet_->setData(secretary);
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void SecretaryInfoFace::buildCarousel(Long first) {
    dropCarousel();
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    // The order is changed before it is copied into pictured_, since page 0, which is selected
    // below, has to picture `first`.
    SecretaryModelLocator::DetailsChoice().swapWithFirst(first);
    pictured_ = model->secretaryIdList();
    std::vector<Ref<Node>> pages;
    for (const Long id : pictured_) pages.push_back(makePicturePage(*model->getSecretary(id)));

    // Runs when a slide begins in either direction. With a single picture there is no other page
    // to reach, so the sheet isn't marked as sliding.
    const Callback<> sliding{this, [this] { sheet_->setSliding(pictured_.size() > 1); }};
    carousel_ = stand_->add(ArrowViewScrollHolder::create({.leftArrow = leftArrow,
                                                           .rightArrow = rightArrow,
                                                           .pageWidth = carouselPage.width,
                                                           .onPage = {this, &SecretaryInfoFace::settled},
                                                           .slipWidth = 100,
                                                           .onBackward = sliding,
                                                           .onForward = sliding,
                                                           .window = carouselWindow}));
    carousel_->resetList(pages);
    carousel_->setIndex(0, int(pages.size()));
    carousel_->setViewScrollHolderLocation(carouselWindow.topLeft());
}

void SecretaryInfoFace::dropCarousel() {
    // The member is emptied before the holder is disposed of, so code that runs during the
    // disposal already finds no carousel.
    if (carousel_) std::exchange(carousel_, nullptr)->holder()->dispose();
    stand_->removeChildren();
    pictured_.clear();
    // A slide cut short here no longer reaches settled, which would have ended the sliding state.
    sheet_->setSliding(false);
}

void SecretaryInfoFace::settled(int page) {
    // A secretary who has left the model during the slide leaves the sheet as it was. The sliding
    // state ends in both cases.
    if (const auto secretary = SecretaryModelLocator::getInstance()->getSecretary(pictured_.at(page)))
        sheet_->setData(*secretary);
    sheet_->setSliding(false);
}

/// The carousel must not outlast a hire or a dismissal.
void SecretaryInfoFace::followStaff() {
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    const auto& owned = model->secretaryIdList();
    // Compares the ids without regard to order: pages 7, 3, 9 against a model of 3, 7, 9 stay,
    // while a model of 3, 9 or 3, 7, 9, 12 drops them.
    if (!carousel_ || std::is_permutation(pictured_.begin(), pictured_.end(), owned.begin(), owned.end())) return;
    // Has to come before showNobody, which clears the shown secretary whose id is read here.
    const auto secretary = model->getSecretaryData(model->getSecretaryIdListIndex(sheet_->shown()->id));
    dropCarousel();
    sheet_->showNobody();
    // While the face is hidden nothing is rebuilt. The next setData finds no carousel and builds
    // one from the staff of that moment.
    if (secretary && isShow()) setData(*secretary);
}

void SecretaryInfoFace::goBack() {
    // The sheet can refuse the way out, and then nothing has been torn down yet.
    if (sheet_->heldBack()) return;
    dropCarousel();
    disposePanelCenterBg();
    disposeAllPanelBg();
    FaceManager* faces = FaceManager::getInstance();
    // The training face is fetched only if it has been initialised, since otherwise it has no
    // background to give up.
    if (faces->isFaceHadInited(FaceType::FACE_SECRETARY_TRAIN)) {
        if (const auto cultivation = faces->getFaceByType<ISecretaryScreen>(FaceType::FACE_SECRETARY_TRAIN))
            cultivation->disposeBg();
    }
    Doors::home();
    if (backTo().panel == PanelType::PANEL_SECRETARY) SecretaryDoor::open(SecretaryDoor::Way::FromDetails);
}
