/*
 * Lets the player choose a map and create a team for it. build makes the widgets for the current
 * device, and setData fills the menu from the server's list. pick remembers the chosen map by id,
 * so that setData can select it again when a new list arrives. create sends the id of the map that
 * the menu shows at that moment.
 */
#include "view/groupbattle/CreateTeam.h"

#include <algorithm>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/DropDownMenu.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/MultimissionCGMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/groupbattle/GroupBattleLobby.h"

namespace {

// A null ground draws no frame, and an empty createSize leaves the button at its skin's size; the
// tablet look uses both.
struct Look {
    const char* ground;  // under the pane; null for none
    Rect groundBox, caption, info;
    Point menu, create;
    int menuLimit;
    const char* buttonSkin;
    Size createSize;  // 0 on a side keeps the skin's
    TextStyle::TextSize textSize;
    int captionText, createText;
};
const Look phoneLook{
    .ground = "blueRect",
    .groundBox = {0, 0, 560, 226},  // the lower half's, less its border
    .caption = {20, 14, 160, 30},
    .info = {20, 74, 520, 130},
    .menu = {180, 10},
    .create = {380, 8},
    .menuLimit = 5,
    .buttonSkin = "huhangstartbtn",
    .createSize = {170, 52},  // wide enough for "Create team" at the size of "Fast join"
    .textSize = 22,
    .captionText = 20200,  // Choose map
    .createText = 20201,   // Create team
};
const Look tabletLook{
    .ground = nullptr,
    .groundBox = {},
    .caption = {10, 10, 260, 22},
    .info = {10, 120, 260, 200},
    .menu = {10, 38},
    .create = {10, 78},
    .menuLimit = 10,
    .buttonSkin = "webButtonRed",
    .createSize = {},
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .captionText = 10287,  // Choose a map
    .createText = 10288,   // Create
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void CreateTeam::build() {
    const Look& at = look();
    if (at.ground) addFrame(this, at.ground, at.groundBox);
    addLabel(this, tr(at.captionText), at.caption, {.size = at.textSize(), .color = 0xFFE08A});  // Choose map
    info_ = addLabel(this, "", at.info, {.size = at.textSize(), .color = 0xFFFFFF, .multiline = true, .markup = true});
    createButton = add(Button::create(tr(at.createText), {this, &CreateTeam::create},
                                      {.skin = at.buttonSkin, .stretch = at.createSize}),
                       at.create);  // Create team
    // Last, so that its list opens over the rest.
    areaCombobox = add(DropDownMenu::create({this, &CreateTeam::pick}, {.limit = at.menuLimit}), at.menu);
}

void CreateTeam::setData(const gc::GC_CREATE_TEAM_PANNEL& pane) {
    maps_ = pane.missions;
    // The menu offers at most MAP_NUM maps. Cutting maps_ itself keeps menu indices and maps_
    // indices the same, which pick and create depend on.
    if (maps_.size() > GroupBattleLobby::MAP_NUM) maps_.resize(GroupBattleLobby::MAP_NUM);
    std::vector<std::string> labels;
    for (const MissionInfo& map : maps_) labels.push_back(map.missionName);
    // Searches by id because a map's place may change between lists. If map 9 was chosen from 7,
    // 9, 12 and the new list is 9, 12, index 0 is selected. A map that is gone, or the -1 set by
    // forget, falls back to the first entry.
    const auto kept = std::ranges::find(maps_, missionId_, &MissionInfo::missionId);
    areaCombobox->setData(labels, kept == maps_.end() ? 0 : int(kept - maps_.begin()));
    info_->setMarkup(pane.info);
}

void CreateTeam::pick(int index) {
    // An index outside the list leaves the remembered map as it was.
    if (index >= 0 && index < std::ssize(maps_)) missionId_ = maps_[std::size_t(index)].missionId;
}

void CreateTeam::create() {
    const int index = areaCombobox->currentIndex();
    // With an empty list no index passes this test, so nothing is sent.
    if (index < 0 || index >= std::ssize(maps_)) return;
    MultimissionCGMessage::CG_CREATE_TEAM_PANNEL(maps_[std::size_t(index)].missionId);
}
