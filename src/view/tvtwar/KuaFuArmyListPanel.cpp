/*
 * Shows one page of teams and sends the player's requests about them to the server. build creates
 * the buttons, the look switch, the rows, the pager and the search box; setArmyListData then
 * stores a page of teams in list_, which the row callback reads, and shows or hides the controls
 * to suit the stage and the player's own team. Rows and pager change no list themselves: a tap or
 * a turned page sends a message, and the view changes with the next setArmyListData. The server's
 * pages count from 1, the pager's from 0.
 */
#include "view/tvtwar/KuaFuArmyListPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/Battle3v3Model.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/text/InputField.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowPager.h"
#include "view/tvtwar/KuaFuLookSwitch.h"

namespace {

struct Look {
    const char *ground, *headFrame, *selected, *rowSkin, *buttonSkin, *searchGround;
    Size buttonSize;  // 0 on a side keeps the skin's
    Size row;
    double rowStep;
    Rect head, name, leader, members, state;
    Point action;
    // The two layouts turn pages differently: the phone's Look gives a page size and sets swiped,
    // the tablet's gives a place for nav and leaves swiped false. Rows and their buttons follow
    // the same flag.
    RowPager::Look pager;
    Point pagerAt;
    Point create, lookAt, top3;
    KuaFuLookSwitch::Look lookSwitch;
    int firstLookText;
    Rect searchLabel, searchInput;
    Point searchButton, searchAt;
    int textSize;   // the tablet's: its rows are 22 apart
    int stateSize;  // at 32 "Not registered" does not hold the phone's 130 beside the button
};
const Look phoneLook{
    .ground = "blueRect",
    .headFrame = "touxiang",
    .selected = "kuafu3v3Selected",
    .rowSkin = "buttonshortRed",
    .buttonSkin = "huhangstartbtn",
    .searchGround = "minggeItemName",
    .buttonSize = {170, 52},  // wide enough for "Summit Winner" at the list's size
    .row = {560, 122},
    .rowStep = 128,
    .head = {14, 15, 92, 92},
    .name = {120, 8, 300, 32},
    .leader = {120, 46, 300, 32},
    .members = {120, 84, 300, 32},
    .state = {420, 44, 130, 34},
    .action = {440, 38},
    .pager = {.page = {578, 420}, .slipWidth = 289, .nav = {}, .swiped = true},
    .pagerAt = {10, 70},
    .create = {20, 10},
    .lookAt = {200, 10},
    .top3 = {380, 10},
    .lookSwitch = {.isLink = false,
                   .qualifiedText = 20252,  // Qualified
                   .rankText = 20253},      // Pts Rank
    .firstLookText = 20246,                 // Qualified
    .searchLabel = {20, 504, 80, 34},
    .searchInput = {100, 500, 250, 42},
    .searchButton = {380, 496},
    .searchAt = {0, 0},
    .textSize = 32,
    .stateSize = 22,
};
const Look tabletLook{
    .ground = "webBlueRect",
    .headFrame = "webEmployeeHeadBg",
    .selected = "webKuafu3v3Selected",
    .rowSkin = "webCommerceLittleBtnBg",
    .buttonSkin = "webButtonRed",
    .searchGround = "webSecretaryNameBg",
    .buttonSize = {116, 30},  // wide enough for "Summit Winner" at the list's size
    .row = {596, 78},
    .rowStep = 84,
    .head = {6, 6, 66, 66},
    .name = {84, 4, 300, 22},
    .leader = {84, 28, 300, 22},
    .members = {84, 52, 300, 22},
    .state = {470, 28, 110, 22},
    .action = {500, 26},
    .pager = {.page = {}, .slipWidth = 0, .nav = {240, 260}, .swiped = false},
    .pagerAt = {12, 44},
    .create = {12, 8},
    .lookAt = {264, 14},
    .top3 = {136, 8},
    .lookSwitch = {.isLink = true,
                   .qualifiedText = 20236,  // Qualified
                   .rankText = 20235},      // Celebs
    .firstLookText = 20236,                 // Qualified
    .searchLabel = {360, 12, 40, 22},
    .searchInput = {400, 10, 110, 26},
    .searchButton = {518, 8},
    .searchAt = {0, 0},
    .textSize = 13,
    .stateSize = 13,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr Color notRegistered = 0xFF3333, registered = 0x00FF00;
constexpr int searchMax = 8;

// A missing id and an id of 0 both mean that the player has no team.
bool inTeam(const std::optional<Long>& ownTeam) { return ownTeam && ownTeam->toString() != "0"; }

}  // namespace

void KuaFuArmyItem::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.row.width, at.row.height});
    selected_ = addFrame(this, at.selected, {0, 0, at.row.width, at.row.height});
    addPicture(this, at.headFrame, at.head.topLeft())->setSize(at.head.width, at.head.height);
    head_ = add(make<GameImage>(), at.head.topLeft() + Point{4, 4});
    head_->setSize(at.head.width - 8, at.head.height - 8);
    name = addLabel(this, "", at.name, {.size = at.textSize, .color = 0xFFFFFF, .touchable = true, .markup = true});
    // The handler reads mData when the link is tapped, so it is connected once and still names the
    // right team after the row has been given another one.
    name->linkActivated.connect(this, [this](const std::string&) { SummitpkCGMessage::CG_TEAM_LOOK(mData.teamId); });
    leader = addLabel(this, "", at.leader, {.size = at.textSize, .color = 0xFFFFFF});
    members = addLabel(this, "", at.members, {.size = at.textSize, .color = 0xFFFFFF});
    state = addLabel(this, "", at.state, {.size = at.stateSize, .color = registered});
    action =
        add(Button::create("", {this, &KuaFuArmyItem::act}, {.skin = at.rowSkin, .swipesItsPage = at.pager.swiped}),
            at.action);
}

