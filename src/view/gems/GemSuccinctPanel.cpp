/*
 * Builds and drives the panel that rerolls a gem's attribute lines. Each initPanel passes its own
 * Look and row class to the shared layOut, which also registers for the server's answer. setData
 * stores which gem is meant and asks for it; the answer comes back as GEM_TO_RESET and setGemData
 * draws it. The row callbacks and the reset button only send requests, so the labels here change
 * when gem data arrives and not on the click.
 */
#include "view/gems/GemSuccinctPanel.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/c2s/DiamondCGMessage.h"
#include "net/message/s2c/DiamondGCMessage.h"
#include "resource/PathProxy.h"
#include "shell/events/BagEvents.h"
#include "shell/events/GemEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/links/Doors.h"
#include "view/gems/GemStars.h"
#include "view/gems/GemSuccinctItem.h"

// Everything in which the two layouts differ. The initializers below name the fields, and C++
// requires them in declaration order, so a field that moves here must move there too.
struct GemSuccinctPanelBase::Look {
    const char *plate, *gemFrame;
    Rect plateBox, name, terms, reset;
    Point stars, gem, icon, firstRow;
    double starSide, rowPitch;
    int nameSize, termsSize, resetSize;
    bool boldTerms;
};

namespace {

// Compared directly with resetType from the message, so Free has to stay 0 and ByStone 1.
enum ResetKind { Free, ByStone };  // any other is paid in diamonds

}  // namespace

GemSuccinctPanelBase::GemSuccinctPanelBase() : BasePanel(PanelType::PANEL_SUCCINCT_GEM, false) {}

// Creates the widgets that setGemData and showTerms use without a null check, so it has to run
// before any gem data is drawn.
template <class Row>
void GemSuccinctPanelBase::layOut(const Look& look) {
    setTitle(tr("xilian_prop"));  // Reset Attr.
    addFrame(this, look.plate, look.plateBox);
    addPicture(this, look.gemFrame, look.gem);
    picture_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look.icon);
    stars_ = add(make<GemStars>(look.starSide), look.stars);
    name_ = addLabel(this, "", look.name, {.size = look.nameSize, .align = Align::Center});
    for (int i = 0; i < ITEM_NUM; ++i) {
        // Rows stand rowPitch apart below firstRow: with a first y of 240 and a pitch of 71 they
        // start at 240, 311 and 382.
        GemSuccinctItemBase* row = rows_.emplace_back(add(make<Row>(), look.firstRow + Point{0, i * look.rowPitch}));
        row->index = i;
        row->lockChanged = {this, &GemSuccinctPanelBase::lock};
        row->activated = {this, &GemSuccinctPanelBase::activate};
    }
    terms_ = addLabel(
        this, "", look.terms,
        {.size = look.termsSize, .color = ColorUtil::RGB_BROWN, .align = Align::Center, .bold = look.boldTerms});
    // The label is empty here because it depends on the kind of reset, which showTerms learns from
    // the server's data. The size comes from the look's rectangle.
    const ButtonOptions button{.size = look.resetSize, .index = 1, .stretch = look.reset.size()};
    reset_ = add(Button::create("", {this, &GemSuccinctPanelBase::resetGem}, button), look.reset.topLeft());
    // An answer that arrives when the panel is no longer shown is dropped.
    NResponder::add(ApplicationCMD::GEM_TO_RESET, this, [this](const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& gem) {
        if (inShow()) setGemData(gem);
    });
}

void GemSuccinctPanel::initPanel() {
    initBackground("panel520_540Bg");
    layOut<GemSuccinctItem>({.plate = "blackRectBg",
                             .gemFrame = "itemBlackBg",
                             .plateBox = {40, 84, 440, 148},
                             .name = {50, 194, 420, 34},
                             .terms = {20, 428, 480, 30},
                             .reset = {155, 464, 210, 56},
                             .stars = {260, 88},
                             .gem = {220, 113},
                             .icon = {220, 113},
                             .firstRow = {40, 240},
                             .starSide = 28,
                             .rowPitch = 71,
                             .nameSize = 24,
                             .termsSize = 20,
                             .resetSize = 32,
                             .boldTerms = true});
    showCloseBtn();
}

