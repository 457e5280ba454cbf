/*
 * Builds one activity cell from either of two layouts and fills it with the activity's data. The
 * build step makes the icon and the texts that the chosen layout has room for, and setData writes
 * into them, so it needs the build to have run. setData also composes the tip's markup in advance,
 * and a later press only shows that stored string.
 */
#include "view/chamber/ActivityItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsPanel.h"

namespace {

// An empty desc or need rectangle means that the text field is not made at all. setData tests
// desc_ alone before it fills both, so a layout must give both rectangles or neither.
struct Look {
    const char* ground;
    Point icon;
    const char* namePlate;  // the tablet's, under the icon
    Rect name, desc, need;
    int textSize;
    int tipsWidth;
    Color tipsInk[3];  // of the name, the reward and the description
    int tipsSize[3];
    bool turnsItsPage;  // a swipe that starts on it turns the strip of pages that it lies on
};

const Look phoneLook{
    .ground = "itemBlackBg",
    .icon = {4, 4},
    .namePlate = nullptr,
    .name = {96, 4, 420, 32},
    .desc = {96, 38, 420, 32},
    .need = {96, 70, 420, 30},
    .textSize = 24,
    .tipsWidth = 250,
    .tipsInk = {0xFF1000, 0xFF1000, 0xFF1000},
    .tipsSize = {24, 24, 24},
    .turnsItsPage = true,
};
const Look tabletLook{
    .ground = "webItemIconBg",
    .icon = {0, 0},
    .namePlate = "webMissionPointnameBg",
    .name = {-23, 56, 100, 24},
    .desc = {},
    .need = {},
    .textSize = 14,
    .tipsWidth = 240,
    .tipsInk = {0xFFFFFF, 0xFFF100, 0xFFFFFF},
    .tipsSize = {14, 13, 13},
    .turnsItsPage = false,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color lockedInk = 0xFE0000, openInk = 0x808080;

// The text is escaped before the colour and size are put round it, so that a "<" in a name or
// description shows as a character and does not break the tip's markup.
std::string tipsPart(std::string_view text, Color ink, int size) {
    return colored(escapeMarkup(text), ink, {.size = size});
}

}  // namespace

void ActivityItem::build() {
    const Look& own = look();
    addPicture(this, own.ground);
    icon_ = add(make<GameImage>(GameImageType::GAME_COMMON), own.icon);
    // The plate goes in before the name's label, so that the name is drawn on top of it.
    if (own.namePlate) addPicture(this, own.namePlate, own.name.topLeft());
    // The tablet's name keeps the phone's white: on its dark name plate the text field's own black reads at 1.4 : 1.
    const Label text{.size = own.textSize, .color = 0xFFFFFF, .align = own.namePlate ? Align::Center : Align::Left};
    name_ = addLabel(this, "", own.name, text);
    if (!own.desc.empty()) desc_ = addLabel(this, "", own.desc, text);
    if (!own.need.empty()) need_ = addLabel(this, "", own.need, text);
}

// The exact opposite of turnsItsPage: false on the phone's layout, true on the tablet's.
bool ActivityItem::isEventTerminator() const { return !look().turnsItsPage; }

void ActivityItem::setData(const CommerceActivityInfoData& activity, int chamberLevel) {
    const Look& own = look();
    icon_->setImagePath(PathProxy::getActivityIcon(activity.icon));
    // A level equal to the need is enough: with a need of 5, a chamber of level 5 is open and one
    // of level 4 is locked.
    const bool locked = activity.requireLevel > chamberLevel;
    const std::string need =
        StringUtil::format(tr("commerce_activity_condition"), activity.requireLevel);  // Req.:Lv{0}
    if (desc_) {
        name_->setText(activity.name + "(" + activity.awardDesc + ")");
        desc_->setText(activity.desc);
        need_->setText(need);
    } else {
        name_->setText(activity.name);
    }
    // Both directions are set each time, so that an item filled again after the chamber has risen
    // loses its grey.
    for (Node* node : {static_cast<Node*>(icon_.get()), static_cast<Node*>(name_.get())})
        locked ? ColorUtil::fadeColor(node) : ColorUtil::deFadeColor(node);
    const std::string gap = "<br /><br />";
    // The need is a fourth part but there are only three sizes, so it shares the description's.
    // Its ink depends on the lock instead of the layout.
    tips_ = tipsPart(activity.name, own.tipsInk[0], own.tipsSize[0]) + gap +
            tipsPart(activity.awardDesc, own.tipsInk[1], own.tipsSize[1]) + gap +
            tipsPart(activity.desc, own.tipsInk[2], own.tipsSize[2]) + gap +
            tipsPart(need, locked ? lockedInk : openInk, own.tipsSize[2]);
}

void ActivityItem::showTips(Event& event) {
    // The string stays empty until the first setData, and until then a press shows nothing.
    if (!tips_.empty()) TipsPanel::getInstance()->show(tips_, event.stagePoint, {.width = look().tipsWidth});
}
