#pragma once

#include <map>
#include <optional>
#include <vector>

#include "net/message/data/RelationData.h"
#include "view/common/lists/RowList.h"

class FriendItem;
class GameImage;
class TapBar;
class TextField;

/// The friends and the blacklist of the friends window, over the player's own logo, name and level. It takes the
/// model's records once, as it is made, and from then on the notices that the model passes on: online players first,
/// each group in the order in which its players joined it.
class FriendListBase : public Sprite {
public:
    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of the rows
        Rect groundBox;
        int titleId;
        Rect logo;
        Rect ownName, ownLevel;
        Point tabs;
        double tabWidth, tabHeight;
        int tabTextSize;  // 0 for the platform's usual size
        const char *selectedTab, *unselectedTab;
        RowLook rows;
        Rect emptyPrompt;
        int textSize;
        Point addFriend, flowerLog, close;
        const char* closeSkin;
        std::string (*emptyText)();
        bool menuAtRowPoint;  // the phone's menu opens at a point of the row, the tablet's at the pointer
    };

    enum Tab { friends, blacklist };
    /// What the window that holds the list does for it: its close button closes the window, and a friend's chat
    /// opens the window's chat with the partner chosen.
    struct Host {
        Callback<> close;
        Callback<> openChat;
    };

    explicit FriendListBase(Host host, const Look& look) : host_(std::move(host)), look_(look) {}
    explicit FriendListBase(Host, Look&&) = delete;

    void addOneFriend(const RelationInfoData* record);
    void deleteOneFriend(int relationType, Long charId);
    void friendOnLine(const RelationInfoData* record);
    void friendOutLine(Long charId, int relationType);
    void resetCompanyImg();
    /// Forgets every player and the selection, for another role.
    void clear();

    Tab shownTab() const { return tab_; }
    /// Of the tab shown: online players, then offline ones.
    std::vector<const RelationInfoData*> shownRecords() const;
    std::optional<int> selected() const { return selected_; }

protected:
    void build() override;
    /// The add-friend control and the flower-log control.
    virtual void addControls() = 0;
    void askFlowerLog();

private:
    struct Group {
        std::vector<Ref<const RelationInfoData>> online, offline;
        std::map<Long, Ref<const RelationInfoData>> table;
    };

    void file(const RelationInfoData* record);
    Group& groupOf(int relationType) { return relationType == 1 ? friends_ : blacklisted_; }
    void drawIfShown(int relationType);
    void draw();
    void chooseTab(int index);
    Ref<FriendItem> makeRow();
    void fillRow(FriendItem& row, int index);
    void tapRow(FriendItem& row, Event& event);
    void chatWith(FriendItem& row);

    const Host host_;
    const Look& look_;
    Group friends_, blacklisted_;
    Tab tab_ = friends;
    std::optional<int> selected_;
    Ref<GameImage> logo_;
    Ref<TapBar> tabs_;
    Ref<RowList<FriendItem>> rows_;
    Ref<TextField> emptyPrompt_;
};

class FriendListPanel final : public FriendListBase {
public:
    explicit FriendListPanel(Host host);

private:
    void addControls() override;
};

class WebFriendListPanel final : public FriendListBase {
public:
    explicit WebFriendListPanel(Host host);

private:
    void addControls() override;
};