// On the phone swiped is true and the answer false, so the row does not keep a touch from the
// page's swipe. On the tablet, without swiping, the row ends the event.
bool KuaFuArmyItem::isEventTerminator() const { return !look().pager.swiped; }

// Sets every part of the row anew, since a row may have shown another team before. The team, page
// and search flag are kept because act needs them at the time of the tap.
void KuaFuArmyItem::setArmyData(const KuaFuTeam& team, const std::optional<Long>& ownTeam, int page, int searchFlag) {
    mData = team;
    page_ = page;
    searchFlag_ = searchFlag;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(team.summitPKMemberPhotoId));
    name->setMarkup(escapeMarkup(tr(20239)) + linked("team", escapeMarkup(team.teamName)));               // Team
    showName(leader, team.name, [](const std::string& name) { return escapeMarkup(tr(20240) + name); });  // Leader
    members->setText(tr(20241) + std::to_string(team.num) + "/" + std::to_string(MAX_NUM));               // Mem.
    // Indexed by buttonType, so the order must follow the STATE_ constants: type 1 gives Apply, 2
    // Cancel, 3 Check. The 0 only fills the unused first place.
    const int labels[] = {0, 20238, 20242, 20243};  // Apply, Cancel, Check
    // Keeps the index into labels within 1 to 3. Types 4 and 5 hide the button and show a state
    // text in its stead; any other value shows neither.
    const bool acts = team.buttonType >= STATE_SHEN_QING && team.buttonType <= STATE_CHA_KAN;
    action->setVisible(acts);
    if (acts) action->setLabel(tr(labels[team.buttonType]));
    state->setText(team.buttonType == STATE_WEI_BAO_MING ? tr(20245)  // Not registered
                   : team.buttonType == STATE_BAO_MING   ? tr(20244)  // Registered
                                                         : "");
    state->setTextColor(team.buttonType == STATE_WEI_BAO_MING ? notRegistered : registered);
    // inTeam comes first because ownTeam may be empty and is dereferenced right after it. It also
    // keeps an own id of 0 from marking a team.
    selected_->setVisible(inTeam(ownTeam) && ownTeam->toString() == team.teamId.toString());
}

// Does what the button's label offers. Applying and withdrawing send the page and search flag
// along; looking at a team needs only its id. For other types the button is hidden, and the
// default sends nothing.
void KuaFuArmyItem::act() {
    switch (mData.buttonType) {
        case STATE_SHEN_QING: return SummitpkCGMessage::CG_APPLAY(mData.teamId, page_, searchFlag_);
        case STATE_CHE_XIAO: return SummitpkCGMessage::CG_APPLAY_REFUSE_ONESELF(mData.teamId, page_, searchFlag_);
        case STATE_CHA_KAN: return SummitpkCGMessage::CG_TEAM_LOOK(mData.teamId);
        default: return;
    }
}

