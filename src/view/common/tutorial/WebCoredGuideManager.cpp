/*
 * Shares one bubble among hints of several kinds, where the higher kind wins. showCoredGuidePanel
 * either places the bubble and records its kind in index_, or hands over to release, which gives
 * it up and dispatches the next lower kind. textY_ and hidden_ outlive the bubble, so a new one
 * takes them over.
 */
#include "view/common/tutorial/WebCoredGuideManager.h"

#include "components/PopRightLeftEffect.h"
#include "shell/events/TutorialEvents.h"

void WebCoredGuideManager::showCoredGuidePanel(int kind, bool offer, Sprite* container, std::string_view text, double x,
                                               double y) {
    // Comes before the test of offer because release uses bubble_ without a null check.
    if (!bubble_) makeBubble();
    if (!offer) return release(kind);
    refused_ = kind < index_;
    if (refused_) return;
    index_ = kind;
    bubble_->removeFromParent();
    if (container) container->add(bubble_, {x, y});
    bubble_->setMsg(text);
    bubble_->setVisible(!hidden_);
}

void WebCoredGuideManager::makeBubble() {
    bubble_ = make<PopRightLeftEffect>();
    bubble_->start();
    if (textY_ != 0) bubble_->setYPos(textY_);
}

void WebCoredGuideManager::release(int kind) {
    if (index_ > kind) return;
    // Lowered before the dispatch: a listener may offer the next kind at once, and 2 offered while
    // index_ is still 3 would be refused.
    index_ = kind - 1;
    bubble_->removeFromParent();
    NResponder::dispatch(ApplicationCMD::CORED_GUIDE_CHANGE, kind - 1);
}

void WebCoredGuideManager::setYPos(int y) {
    if (refused_) return;
    textY_ = y;
    if (bubble_) bubble_->setYPos(y);
}

void WebCoredGuideManager::setImage(Node* picture) {
    if (bubble_) bubble_->setImage(picture);
}

void WebCoredGuideManager::setMsg(std::string_view text) {
    if (bubble_) bubble_->setMsg(text);
}

void WebCoredGuideManager::hideCoredGuide() {
    if (!bubble_ || !bubble_->parent()) return;
    bubble_->removeFromParent();
    std::exchange(bubble_, nullptr)->dispose();
}

void WebCoredGuideManager::setHidden(bool hidden) {
    hidden_ = hidden;
    if (bubble_) bubble_->setVisible(!hidden);
}
