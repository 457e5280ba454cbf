/*
 * Lays a panel for each team over the two formations and names car skills on it during the fight.
 * Player data goes from the field to the two groups and on to their three rows each; a battle step
 * with a team car index takes the same path to a single row. Each group keeps whether it is open
 * and whether it is sliding, and derives its position and its arrow from that. The groups exist
 * only once build has run, and setPlayerInfo relies on them.
 */
#include "view/tvtwar/Battle3v3Field.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "platform/Tween.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/popups/InfoMovie.h"
#include "resource/popups/PopUpMover.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsPanel.h"
#include "view/tvtwar/Battle3v3Army.h"

namespace {

struct Look {
    const char* ground;
    Size panel;
    double rowHeight;
    int textSize;
    double attackY, defenceY;  // of the panels, in the field
    bool startsOpen;
    bool phoneCanvas;  // the 640-wide canvas, or the stage
    Point title;
    int tipSize, tipWidth, lowCarTipWidth;
};
// A line is 24 * 1.4 rounded up, 34, so a row's three lines take 102 of its 110. Three rows from y
// 6 end at 336, inside the panel's 340.
const Look phoneLook{
    .ground = "HuhangInfo",
    .panel = {470, 340},  // three rows of three lines at 24, apart
    .rowHeight = 110,
    .textSize = 24,
    .attackY = 620,
    .defenceY = 20,
    .startsOpen = false,
    .phoneCanvas = true,
    .title = {170, 110},
    .tipSize = 24,
    .tipWidth = 130,
    .lowCarTipWidth = 200,
};
// At 13 a line is 19 high and a row's three lines take 57 of its 68; the rows end at 6 + 3 * 68 =
// 210, exactly the panel's height.
const Look ipadLook{
    .ground = "missionLoadingBg",
    .panel = {300, 210},
    .rowHeight = 68,
    .textSize = 13,
    .attackY = 0,
    .defenceY = 0,
    .startsOpen = true,
    .phoneCanvas = false,
    .title = {440, 10},
    .tipSize = 16,
    .tipWidth = 90,
    .lowCarTipWidth = 150,
};
// Everything meant for the top of the face takes the field's drop back off: the title's y is 10 -
// 160 = -150 in the field's space. A change of webDrop therefore moves only the formations.
const Look webLook{
    .ground = "missionLoadingBg",
    .panel = {300, 210},
    .rowHeight = 68,
    .textSize = 13,
    .attackY = -Battle3v3Field::webDrop,  // at the top of the face
    .defenceY = -Battle3v3Field::webDrop,
    .startsOpen = true,
    .phoneCanvas = false,
    .title = {440, 10 - Battle3v3Field::webDrop},
    .tipSize = 13,
    .tipWidth = 60,
    .lowCarTipWidth = 150,
};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

constexpr double slideTime = 0.5;  // s
constexpr double phoneWidth = 640;
constexpr Color ownName = 0xFFF100, otherName = 0xFFFFFF, skillLink = 0xFFFF00;
constexpr const char* folds = "webBattle3v3ShouQi";  // the arrow of an open attack panel
constexpr const char* unfolds = "webBattle3v3ZhanKai";

// False as long as there is no player data, so every name then gets the ordinary colour.
bool isPlayer(const std::string& id) {
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    return human && human->UUID.get().toString() == id;
}

}  // namespace

void Battle3v3Field::build() {
    BattleField::build();
    addPicture(this, "webBattle3v3Title", look().title);
    attackGroup = add(make<Group>(true));
    defenceGroup = add(make<Group>(false));
}

void Battle3v3Field::initArmy() {
    defenceArmy_ = make<Battle3v3Army>(-1);
    addChild(defenceArmy_);
    attackArmy_ = make<Battle3v3Army>(1);
    addChild(attackArmy_);
}

