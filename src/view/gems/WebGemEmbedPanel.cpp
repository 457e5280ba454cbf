/*
 * Builds the inlay panel around a single WebGemEmbedView and refreshes that view from willShow.
 */
#include "view/gems/WebGemEmbedPanel.h"

#include "lang/Texts.h"

void WebGemEmbedPanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr("gem_embed"));  // Inlay Gem
    showCloseBtn();
    view_ = add(make<WebGemEmbedView>());
}

void WebGemEmbedPanel::willShow() { view_->refresh(); }
