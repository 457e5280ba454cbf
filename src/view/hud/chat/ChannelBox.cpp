/*
 * Draws three channel rows over a stretched ground and reports which one is tapped. show() puts
 * the box into a view and slides it up; hide() slides it back and takes it out of its parent. A
 * tap moves the highlight, restarts the timer that ends in hide(), and passes the channel on. Rows
 * are numbered like ChatChannel, so the enum's order decides both labels and choices.
 */
#include "view/hud/chat/ChannelBox.h"

#include "lang/Texts.h"
#include "platform/Tween.h"
#include "resource/EmbedResource.h"
#include "utils/ScaleBitmap.h"
#include "view/common/Labels.h"

namespace {

constexpr int channelCount = 3;
constexpr Size boxSize{114, 108};
constexpr double border = 10, rowX = 4, rowWidth = 106, rowPitch = 32, firstRowY = 3;
// The open box spans y 628 to 736, as it is 108 high.
constexpr double boxX = 6, closedY = 727, openY = 628, slideTime = 0.2;
constexpr int labelSize = 28;

double rowY(int row) { return firstRowY + rowPitch * row; }

}  // namespace

std::string ChannelBox::labelOf(ChatChannel channel) {
    if (channel == ChatChannel::Whisper) return tr("chat_whisper");
    return tr(channel == ChatChannel::World ? 576 : 549);  // World, Chamber
}

void ChannelBox::build() {
    const auto ground = EmbedResource::getEmbedResource("xuankuang");
    const Rect middle{border, border, ground->rect().width - 2 * border, ground->rect().height - 2 * border};
    add(make<ScaleBitmap>(ground, middle))->setSize(boxSize.width, boxSize.height);
    highlight_ = addPicture(this, "chat_choose", {rowX, rowY(0)});
    for (int row = 0; row < channelCount; ++row) {
        addLabel(this, labelOf(ChatChannel(row)), {rowX, rowY(row), rowWidth, rowPitch},
                 {.size = labelSize, .align = Align::Center, .touchable = true});
    }
    delayedHide_.completed.connect(this, &ChannelBox::hide);
}

void ChannelBox::show(Sprite* view) {
    setPosition(boxX, closedY);
    view->addChild(this);
    Tween::to(this, slideTime).y(openY).replace();
}

// Without a parent only the timer is reset, so a caller may hide a box that was not open.
void ChannelBox::hide() {
    delayedHide_.reset();
    if (parent()) Tween::to(this, slideTime).y(closedY).replace().onComplete({this, &Node::removeFromParent});
}

void ChannelBox::tapItem(Event& event) {
    // A tap at y 70 gives (70 - 3) / 32, about 2.09, so row 2; the clamp keeps taps on the edges
    // in rows 0 to 2.
    const int row = std::clamp(toInt((globalToLocal(event.stagePoint).y - firstRowY) / rowPitch), 0, channelCount - 1);
    highlight_->setY(rowY(row));
    delayedHide_.reset();
    delayedHide_.start();
    onChoice_(ChatChannel(row));
}