// A missing team is passed on as an empty list rather than skipped, so that its rows are hidden
// and do not keep the players of an earlier fight.
void Battle3v3Field::setPlayerInfo(const std::vector<std::vector<Battle3v3Player>>& teams) {
    static const std::vector<Battle3v3Player> none;
    attackGroup->setPlayerInfo(!teams.empty() ? teams[0] : none);
    defenceGroup->setPlayerInfo(teams.size() > 1 ? teams[1] : none);
}

void Battle3v3Field::reset() {
    BattleField::reset();
    // The checks let a reset pass that comes before build has made the groups.
    if (attackGroup) attackGroup->reset();
    if (defenceGroup) defenceGroup->reset();
}

/// A member's car skill is named on his row of the side's panel, and over no figure.
Callback<void(const std::string&)> Battle3v3Field::getRideShowSkillFn(const BattleStep& step, IForce* unit) {
    // Tests whether there is an index, not its value: index 0 is a valid one, the first row.
    if (!step.teamCarIndex) return BattleField::getRideShowSkillFn(step, unit);
    Group& group = step.side == 0 ? *attackGroup : *defenceGroup;
    if (step.skillName) group.showSkillName(*step.teamCarIndex, *step.skillName);
    // The name has been dealt with above, so the caller gets a callback that ignores it.
    return {this, [](const std::string&) {}};
}

void Battle3v3Field::Group::build() {
    const Look& at = look();
    addFrame(this, at.ground, {0, 0, at.panel.width, at.panel.height});
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i] = add(make<Player>(), {10, 6 + at.rowHeight * double(i)});
    // Must be made before the reset below, which places it and sets its skin.
    toggle = add(Button::create("", {this, &Group::slide}, {.skin = attack_ ? unfolds : folds}));
    setY(attack_ ? at.attackY : at.defenceY);
    reset();
}

// Gives the panel's x in the field's space, for either state. With the field at x 0 on the phones,
// the attack panel is at 0 when open and at -470 when closed, the defence panel at 640 - 470 = 170
// and at 640.
double Battle3v3Field::Group::placeX(bool open) const {
    const double width = look().panel.width;
    // The screen's edges, in the field's space.
    const double left = parent() ? -parent()->x() : 0;
    const double right = left + (look().phoneCanvas ? phoneWidth : StageManager::stageWidth());
    if (attack_) return open ? left : left - width;
    return open ? right - width : right;
}

void Battle3v3Field::Group::place() {
    // The toggle stays in sight beside the panel, towards the middle of the screen.
    const double width = look().panel.width;
    // Lies outside the panel's own width, so it remains on the screen when the panel is fully out
    // of it: a closed attack panel at -470 has its toggle at -470 + 470 = 0.
    toggle->setPosition(attack_ ? width : -toggle->width(), 0);
    // An open attack panel and a closed defence panel both move left at the next press, so they
    // share one arrow; the other two states move right and share the other.
    const bool foldArrow = attack_ ? open_ : !open_;
    toggle->setSkinClass(foldArrow ? folds : unfolds);
}

void Battle3v3Field::Group::reset() {
    // A running slide would go on moving the panel after the reset. Its completion, which clears
    // moving_, no longer comes, so the flag is cleared by hand.
    Tween::killTweensOf(this);
    moving_ = false;
    open_ = look().startsOpen;
    setX(placeX(open_));
    place();
}

void Battle3v3Field::Group::slide() {
    if (moving_) return;
    moving_ = true;
    // Flips before the motion, so showSkillName already refuses a closing panel and accepts an
    // opening one. The arrow changes only at the end, in place().
    open_ = !open_;
    Tween::to(this, slideTime).x(placeX(open_)).ease(Ease::quadOut).onComplete({this, [this] {
                                                                                    moving_ = false;
                                                                                    place();
                                                                                }});
}

void Battle3v3Field::Group::setPlayerInfo(const std::vector<Battle3v3Player>& list) {
    // Rows without a player get null and hide; players past the third are not shown.
    for (std::size_t i = 0; i < players.size(); ++i) players[i]->setPlayerData(i < list.size() ? &list[i] : nullptr);
}

