/*
 * Shows a prize case as a progress bar beside a touchable picture. GuanQiaPrize builds both from
 * its look, and showDetailMsg then passes the progress to the bar and the icon and hint to the
 * box, which keeps the hint until a tip is asked for.
 */
#include "view/dice/GuanQiaPrize.h"

#include <algorithm>

#include "components/ProgressBar.h"
#include "components/TipsHost.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"

namespace {

constexpr int tipWidth = 150;
constexpr double barEnds = 4;

}  // namespace

void PrizeBox::setImage(int caseIcon, const std::string& hint) {
    const std::string path = PathProxy::getChuangGuanBox(caseIcon);
    // The same icon again skips the picture but still takes the new hint below.
    if (path != imagePath()) setImagePath(path);
    hint_ = hint;
}

void PrizeBox::showTips(Event& event) { TipsHost::show({hint_, event.stagePoint, tipWidth}); }

void GuanQiaPrize::build() {
    const Look& look = look_;
    bar_ = add(make<ProgressBar>(look.bar, ProgressBar::Caption::None), look.barAt);
    // Insets the skins by 4 at each end and 2 above and below: a bar of 100 by 20 gives {4, 2, 92,
    // 16}.
    const Rect grid{barEnds, 2, look.bar.width - 2 * barEnds, look.bar.height - 4};
    bar_->setBgSkin(EmbedResource::getEmbedResource(look.barGround), grid);
    bar_->setScrollerSkin(EmbedResource::getEmbedResource(look.barFill), grid);
    bar_->cutFill();
    bar_->resetScrollBarPosition(0, 0);
    bar_->setValue(0, maxIndex);
    if (look.upright) bar_->setRotation(-90);
    box_ = add(make<PrizeBox>(), look.boxAt);
    box_->setSize(look.boxSide, look.boxSide);
}

void GuanQiaPrize::showDetailMsg(const TreasureCase& box) {
    // Negative progress counts as none; the upper end is not limited here.
    bar_->setValue(std::max(box.progress, 0), maxIndex);
    box_->setImage(box.caseIcon, box.hint);
}
