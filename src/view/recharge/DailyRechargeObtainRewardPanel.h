#pragma once

#include "net/message/data/RechargeData.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

class Button;

/// An entry of the safe: its date in bold over what it holds, and its button. A swipe that starts on it, its button
/// too, turns the phone's page.
class SafeRewardRow final : public Sprite, public IComponentTouch {
public:
    struct Look {
        const char *box, *buttonSkin;
        Rect text;
        Point button;
        int textSize;
        bool turnsItsPage = false;
    };
    SafeRewardRow(Look&&) = delete;
    explicit SafeRewardRow(const Look& look) : look_(look) {}
    void setData(const RewardCaseInfo& entry);
    Button* button() const { return button_; }
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look_.turnsItsPage; }

private:
    void build() override;

    const Look& look_;
    std::string uuid_;
    Ref<TextField> text_;
    Ref<Button> button_;
};

/// The rebate's safe: the rewards that were reached but not collected in time, four a page, each with its button. It
/// asks for them at every opening.
class DailyRechargeObtainRewardPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        HeldRowPager::Look rows;
        Point rowsPlace;
        SafeRewardRow::Look row;
        Point back;
        const char* backSkin;
    };

    void setData(const std::vector<RewardCaseInfo>& entries);
    HeldRowPager* entries() const { return pages_; }
    RowList<SafeRewardRow>* entryRows() const { return rows_; }

protected:
    void didShow() override;
    DailyRechargeObtainRewardPanelBase(Look&&) = delete;
    explicit DailyRechargeObtainRewardPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_DAILY_RECHARGE_OBTAIN_REWARD, false), look_(look) {}
    /// Back: the phone uncovers its face, the tablet opens its rebate again.
    virtual void goBack() = 0;

private:
    void initPanel() override;

    const Look& look_;
    std::vector<RewardCaseInfo> listData_;
    Ref<RowList<SafeRewardRow>> rows_;
    Ref<HeldRowPager> pages_;
};

class DailyRechargeObtainRewardPanel final : public DailyRechargeObtainRewardPanelBase {
public:
    DailyRechargeObtainRewardPanel();

private:
    void goBack() override { close(); }
};

class WebDailyRechargeObtainRewardPanel final : public DailyRechargeObtainRewardPanelBase {
public:
    WebDailyRechargeObtainRewardPanel();

private:
    void goBack() override;
};
