/*
 * Draws a secretary's head and keeps only her id; her record is looked up in the model again for
 * each tooltip and press. Setting an id decides from that lookup whether the head is visible and
 * can be dragged, and clearing takes away the id and the dragging. A press is passed on with the
 * record and the holder's index.
 */
#include "view/formation/SecretaryItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "model/SecretaryModelLocator.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/items/ItemGrid.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

struct Look {
    int tipWidth;
    bool tipAtTop;  // so that the tooltip, which takes touches there, never lies where the head is dropped
};
constexpr Look phoneLook{.tipWidth = 175, .tipAtTop = true};
constexpr Look tabletLook{.tipWidth = 135, .tipAtTop = false};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void SecretaryItem::build() {
    Item::build();
    picture_ = add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL));
    picture_->setWidth(side_);
    picture_->setHeight(side_);
}

// The id is kept even when the model lacks her, so secretaryId() still gives it while the picture
// is hidden and dragging is off.
void SecretaryItem::setItemData(Long secretaryId) {
    secretaryId_ = secretaryId;
    const SecretaryData* secretary = record();
    canDrag = secretary != nullptr;
    picture_->setVisible(secretary != nullptr);
    if (secretary) picture_->setImagePath(PathProxy::getSecretaryHeadPath(secretary->secretaryPhotoId));
}

void SecretaryItem::clear() {
    secretaryId_.reset();
    canDrag = false;
}

const SecretaryData* SecretaryItem::record() const {
    if (!secretaryId_) return nullptr;
    return SecretaryModelLocator::getInstance()->getSecretary(*secretaryId_);
}

void SecretaryItem::showTips(Event& event) {
    const SecretaryData* secretary = record();
    if (!secretary) return;
    // A touch at (300, 500) puts the phone's tooltip at (300, 0) and the tablet's at the touch
    // itself.
    const Point at = look().tipAtTop ? Point{event.stagePoint.x, 0} : event.stagePoint;
    TipsPanel::getInstance()->show(TipsContent::getBuzhenSecretaryHtmlString(secretary), at,
                                   {.width = look().tipWidth});
}

void SecretaryItem::touchOnItem(Event& event) {
    Item::touchOnItem(event);
    if (!touchOnHanlder) return;
    // A head whose parent is no item grid reports index 0.
    const auto holder = cast<IItemGrid>(parent());
    touchOnHanlder(record(), holder ? holder->index : 0);
}
