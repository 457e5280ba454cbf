#pragma once

#include <map>

#include "components/TapItem.h"
#include "net/message/s2c/RelationGCMessage.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/contracts/IFriendCheckPanel.h"
#include "view/friends/VisitedSecretary.h"

class TapBar;
class WebCheckInfoBar;
class WebFriendCheckInfo;
namespace gc {
struct GC_SEE_OTHER_CERTIFICATE;
}

/// Another player's secretaries, what they wear and their certificates; nothing in it changes them. Its close goes
/// the way back that the screen which asked for the player gave it.
class FriendCheckBase : public BasePanel, public IFriendCheckPanel {
public:
    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of its texts
        Rect groundBox;
        int titleId, tabId;  // the one tab is the window's mark, and does nothing
        TabOptions tab;
        Point tabPlace;
        const char *selectedTab, *unselectedTab;
        RowLook rows;
        Point rowsPlace, infoPlace;
        int textSize;
    };

    void setData(const gc::GC_QUERY_FRIEND_INFO& message) override;
    void setData(const gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY& message) override;
    /// Shows secretary `index`, and asks for the certificate of a player who has an id.
    void showSecretary(int index);

    const std::vector<VisitedSecretary>& secretaries() const { return secretaries_; }
    std::optional<int> shown() const { return shown_; }
    WebFriendCheckInfo* info() const { return info_; }
    RowList<WebCheckInfoBar>* rows() const { return rows_; }

protected:
    explicit FriendCheckBase(const Look& look) : BasePanel(PanelType::PANEL_FRIEND_CHECK, false), look_(look) {}
    explicit FriendCheckBase(Look&&) = delete;

    /// After a new player's secretaries are listed.
    virtual void listed() = 0;
    /// Before secretary `shown()` fills the detail.
    virtual void showInfo() = 0;
    /// The way back, as the close leads.
    void reopenAsker();

    const Look& look_;
    Ref<TapBar> tab_;
    Ref<RowList<WebCheckInfoBar>> rows_;
    Ref<WebFriendCheckInfo> info_;

private:
    void initPanel() final;
    void fill(Long playerId, std::vector<VisitedSecretary> secretaries);
    void certificateArrived(const gc::GC_SEE_OTHER_CERTIFICATE& certificate);
    virtual void addParts() = 0;

    Long playerId_;
    std::vector<VisitedSecretary> secretaries_;
    std::map<Long, std::vector<WornItem>> worn_;
    std::optional<int> shown_;
};

/// The list and the detail take turns; Back leaves the detail first.
class FriendCheckPanel final : public FriendCheckBase {
public:
    FriendCheckPanel();
    bool detailShown() const { return detail_; }
    void back();

private:
    void addParts() override;
    void listed() override;
    void showInfo() override;
    void leaveDetail();

    bool detail_ = false;
};

/// The list and the detail side by side; the first secretary shows at once.
class WebFriendCheckPanel final : public FriendCheckBase {
public:
    WebFriendCheckPanel();

private:
    void addParts() override;
    void listed() override;
    void showInfo() override {}
};
