/*
 * Lays out the camp war's window: a column of members for each faction at the sides and the shared
 * CampBattleView between them, dressed by the Look defined here. Member lists come from the model
 * through drawMembers into four groups, and stack then places the groups by their heights, so it
 * has to run after a change of rows. The view draws the standing, the leaders and the records
 * itself, through the row and text classes here that the Look's functions make. It asks the window
 * to close through a callback when the server ends the war.
 */
#include "view/camp/WebCampBattlePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "components/Button.h"
#include "components/Names.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/CampWarModel.h"
#include "platform/text/Markup.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/NResponder.h"
#include "shell/events/ActivityEvents.h"
#include "utils/StringUtil.h"
#include "view/camp/CampBattleView.h"
#include "view/camp/CampWar.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/lists/RowList.h"

namespace {

constexpr int textSize = 13;
constexpr Color ink = 0xFFFFFF;
constexpr double memberTop = 28, memberPitch = 25, memberWidth = 104, rankPitch = 125;
// The column starts at 144 and ends at 144 + 298 = 442, inside its frame, which ends at 50 + 396 =
// 446.
constexpr Size column{130, 298}, recordView{410, 118};
// Narrower than the record view's 410, which leaves 30 free at the right of the text.
constexpr double recordWidth = 380;
constexpr double rankText = 120;  // the width of a rank's lines
constexpr double medalSide = 22;
// Caps on the rows made from a list, however long the list is that arrives.
constexpr std::size_t maxMembers = 200, maxLeaders = 50;  // the server names the counts
constexpr int effectFrameTime = 100;
constexpr Point effectPlace{196, 82};  // the effect's middle on the emblem's

/// A record line of its kind, with the reputation at its end.
std::string recordLine(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
    // The honor text is filled before it is joined to a record's pattern. Joined unfilled, its own
    // placeholder would be filled from the record's arguments, which start with a player's id.
    const std::string honor = record.honorLimitReached == 1 ? tr("camp_war_honer_full")
                                                            : StringUtil::format(tr("camp_war_honer"), record.honor);
    const std::string winner = escapeMarkup(record.winnerName), loser = escapeMarkup(record.loserName);
    const std::string winnerId = CampWar::linkId(record.winnerId), loserId = CampWar::linkId(record.loserId);
    // The order of the arguments is fixed by the translated patterns. Types 1 to 3 name both
    // players, type 4 the loser alone and type 5 the winner alone; type 2 passes the streak before
    // the gold, and type 3 passes no gold.
    switch (record.resultType) {
        case 1:
            return StringUtil::format(tr("camp_war_record_type_one") + honor, winnerId, winner, loserId, loser,
                                      record.gold);
        case 2:
            return StringUtil::format(tr("camp_war_record_type_two") + honor, winnerId, winner, loserId, loser,
                                      record.winnerStreak, record.gold);
        case 3:
            return StringUtil::format(tr("camp_war_record_type_three") + honor, winnerId, winner, loserId, loser,
                                      record.winnerStreak);
        case 4: return StringUtil::format(tr("camp_war_record_type_four") + honor, loserId, loser, record.gold);
        case 5: return StringUtil::format(tr("camp_war_record_type_five") + honor, winnerId, winner, record.gold);
        // An unknown type gives an empty text; show still adds its line break, so the fight leaves
        // a blank line.
        default: return "";
    }
}

}  // namespace

/// One of the best kill streaks, with a medal for the first three.
class RankInfo final : public Sprite {
public:
    /// An entry without a name or an id leaves the texts as they were. The place in the list, which a row changes as
    /// the list scrolls, gives its medal.
    void setData(int index, const CampWarTopConWinUserInfoData& leader) {
        // Set before the early return below, so the medal follows the place even when the entry
        // has no name. Index 0 takes webRankNum1 and index 2 takes webRankNum3; from index 3 on
        // the medal is hidden.
        medal_->setVisible(index < 3);
        if (index < 3)
            medal_->setImage(EmbedResource::getEmbedResource("webRankNum" + std::to_string(index + 1)).get());
        if (leader.name.empty() || leader.uuid == Long()) return;
        // A name too long for its line gives way in it, so that it stays over its own streak.
        showName(name_.get(), leader.name,
                 [&](const std::string& shown) { return CampWar::rankLinkShowing(leader.uuid, leader.name, shown); });
        streak_->setText(StringUtil::format(tr("camp_war_lian_sha"), leader.maxConWinTimes));  // {0} Killing Streak
    }

private:
    void build() override {
        addPicture(this, "webCampRankBg");
        medal_ = addPicture(this, "webRankNum1");
        // The lines stand under the medal, which would lie over a long name's first letters.
        name_ = addLabel(this, "", {rankPitch / 2 - 4 - rankText / 2, medalSide, rankText, 20},
                         {.size = textSize,
                          .color = 0xFFF100,
                          .align = Align::Center,
                          .touchable = true,
                          .bold = true,
                          .markup = true});
        // The link carries the whole name, even where the line shows a shortened one, so the menu
        // gets the full name.
        name_->linkActivated.connect(this, [this](const std::string& link) {
            CampWar::openPlayerMenu(link, PlayerDetails::backTo(this, PanelType::PANEL_CAMP_BATTLE));
        });
        // Centred like the name above it: x is 62.5 - 4 - 60 = -1.5. It starts at 22 + 20 = 42 and
        // ends at 62, within the list's height of 64.
        streak_ = addLabel(this, "", {rankPitch / 2 - 4 - rankText / 2, medalSide + 20, rankText, 20},
                           {.size = textSize - 1, .color = 0xFF00FF, .align = Align::Center});
    }

