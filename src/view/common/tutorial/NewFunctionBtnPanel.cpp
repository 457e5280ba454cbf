/*
 * Builds the same announcement for phone and tablet: each subclass draws its ground and hands
 * layOut a table of measures, from which layOut makes the title, the picture and the button.
 * setData keeps the completion and fills in that picture, so the panel must be laid out before it.
 * The close button and the sure button both end in closedByPlayer, which calls the completion.
 */
#include "view/common/tutorial/NewFunctionBtnPanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"

namespace {

constexpr Rect phoneBacking{21, 72, 480, 310}, backingGrid{10, 10, 236, 236};

// The backing ends at y 382, so the button's middle at 410 lies 28 below it.
const NewFunctionPanelBase::Look newFunctionBtnPanelLook{.title = "newFuncPanelTitle",
                                                         .titleMiddle = 37,
                                                         .picture = phoneBacking.inflated(-8, -8),
                                                         .buttonSkin = "huhangbtnBg",
                                                         .buttonTextSize = 24,
                                                         .buttonMiddle = 410};
const NewFunctionPanelBase::Look webNewFuncBtnPanelLook{.title = "webnewFuncPanelTitle",
                                                        .titleMiddle = 23,
                                                        .picture = {16, 48, 465, 196},
                                                        .buttonSkin = "webButtonYellow",
                                                        .buttonTextSize = 0,
                                                        .buttonMiddle = 273};

}  // namespace

void NewFunctionPanelBase::layOut(const Look& look) {
    // The title and the button are placed by their middles, so that art of another size stays
    // centred: a title 30 high with its middle at 37 starts at y 22.
    const double middle = designSize().width / 2;
    const auto title = addPicture(this, look.title);
    title->setPosition(middle - title->width() / 2, look.titleMiddle - title->height() / 2);
    // The call is virtual, so the phone's override runs from here too.
    showCloseBtn({this, &NewFunctionPanelBase::closedByPlayer});

    picture_ = add(make<GameImage>(GameImageType::GAME_COMMON), look.picture.topLeft());
    picture_->setSize(look.picture.width, look.picture.height);
    sureBtn = add(Button::create(tr(335), {this, &NewFunctionPanelBase::confirm},  // Got it
                                 {.skin = look.buttonSkin, .size = look.buttonTextSize}));
    sureBtn->setPosition(middle - sureBtn->width() / 2, look.buttonMiddle - sureBtn->height() / 2);
}

void NewFunctionPanelBase::setData(Callback<> onDone) {
    onDone_ = std::move(onDone);
    const auto& waiting = PlayerDataLocator::getInstance()->addOneMainButton();
    // With nothing waiting, the picture keeps whatever it showed.
    if (!waiting.empty()) picture_->setImagePath(PathProxy::getNewFuncBtnImage(waiting.front()->id));
}

const Node* NewFunctionPanelBase::shownPicture() {
    // Null if no window was made or it is gone, if it is not on show, or if its picture is not
    // made yet.
    return made_ && made_->inShow() && made_->picture_ ? made_->picture_.get() : nullptr;
}

void NewFunctionPanelBase::confirm() {
    // Closes before reporting: the completion may announce the next function, which a later close
    // would take down again.
    close();
    closedByPlayer();
}

void NewFunctionBtnPanel::initPanel() {
    initBackground("panel522_442Bg");
    // Added before layOut, so that the picture lies over it.
    add(make<NineSlice>(EmbedResource::getEmbedResource("blackRectBg"), backingGrid), phoneBacking.topLeft())
        ->setSize(phoneBacking.width, phoneBacking.height);
    layOut(newFunctionBtnPanelLook);
}

void NewFunctionBtnPanel::closedByPlayer() {
    picture_->dispose();  // first, because the completion may already announce the next function
    NewFunctionPanelBase::closedByPlayer();
}

void WebNewFuncBtnPanel::initPanel() {
    initBackground("web497_307PanelBg");
    // The tablet's push button, as for `ButtonType::HUHANG_BTN`: the phone's would fill the space under the picture.
    layOut(webNewFuncBtnPanelLook);
}