void WebGemSuccinctPanel::initPanel() {
    initBackground("web308_314PanelBg");
    layOut<WebGemSuccinctItem>({.plate = "webBlackRectBg",
                                .gemFrame = "webgemBg",
                                .plateBox = {22, 48, 264, 92},
                                .name = {30, 120, 248, 20},
                                .terms = {12, 252, 284, 20},
                                .reset = {99, 274, 110, 30},
                                .stars = {154, 50},
                                .gem = {127, 68},
                                .icon = {129, 70},
                                .firstRow = {22, 144},
                                .starSide = 19,
                                .rowPitch = 41,
                                .nameSize = 13,
                                .termsSize = 13,
                                .resetSize = 0,
                                .boldTerms = false});
    // Closing with this button leads back to the inlay panel, which the other layout does not open
    // itself; that one sends an event from didClose.
    showCloseBtn({this, [] { Doors::open(PanelType::PANEL_GEM_EMBED, {.wayBack = Opening::WayBack::AsItWas}); }});
}

void GemSuccinctPanel::didClose() { NResponder::dispatch(ApplicationCMD::REFURESH_SEC_EQUIP_GEM); }

// Keeps the pair because lock, activate and resetGem address their requests with it. The position
// is narrowed to 16 bits, so it has to fit in an s16.
void GemSuccinctPanelBase::setData(Long secretaryId, int position) {
    secretaryId_ = secretaryId;
    position_ = s16(position);
    DiamondCGMessage::CG_WASH_DIAMOND_PANNEL_CONTENT(secretaryId_, position_);
}

void GemSuccinctPanelBase::setGemData(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& gem) {
    picture_->setImagePath(PathProxy::getItemIcon(std::to_string(gem.iconId)));
    showName(name_, gem.name,
             [quality = gem.rarity](const std::string& name) { return inQualityColor(name, quality); });
    // The number of properties decides what each row shows. With one property, row 0 shows it, row
    // 1 is missing but can be activated, and row 2 is missing and cannot, because lines are opened
    // in order. With three, no row is missing, and properties beyond the last row are not drawn.
    const std::size_t active = gem.properties.size();
    stars_->showStar(active);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        i < active ? rows_[i]->setData(gem.properties[i]) : rows_[i]->setMissing(i == active);
    }
    showTerms(gem);
}

// Sets the price line and the button label together so that they name the same kind of reset. A
// free reset shows the number left, while both paid kinds show cost first and goldCost second,
// matching {0} and {1} in the texts.
void GemSuccinctPanelBase::showTerms(const gc::GC_WASH_DIAMOND_PANNEL_CONTENT& gem) {
    using StringUtil::format;
    if (gem.resetType == Free) {
        terms_->setText(format(tr("mian_fei_xi_lian_info"), gem.freeResets));  // Free resets:{0}
        reset_->setLabel(tr("mian_fei_xi_lian"));                              // Free Reset
    } else if (gem.resetType == ByStone) {
        terms_->setText(
            format(tr("yuan_shi_xi_lian_info"), gem.cost, gem.goldCost));  // The reset cost {0} stone and {1} gold
        reset_->setLabel(tr("yuan_shi_xi_lian"));                          // By Stone
    } else {
        terms_->setText(
            format(tr("zuan_shi_xi_lian_info"), gem.cost, gem.goldCost));  // The reset cost {0} diamond and {1} gold
        reset_->setLabel(tr("zuan_shi_xi_lian"));                          // By Diamond
    }
}

// Only sends the request for the gem last given to setData; the rows are not touched here.
void GemSuccinctPanelBase::lock(int line, bool locked) {
    DiamondCGMessage::CG_CHANGE_LOCK_DIAMOD(secretaryId_, position_, s16(line), !locked);
}

void GemSuccinctPanelBase::activate(int line) {
    DiamondCGMessage::CG_ACTIVE_DIAMOD_PROPERTY(secretaryId_, position_, s16(line));
}

void GemSuccinctPanelBase::resetGem() { DiamondCGMessage::CG_WASH_DIAMOND(secretaryId_, position_); }