    Ref<Bitmap> medal_;
    Ref<TextField> name_, streak_;
};

/// A member of a faction.
class CampMemberItem final : public Sprite {
public:
    explicit CampMemberItem(bool left) : left_(left) {}
    void setData(const CampWarUserListInfoData& member) {
        icon_->setImage(
            EmbedResource::getEmbedResource(member.isVip == 1 ? "webfriendVipIcon" : "webfriendNormalIcon"));
        name_->setText(member.name);
        // The player's own colour comes before the faction's, so the player stands out in either
        // column.
        name_->setTextColor(member.isSelf == 1 ? 0xFFF100 : left_ ? 0xFF6500 : 0x00B6FE);
    }

private:
    void build() override {
        icon_ = add(make<Bitmap>());
        name_ = addLabel(this, "", {20, 0, memberWidth, memberPitch}, {.size = textSize, .color = 0xFFFFFF});
    }

    const bool left_;
    Ref<Bitmap> icon_;
    Ref<TextField> name_;
};

/// One level group of one faction, which its toggle opens and closes.
class MemberContiner final : public Sprite {
public:
    // The toggled callback is for the owner, which has to move the group below when this one
    // changes height.
    MemberContiner(Callback<> toggled, bool left, bool high) : toggled_(std::move(toggled)), left_(left), high_(high) {}
    void setData(const std::vector<CampWarUserListInfoData>& members) {
        // Copies at most maxMembers entries, so the group does not depend on the model's list
        // afterwards. The copy is replaced before the row count is set, because the rows read from
        // it by index.
        members_.assign(members.begin(), members.begin() + std::ptrdiff_t(std::min(members.size(), maxMembers)));
        // Keeps the group open or closed as it was and sets the row count from the new list.
        setShown(shown_);
    }
    bool isShow() const { return shown_; }
    // Changes this group's height without telling the owner. A caller other than the toggle has to
    // stack the column afterwards, as drawMembers does.
    void setShown(bool shown) {
        shown_ = shown;
        toggle_->setSkinClass(shown ? "webCampShow" : "webCampHide");
        rows_->setCount(shown ? int(members_.size()) : 0);
    }
    // A closed group has no rows and is 28 high; an open one with 4 members is 28 + 25 * 4 = 128.
    double continerHeight() const { return memberTop + memberPitch * double(rows_->count()); }

private:
    void build() override {
        toggle_ = add(Button::create("",
                                     {this,
                                      [this] {
                                          // The rows change first, since the owner's callback
                                          // reads the new height.
                                          setShown(!shown_);
                                          toggled_();
                                      }},
                                     {.skin = "webCampHide"}));
        // Above Lv4
        addLabel(this, high_ ? tr(10251) : "Lv1-Lv4", {26, 2, memberWidth, memberPitch},
                 {.size = textSize, .color = 0xFFE28A});
        // The index given to fill stays within members_, because setShown takes the row count from
        // that same list; at would throw on an index beyond it.
        rows_ = add(RowList<CampMemberItem>::create(
                        {.step = {0, memberPitch}},
                        {.make = {this, [this] { return make<CampMemberItem>(left_); }},
                         .fill = {this, [this](CampMemberItem& row,
                                               int index) { row.setData(members_.at(std::size_t(index))); }}}),
                    {4, memberTop});
    }

    Callback<> toggled_;
    const bool left_, high_;
    // Groups start closed, which agrees with the webCampHide skin the toggle is made with.
    bool shown_ = false;
    Ref<Button> toggle_;
    Ref<RowList<CampMemberItem>> rows_;
    std::vector<CampWarUserListInfoData> members_;
};

