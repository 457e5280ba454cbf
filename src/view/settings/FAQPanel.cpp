#include "view/settings/FAQPanel.h"

#include "bridge/WebNavigateToURLManager.h"
#include "view/common/Labels.h"

void FAQPanelBase::initPanel() {
    initPage(5938);  // FAQ
    addGround(false);
    text_ = addLabel(this, "", box_, {.size = textSize_, .multiline = true, .touchable = true});
    text_->linkActivated.connect(this, [](const std::string& address) { WebNavigateToURLManager::linkTo(address); });
}

void FAQPanelBase::setContent(std::string markup) {
    // A text field opens no address by itself, and reports only the links that begin with "event:".
    constexpr std::string_view opening = "href=\"";
    for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
        at += opening.size();
        markup.insert(at, "event:");
    }
    text_->setMarkup(markup);
}
