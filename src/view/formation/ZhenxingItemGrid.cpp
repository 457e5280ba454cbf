/*
 * Draws one slot of the formation and turns a head dropped on it into a request to the server. The
 * slot is redrawn through setData as closed, open and empty, or holding a head. A drop changes
 * nothing in the slot itself, which shows the move only once setData brings the new state. One
 * head is made in build and reused for each secretary the slot shows.
 */
#include "view/formation/ZhenxingItemGrid.h"

#include "components/Pick.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArrayCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/events/FormationEvents.h"
#include "shell/touch/CursorManager.h"
#include "utils/DisplayUtils.h"
#include "view/common/frame/MaskLoading.h"
#include "view/formation/SecretaryFormationChoices.h"
#include "view/formation/SecretaryItem.h"

namespace {

struct Look {
    double side;  // of the empty frame
    double headSide, headOffset;
};
// The offset centres the head in the frame: (90 - 82) / 2 = 4 here, (62 - 56) / 2 = 3 on the
// tablet.
constexpr Look phoneLook{.side = 90, .headSide = 82, .headOffset = 4};
constexpr Look tabletLook{.side = 62, .headSide = 56, .headOffset = 3};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr const char* emptyFrame = "kongTouxiang";
constexpr int frameThickness = 3;
constexpr Color frameColor = 0xFF4D00;

Ref<Bitmap> emptyFrameOf() {
    const auto picture = make<Bitmap>();
    picture->setImage(EmbedResource::getEmbedResource(emptyFrame));
    picture->setWidth(look().side);
    picture->setHeight(look().side);
    return picture;
}

}  // namespace

void ZhenxingItemGrid::build() {
    behindHead_ = emptyFrameOf();
    alone_ = emptyFrameOf();
    head_ = make<SecretaryItem>(look().headSide);
    head_->dragEndHandler = dragEnded_;
    frame_ = GeometricModelUtil::getSimpleRectangle(frameThickness, frameColor, look().side, look().side);
    // It lies over the head and must not catch the touches meant for it.
    frame_->setTouchable(false);
}

Point ZhenxingItemGrid::inset() const { return {look().headOffset, look().headOffset}; }

void ZhenxingItemGrid::setData(Long secretaryId, int openFlag, int formationId) {
    // Clearing first makes sure that a slot now closed or empty keeps neither the former head nor
    // its id.
    clear();
    open_ = openFlag == 1;
    behindHead_->removeFromParent();
    alone_->removeFromParent();
    if (open_) {
        formationId_ = formationId;
        empty_ = secretaryId == Long();
        if (empty_) {
            // Index 0 keeps the empty frame beneath the other children.
            addChildAt(alone_, 0);
        } else {
            addChildAt(behindHead_, 0);
            head_->setItemData(secretaryId);
            setItem(head_);
        }
    } else {
        // A closed slot counts as empty too, so a search for a free one must also ask
        // isGridOpen().
        empty_ = true;
    }
    // Added again after the head, so that the selection frame stays on top of it.
    if (selected_) addChild(frame_);
}

void ZhenxingItemGrid::touchUp(Event&) {
    const CursorManager* drag = CursorManager::getInstance();
    if (!open_ || !drag->item) return;
    const auto dragged = cast<ISecretaryHead>(drag->content.get());
    const std::optional<Long> id = dragged ? dragged->secretaryId() : std::nullopt;
    // A secretary dropped on the slot she already holds sends nothing; dropped on another's slot,
    // she is sent with this slot's position.
    if (!id || (!empty_ && head_->secretaryId() == id)) return;
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    // Only a move within the default formation drops the model's default; a change to another
    // formation leaves it alone.
    if (const auto formation = secretaries->defaultArray(); formation && formation->arrayId == formationId_)
        SecretaryModelLocator::FormationChoices().dropDefaultArray();
    ArrayCGMessage::CG_MOVE_SECRETARY_IN_ARRAY(*id, formationId_, positonIndex);
    MaskLoading::awaitReply(MaskLoadingType::BUZHEN_INIT_DATA_PROGRESS, {MessageType::GC_SHOW_ARRAY_PANEL});
}

void ZhenxingItemGrid::clear() {
    ItemGrid::clear();
    head_->clear();
}

void ZhenxingItemGrid::setSelected(bool selected) {
    selected_ = selected;
    selected ? addChild(frame_) : frame_->removeFromParent();
}

void ZhenxingItemGrid::dispose() {
    ItemGrid::dispose();
    // The head is not among the children while the slot is empty or closed, so it is disposed of
    // by name.
    head_->dispose();
    removeChildren();
}