namespace {

/// The latest fights in one text, the newest in view at the bottom.
class CampRecordText final : public CampRecords {
public:
    void show(int list, int count) override {
        const auto& records = CampWarModel::getInstance()->records(list);
        std::string markup;
        // Takes the last entries of the list: with 14 records and a count of 10 it starts at index
        // 4. The count must not exceed the list's size, or the unsigned subtraction would wrap
        // round; CampBattleView::shownRecords sees to that.
        for (std::size_t i = records.size() - std::size_t(count); i < records.size(); ++i)
            markup += colored(recordLine(records[i]), 0xFFFFFF, {.size = textSize}) + "<br>";
        text_->setMarkup(markup);
        // The scroller has to learn of the new text before its position is set below.
        view_->update();
        const double height = text_->textHeight();
        // A text 150 high in a view of 118 scrolls to 32, which brings its last line to the
        // bottom. A text that fits is not scrolled.
        if (height > view_->height()) view_->setVerticalScrollPosition(height - view_->height());
    }

private:
    void build() override {
        // The text sits in a sprite of its own, which is what the scroller moves.
        content_ = make<Sprite>();
        text_ = addLabel(content_.get(), "", {0, 0, recordWidth},
                         {.size = textSize, .color = ink, .touchable = true, .markup = true});
        text_->linkActivated.connect(this, [this](const std::string& link) {
            CampWar::openPlayerMenu(link, PlayerDetails::backTo(this, PanelType::PANEL_CAMP_BATTLE));
        });
        view_ = add(make<Scroller>(recordView, DirectionType::VERTICAL, content_.get()));
        view_->setHorizontalScroll(false);
    }

    Ref<Sprite> content_;
    Ref<TextField> text_;
    Ref<Scroller> view_;
};

// The view is 2 * 125 + 120 = 370 wide, so a fourth leader, starting at 375, is out of sight until
// the list scrolls. Rows read the model's leaders directly, within the count that
// CampBattleView::drawLeaders sets.
Ref<RowListBase> makeRanks(const CampBattleView& owner) {
    return RowList<RankInfo>::create(
        {.step = {rankPitch, 0}, .view = {2 * rankPitch + rankText, 64}},  // three leaders, the third whole
        {.make = {&owner, [] { return make<RankInfo>(); }},
         .fill = {&owner, [](RankInfo& row, int index) {
                      row.setData(index, CampWarModel::getInstance()->leaders().at(std::size_t(index)));
                  }}});
}

// Lives as long as the program, as it must, because CampBattleView holds a reference to it. The
// empty faction box means that no faction label is made here, so factionInk has no effect; the
// column pictures tell the factions apart instead.
const CampBattleView::Look look{
    .textSize = textSize,
    .endTime = {164, 294, 430, 20},
    .endTimeInk = 0x000000,  // the plain field's, under its two coloured runs
    .endTimeAlign = Align::Left,
    .endTimeText = "camp_war_end_time",
    .streaksEmblem = "webCampWinTimes",
    .streaksEmblemAt = {160, 50},
    .makeRanks = &makeRanks,
    .ranksAt = {236, 50},
    .ranksLength = maxLeaders,
    .recordsFrame = "webBlackRectBg",
    .recordsBox = {160, 122, 440, 134},
    .makeRecords = []() -> Ref<CampRecords> { return make<CampRecordText>(); },
    .recordsAt = {172, 130},
    .recordsLength = WebCampBattlePanel::recordsLength,
    .allReports = {164, 264},
    .personalReports = {290, 264},
    .automatic = {470, 264},
    .checkSize = textSize,  // the box's own 24 would not hold the three in the row
    .standingFrame = "webBlackRectBg",
    .standingBox = {160, 318, 440, 128},
    .faction = {},
    .mostKill = {172, 328, 150, 20},
    .currentKill = {172, 352, 150, 20},
    .wins = {330, 328, 150, 20},
    .losses = {330, 352, 150, 20},
    .encourage = {172, 376, 310, 20},
    .standingInk = ink,
    .factionInk = 0,
    .encourageInk = 0x33FF00,
    .lineSize = textSize,
    // The amounts at the plain field's size, which holds their longest short forms between the icons and before the
    // buttons; white, as the field's black does not read on the standing's dark box.
    .money = {.offset = {26, 2}, .size = 32},
    .honor = {172, 404},
    .gold = {316, 404},
    .inspireSkin = "webCampWarBtn",  // wider than the shared red, for their longer labels
    .joinSkin = "webCampWarBtn",
    .stopSkin = "webButtonRed",
    .inspire = {492, 330},
    .join = {492, 390},
    .inspireIndex = 0,
    .joinIndex = 2,
    .stopIndex = 3,
    .inspireTipWidth = 200,
};

}  // namespace

// False while the friend check panel is the current one or the battle face is on view; either one
// is enough to hold the window back.
bool WebCampBattlePanel::opensNow() {
    return PanelManager::getInstance()->currentShowPanelType() != PanelType::PANEL_FRIEND_CHECK &&
           FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_BATTLE;
}

void WebCampBattlePanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr("camp_war"));  // Camp War
    // The close button goes through leave, so that the server hears of it and auto-join is
    // switched off.
    showCloseBtn({this, [this] { view_->leave(); }});
    const Label heading{.size = textSize + 1, .color = 0xFFE28A};
    // Side 0 is the left column and side 1 the right one; the same numbers index columns_ and
    // choose the pair of groups.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 16 : 614;
        addFrame(this, "webBlackRectBg", {x, 50, 130, 396});
        addPicture(this, side == 0 ? "webCampMingMen" : "webCampWangZu", {x + 35, 56});
        addLabel(this, tr("camp_war_jing_ying"), {x + 6, 122, column.width - 12, 22}, heading);  // Participants:
        columnContent_[side] = make<Sprite>();
        columns_[side] = add(make<Scroller>(column, DirectionType::VERTICAL, columnContent_[side].get()), {x, 144});
        columns_[side]->setHorizontalScroll(false);
        for (int kind = 0; kind < 2; ++kind) {
            // Two groups a side, the low levels before the high ones: side 1 with kind 1 is group
            // 3. drawMembers and stack count on this order.
            auto& group = groups[std::size_t(side * 2 + kind)];
            group = columnContent_[side]->add(
                make<MemberContiner>(Callback<>(this, [this, side] { stack(side); }), side == 0, kind == 1));
        }
        // Both groups of the side exist by now. They are closed, so the high one goes to y 28,
        // right under the low one's heading.
        stack(side);
    }
    // Over the kill streaks' emblem, where it covers no text.
    const auto effectHolder = add(make<Sprite>(), effectPlace);
    // The effect is decoration and must not take taps meant for what lies beneath it.
    effectHolder->setTouchable(false);
    effect_ = make<Effect>(effectHolder.get());
    // The effect gets its source and starts in the callback, once its resource is loaded, so the
    // window does not wait for it.
    CommonEffectPngResource::loadEffectResource(
        "webCampEffect", {this, [this] {
                              effect_->setSource(CommonEffectPngResource::getEffect("webCampEffect").get());
                              effect_->show(0, Effect::onTop, effectFrameTime);
                          }});
    // The answer is worked out before close, which would change what the two conditions see.
    // CampBattleView uses it to decide whether to switch auto-join off.
    view_ =
        add(make<CampBattleView>(look, Callback<bool()>{this, [this] {
                                                            // Only while the window is on view.
                                                            const bool shown =
                                                                PanelManager::getInstance()->currentShowPanelType() ==
                                                                    PanelType::PANEL_CAMP_BATTLE &&
                                                                inShow();
                                                            if (shown) close();
                                                            return shown;
                                                        }}));
    CampWarModel::getInstance()->membersChanged.connect(this, &WebCampBattlePanel::drawMembers);
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, this, &WebCampBattlePanel::activityChanged);
    // The signal tells of later changes, so a list the model already holds is drawn here. The
    // groups have to exist by this point.
    drawMembers();
}

// Needs initPanel to have run, as view_ is made there.
void WebCampBattlePanel::startCampBattle() { view_->join(); }

void WebCampBattlePanel::drawMembers() {
    const auto& known = CampWarModel::getInstance()->members();
    static const gc::GC_CAMPWAR_USER_LIST none;
    // Without a list from the model an empty one is drawn, which clears the groups of members
    // shown earlier.
    const gc::GC_CAMPWAR_USER_LIST& members = known ? *known : none;
    groups[0]->setData(members.firstCampLower);
    groups[1]->setData(members.firstCampHigher);
    groups[2]->setData(members.secondCampLower);
    groups[3]->setData(members.secondCampHigher);
    // Opens the same level group on both sides: band 1 opens groups 0 and 2, band 2 opens 1 and 3.
    // The other groups keep the state the player left them in, and another band opens none.
    if (members.band == 1 || members.band == 2) {
        groups[std::size_t(members.band - 1)]->setShown(true);
        groups[std::size_t(members.band + 1)]->setShown(true);
    }
    // New lists and opened groups change the heights, so both columns are placed again after the
    // last change.
    stack(0);
    stack(1);
}

/// The low group at the top of its column, the high group under it.
void WebCampBattlePanel::stack(int side) {
    const auto& low = groups[std::size_t(side * 2)];
    // With 3 members showing in the low group, the high one goes to 28 + 25 * 3 = 103.
    groups[std::size_t(side * 2 + 1)]->setY(low->continerHeight());
    // Comes after the move, so that the scroller measures the column at its new height.
    columns_[std::size_t(side)]->update();
}

void WebCampBattlePanel::clear() { view_->clear(); }

/// The window goes with the war's end.
void WebCampBattlePanel::activityChanged(int activityId, int state) {
    // Other activities and other states are ignored, and a window that is not on view is left
    // alone.
    if (activityId == ActivityId::CAMP_WAR && state == ActivityState::ENDED && inShow()) close();
}
