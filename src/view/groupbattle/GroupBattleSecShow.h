#pragma once

#include <vector>

#include "model/battle/BattleReport.h"
#include "platform/display/Sprite.h"

class GameImage;
class TextField;

/// The strip of a group battle's attacking team: each attacker's head, name and state, and a counter of the
/// defenders still standing.
class GroupBattleSecShowBase : public Sprite {
public:
    /// The state of an attacker's latest fight.
    enum State { LOST = 0, WON = 1, FIGHTING = 2 };

    struct ItemLook {
        const char* frame;
        Rect name, state;  // the boxes of the two texts
        int nameSize, stateSize;
    };
    struct Look {
        const char* background;
        Rect grid;
        Size size;
        const char* enemyPicture;
        Point enemy;
        Rect counter;
        int counterSize;
        Point firstItem;
        double itemStep;
        ItemLook item;
    };

    /// Sets both counts to `enemies`; each item keeps the state of its latest fight.
    void setData(const std::vector<GroupBattleReport::Soldier>& soldiers, int enemies);
    /// 1 raises the count, 0 lowers it, within 0 and the maximum; anything else leaves it.
    void enmyNumChange(int direction);
    /// An index without an item, or another state, changes nothing.
    void setSecState(int index, int state);

    int currentEnmyNum() const { return _currentEnmyNum; }
    int maxEnmyNum() const { return _maxEnmyNum; }

    class SecItem;
    std::vector<Ref<SecItem>> secShowArray;
    Ref<TextField> currentEnmyNumShow;

protected:
    explicit GroupBattleSecShowBase(Look&&) = delete;
    explicit GroupBattleSecShowBase(const Look& look) : look_(look) {}

private:
    void build() final;
    void showCount();

    const Look& look_;
    int _maxEnmyNum = 0, _currentEnmyNum = 0;
};

class GroupBattleSecShowBase::SecItem final : public Sprite {
public:
    explicit SecItem(ItemLook&&) = delete;
    explicit SecItem(const ItemLook& look) : look_(look) {}

    void setData(const GroupBattleReport::Soldier& soldier);
    void setState(int state);

    Ref<GameImage> head;
    Ref<TextField> nameText, stateText;

private:
    void build() override;

    const ItemLook& look_;
};

class GroupBattleSecShow final : public GroupBattleSecShowBase {
public:
    GroupBattleSecShow();
};

class WebGroupBattleSecShow final : public GroupBattleSecShowBase {
public:
    WebGroupBattleSecShow();
};