void Battle3v3Field::Group::showSkillName(int index, const std::string& name) {
    // The index comes from the battle step, so its range is checked before it is used; a row
    // without a player is passed over below.
    if (!open_ || index < 0 || index >= int(players.size())) return;
    Player& row = *players[std::size_t(index)];
    if (row.visible()) row.showSkillName(name);
}

void Battle3v3Field::Player::build() {
    const Look& at = look();
    // Leaves 10 free on either side. On the phones that is 450 by 34 a line; the car's text takes
    // the first 270 of the third line, and the link starts at 279.
    const double width = at.panel.width - 20, line = std::ceil(at.textSize * 1.4);
    const Label text{.size = at.textSize, .color = 0xFFFFFF, .markup = true};
    nameLine = addLabel(this, "", {0, 0, width, line}, text);
    secretaries = addLabel(this, "", {0, line, width, line}, text);
    car = addLabel(this, "", {0, 2 * line, width * 0.6, line}, text);
    extraSkill = addLabel(this, linked("skills", colored(escapeMarkup(tr(20362)), skillLink)), {width * 0.62, 2 * line},
                          {.size = at.textSize, .touchable = true, .markup = true});  // Extra skill
    extraSkill->linkActivated.connect(this, [this](const std::string&) { showSkills(); });
    // The shared look of the skill names that pop up.
    skillName = TextUtils::createTextField("", {.size = toInt(InfoMovie::tf().size), .color = 0xFFFFFF, .bold = true});
}

void Battle3v3Field::Player::setPlayerData(const Battle3v3Player* player) {
    setVisible(player);
    // The old texts stay in the hidden row; the next player overwrites them.
    if (!player) return;
    const Look& at = look();
    const Color nameColor = isPlayer(player->playerId) ? ownName : otherName;
    const std::string rest = "  " + colored(fmt::format("Lv.{}", player->level), otherName) +
                             (player->isLeader ? tr(20363) : "");  // (Leader)
    // The level and the leader mark are joined on inside the callback, so they follow whatever
    // name showName passes to it.
    showName(nameLine.get(), player->name,
             [&](const std::string& name) { return colored(escapeMarkup(name), nameColor) + rest; });
    std::string names;
    for (const auto& secretary : player->secretaries)
        names += StringUtil::getMingGeQualityName(secretary.rarity, escapeMarkup(secretary.name), at.textSize) + " ";
    secretaries->setMarkup(Joins::words(colored(escapeMarkup(tr(20364)), otherName), names));     // Deployed:
    const std::string bonus = player->hasCar ? Joins::levelAndStars(tr(20365), player->carStage,  // Lv
                                                                    player->carStar, tr(20366))   // Star
                                             : tr(20367);                                         // None
    car->setMarkup(colored(escapeMarkup(Joins::words(tr(20368), bonus)), otherName));             // Car's bonus:
    // Without a car the link is hidden, so an empty list in showSkills stands for a car that has
    // no skill yet.
    extraSkill->setVisible(player->hasCar);
    skills_ = player->carSkills;
}

void Battle3v3Field::Player::showSkills() {
    const Look& at = look();
    // The link's signal carries only a string, so the place for the tooltip is taken from the
    // pointer.
    const Point point = Stage::instance()->pointerPosition();
    if (skills_.empty())
        return TipsPanel::getInstance()->show(escapeMarkup(tr(20369)), point, {.width = at.lowCarTipWidth});  // too low
    std::string list;
    for (const auto& skill : skills_)
        list += StringUtil::getMingGeQualityName(skill.rarity, escapeMarkup(skill.name), at.tipSize) + " ";
    TipsPanel::getInstance()->show(list, point, {.width = at.tipWidth});
}

void Battle3v3Field::Player::showSkillName(const std::string& name) {
    // Each row has a single field for this, so a new name replaces the one before it.
    skillName->setText(name);
    addChild(skillName);
    SkillNameEffect::start(skillName, look().panel.width * 0.5, look().rowHeight * 0.4);
}
