#pragma once

#include <vector>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class Button;
class GameImage;
class InputField;
class CountedRowPager;
class KuaFuLookSwitch;
class TextField;

/// A team of the cross-server list: its portrait, name, leader and members, and what the player may do with it.
/// A team of the list. On the phone a swipe that starts on it, on its button and its name too, turns the page.
class KuaFuArmyItem final : public Sprite, public IComponentTouch {
public:
    static constexpr int MAX_NUM = 3;
    static constexpr int STATE_SHEN_QING = 1, STATE_CHE_XIAO = 2, STATE_CHA_KAN = 3, STATE_WEI_BAO_MING = 4,
                         STATE_BAO_MING = 5;

    /// With the list's own team, page and search flag, which an application sends back.
    void setArmyData(const KuaFuTeam& team, const std::optional<Long>& ownTeam, int page, int searchFlag);

    Ref<TextField> name, leader, members, state;
    Ref<Button> action;

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override;

private:
    void build() override;
    void act();

    KuaFuTeam mData;
    int page_ = -1, searchFlag_ = 0;
    Ref<GameImage> head_;
    Ref<Node> selected_;
};

/// The cross-server teams, three a page, with the search during registration and the ways to the own team, the
/// qualified teams, the points rank and the top three.
class KuaFuArmyListPanel final : public Sprite {
public:
    static constexpr int ITEM_MAX = 3;

    void setArmyListData(const KuaFuTeamList& list);
    /// Asks for the page shown again.
    void refreshCurrentPage();
    /// Hidden, it forgets what was typed into the search.
    void setVisible(bool visible) override;

    Ref<RowList<KuaFuArmyItem>> rows;
    Ref<Button> create, myTeam, search, top3;
    Ref<KuaFuLookSwitch> lookSwitch;
    Ref<InputField> searchText;
    Ref<Sprite> searchBox;
    Ref<CountedRowPager> pager;

private:
    void build() override;
    void turned(int page);

    KuaFuTeamList list_;
    bool searched_ = false;
};