void KuaFuArmyListPanel::build() {
    const Look& at = look();
    const ButtonOptions button{.skin = at.buttonSkin, .stretch = at.buttonSize};
    create = add(Button::create(tr(20247), {this, [] { SummitpkCGMessage::CG_CREATE_TEAM_PANAL(); }}, button),
                 at.create);  // Create team
    // Shares its place with create, so only one of the two may be visible. It starts hidden, and
    // setArmyListData switches both by whether the player has a team.
    myTeam =
        add(Button::create(tr(20248), {this, [] { SummitpkCGMessage::CG_MY_TEAM(); }}, button), at.create);  // My team
    myTeam->setVisible(false);
    top3 = add(Button::create(tr(20250), {this, [] { SummitpkCGMessage::CG_SUMMIT_PK_PANAL(); }}, button),
               at.top3);  // Summit Winner
    top3->setVisible(false);
    lookSwitch = add(make<KuaFuLookSwitch>(at.lookSwitch, button), at.lookAt);
    // The row index is used as it is, without an offset for the page, because list_ holds only the
    // teams of the page shown.
    rows = RowList<KuaFuArmyItem>::create({.step = {0, at.rowStep}},
                                          {.make = {this, [] { return make<KuaFuArmyItem>(); }},
                                           .fill = {this, [this](KuaFuArmyItem& row, int i) {
                                                        row.setArmyData(list_.teams.at(std::size_t(i)), list_.ownTeamId,
                                                                        list_.page, list_.searchFlag);
                                                    }}});
    // The pager is given rows, so the list must exist before this step.
    pager = add(CountedRowPager::create(at.pager, rows, {this, &KuaFuArmyListPanel::turned}), at.pagerAt);
    searchBox = add(make<Sprite>(), at.searchAt);
    addLabel(searchBox, tr(20251), at.searchLabel, {.size = at.textSize, .color = 0xFFFFFF});  // Team
    addFrame(searchBox, at.searchGround, at.searchInput);
    searchText = searchBox->add(make<InputField>(), at.searchInput.topLeft() + Point{6, 4});
    searchText->setSize(at.searchInput.width - 12, at.searchInput.height - 8);
    searchText->setDefaultFormat({.size = double(at.textSize), .color = 0xFFFFFF});
    searchText->maxChars = searchMax;
    search = searchBox->add(Button::create(tr(20249),  // Search
                                           {this,
                                            [this] {
                                                // The text is sent before the field is cleared; the
                                                // other order would search for an empty name.
                                                SummitpkCGMessage::CG_QUERY_TEAM(searchText->text());
                                                searchText->setText("");
                                            }},
                                           {.skin = at.buttonSkin}),
                            at.searchButton);  // Search
    // The label, field and button are children of searchBox, so hiding it hides the whole search
    // until a list arrives in the registration stage.
    searchBox->setVisible(false);
    // Before the first list, the qualified teams.
    lookSwitch->offer(1, at.firstLookText);
}

// Needs the controls that build creates. list_ is replaced and cut to size before the row count is
// set, so that each index the row callback gets has a team.
void KuaFuArmyListPanel::setArmyListData(const KuaFuTeamList& list) {
    list_ = list;
    // At most three teams are kept, as the page has room for no more: of five received, the last
    // two are dropped. A shorter page stays as it is.
    if (list_.teams.size() > std::size_t(ITEM_MAX)) list_.teams.resize(ITEM_MAX);
    // Flag 2 marks the result of a search. turned reads this to hold back page requests on the
    // phone.
    searched_ = list.searchFlag == 2;
    rows->setCount(int(list_.teams.size()));
    // The server's page 1 is the pager's page 0.
    pager->setPages(list.pages, list.page - 1);
    const bool in = inTeam(list.ownTeamId);
    create->setVisible(!in);
    myTeam->setVisible(in);
    lookSwitch->setSwitch(list.lookSwitch);
    searchBox->setVisible(list.stage == Battle3v3Model::STAGE_APPLAY);
    top3->setVisible(list.top3Switch == 1);
}

// Turns the pager's index back into the server's number: index 0 asks for page 1.
void KuaFuArmyListPanel::refreshCurrentPage() { SummitpkCGMessage::CG_SUMMIT_PAGE(pager->current() + 1); }

// searchText is null until build has made it, so the test lets the panel be hidden before that.
void KuaFuArmyListPanel::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (!visible && searchText) searchText->setText("");
}

/// The phone asks for no page of a search's result; the tablet's arrows always ask.
void KuaFuArmyListPanel::turned(int page) {
    // A strip tells the phone's pager from the tablet's. While a search result is shown, a swipe
    // there ends here without a request; otherwise index 2 asks the server for page 3.
    if (pager->strip() && searched_) return;
    SummitpkCGMessage::CG_SUMMIT_PAGE(page + 1);
}
