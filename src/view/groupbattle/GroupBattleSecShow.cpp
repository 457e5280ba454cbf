/*
 * Draws the strip of a group battle: the team's soldiers with their states, and the enemies left
 * out of the total. setData comes first, filling the items and setting both counts; after it,
 * enmyNumChange and setSecState change the counter and single items. The items stay in
 * secShowArray for the next setData, and their places follow from the look that the derived class
 * hands to the base.
 */
#include "view/groupbattle/GroupBattleSecShow.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/Numbers.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

// Item i starts at 35 + 150 * i, which leaves room for three: the third is at 335, its name box
// runs from 315 to 479, and the enemy picture begins at 481.
constexpr GroupBattleSecShowBase::Look phone{
    .background = "promptScalePanelBg",
    .grid = {10, 10, 357, 247},
    .size = {640, 221},
    .enemyPicture = "groupBattleEnemyPic",
    .enemy = {481, 49},
    .counter = {454, 135, 200, 50},
    .counterSize = 40,
    .firstItem = {35, 18},
    .itemStep = 150,
    .item = {.frame = "touxiang",
             .name = {-20, 122, 164, 32},
             .state = {-20, 154, 164, 32},
             .nameSize = 24,
             .stateSize = 24},
};
constexpr GroupBattleSecShowBase::Look web{
    .background = "webSmallMessageContentbg",
    .grid = {10, 10, 266, 108},
    .size = {351, 126},
    .enemyPicture = "webGroupBattleEnemyPic",
    .enemy = {252, 25},
    .counter = {245, 77, 112, 28},
    .counterSize = 22,
    .firstItem = {12, 10},
    .itemStep = 75,
    .item =
        {.frame = "webHeadBg", .name = {-3, 74, 70, 17}, .state = {-3, 91, 70, 18}, .nameSize = 12, .stateSize = 13},
};
constexpr GroupBattleSecShowBase::Look ipad{
    .background = "webSmallMessageContentbg",
    .grid = {10, 10, 266, 108},
    .size = {397, 148},
    .enemyPicture = "webGroupBattleEnemyPic",
    .enemy = {312, 37},
    .counter = {293, 79, 112, 28},
    .counterSize = 22,
    .firstItem = {20, 21},
    .itemStep = 102,
    .item =
        {.frame = "webHeadBg", .name = {-3, 76, 70, 18}, .state = {-3, 95, 70, 22}, .nameSize = 13, .stateSize = 16},
};

constexpr Point headPlace{5, 5};
constexpr int fightingText = 10248, wonText = 10250, lostText = 10249;  // Deploy, Wait, Failed

}  // namespace

void GroupBattleSecShowBase::build() {
    addFrame(this, look_.background, {0, 0, look_.size.width, look_.size.height})->setGrid(look_.grid);
    addPicture(this, look_.enemyPicture, look_.enemy);
    currentEnmyNumShow = addLabel(this, "", look_.counter,
                                  {.size = look_.counterSize, .color = 0xFFFFFF, .align = Align::Center, .bold = true});
}

void GroupBattleSecShowBase::setData(const std::vector<GroupBattleReport::Soldier>& soldiers, int enemies) {
    // A negative count is taken as 0, and both numbers start equal, so 5 enemies show as 5/5.
    _maxEnmyNum = _currentEnmyNum = std::max(enemies, 0);
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        // An item is made only when the array is too short; its position depends on the index
        // alone, so it is set once.
        if (i == secShowArray.size()) {
            secShowArray.push_back(make<SecItem>(look_.item));
            secShowArray[i]->setPosition(look_.firstItem + Point{look_.itemStep * double(i), 0});
        }
        secShowArray[i]->setData(soldiers[i]);
        addChild(secShowArray[i]);
    }
    // Items beyond the new soldiers leave the display but stay in the array for a later, larger
    // team.
    for (std::size_t i = soldiers.size(); i < secShowArray.size(); ++i) secShowArray[i]->removeFromParent();
    showCount();
}

// Direction 1 adds an enemy and 0 removes one, between 0 and the maximum: from 5/5, 0 gives 4/5
// while 1 leaves 5/5; any other value changes nothing.
void GroupBattleSecShowBase::enmyNumChange(int direction) {
    if (direction == 1 && _currentEnmyNum < _maxEnmyNum) ++_currentEnmyNum;
    if (direction == 0 && _currentEnmyNum > 0) --_currentEnmyNum;
    showCount();
}

void GroupBattleSecShowBase::setSecState(int index, int state) {
    if (index >= 0 && std::size_t(index) < secShowArray.size()) secShowArray[std::size_t(index)]->setState(state);
}

void GroupBattleSecShowBase::showCount() {
    currentEnmyNumShow->setText(std::to_string(_currentEnmyNum) + "/" + std::to_string(_maxEnmyNum));
}

void GroupBattleSecShowBase::SecItem::build() {
    const Ref<Bitmap> frame = addPicture(this, look_.frame, {});
    head = add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL, true), headPlace);
    // The inset counts on both sides: a frame 100 wide and high gives a head of 90 by 90.
    head->setSize(frame->width() - 2 * headPlace.x, frame->height() - 2 * headPlace.y);
    nameText = addLabel(this, "", look_.name, {.size = look_.nameSize, .color = 0xFFFFFF, .align = Align::Center});
    stateText = addLabel(this, "", look_.state,
                         {.size = look_.stateSize, .color = 0xFFFFFF, .align = Align::Center, .markup = true});
    // A new item reads as fighting until setState says otherwise; setData fills only the picture
    // and the name.
    stateText->setMarkup(tr(fightingText));
}

void GroupBattleSecShowBase::SecItem::setData(const GroupBattleReport::Soldier& soldier) {
    head->setImagePath(PathProxy::getSecretaryHeadPath(toInt(soldier.picId)));
    nameText->setText(soldier.name);
}

void GroupBattleSecShowBase::SecItem::setState(int state) {
    switch (state) {
        case FIGHTING: return stateText->setMarkup(tr(fightingText));
        case WON: return stateText->setMarkup(tr(wonText));
        case LOST: return stateText->setMarkup(tr(lostText));
        default: return;
    }
}

GroupBattleSecShow::GroupBattleSecShow() : GroupBattleSecShowBase(phone) {}
// The look is chosen once, when the strip is made.
WebGroupBattleSecShow::WebGroupBattleSecShow() : GroupBattleSecShowBase(pickByTablet(ipad, web)) {}
