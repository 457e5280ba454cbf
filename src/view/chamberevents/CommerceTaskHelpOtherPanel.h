#pragma once

#include <optional>

#include "shell/Long.h"
#include "view/chamberevents/CommerceTaskHelpRow.h"
#include "view/chamberevents/ICommerceTaskHelpOther.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"

class Button;
class CountDownTimer;
class TextField;
namespace gc {
struct GC_HELP_REFRASH;
struct GC_HELP_REFRASH_QUEST;
struct GC_REQUEST_REFRASH;
struct GC_RESPONDS_REFRASH;
}  // namespace gc

/// The chamber members who refresh each other's daily quest: in the ask mode those whom the player may ask, one at a
/// time with a wait between, and in the help mode those whose quest the player may refresh. Seven a page.
class CommerceTaskHelpOtherBase : public BasePanel, public ICommerceTaskHelpOther {
public:
    static constexpr int ITEMS = 7;

    struct Look {
        const char* background;
        const char* listFrame;  // the dark box behind the list
        int textSize, headerSize;
        CommerceTaskHelpRow::Look row;
        double rowStep;
        Rect listBox;
        Point header, rows;
        HeldRowPager::Look pages;  // the phone's strip of pages with dots, the tablet's page navigator
        ShownPage listPage;        // that a new list shows
        Rect countText;
        const char* backSkin;
        Point back;
        int helpedCountText;  // after a help
    };

    void setAskData(const gc::GC_REQUEST_REFRASH& members) override;
    void setHelpData(const gc::GC_HELP_REFRASH& members) override;

    Ref<Button> backBtn;
    Ref<RowList<CommerceTaskHelpRow>> rows;

protected:
    void didClose() override;
    explicit CommerceTaskHelpOtherBase(const Look& look)
        : BasePanel(PanelType::PANEL_GUILD_TASK_HELP, false), look_(look) {}
    explicit CommerceTaskHelpOtherBase(Look&&) = delete;

private:
    void initPanel() final;
    void setList(std::vector<CommerceTaskHelpRow::Member> members, bool ask, int maxTimes, int curTimes);
    void fillRow(CommerceTaskHelpRow& row, int index);
    void startWait(Long member, int seconds);
    void endWait();
    void buttonPass();
    void tick(int left);
    void setPanelTimeInfo(const gc::GC_RESPONDS_REFRASH& wait);
    void opCallBack(const gc::GC_HELP_REFRASH_QUEST& helped);
    bool following() const;

    const Look& look_;
    std::vector<CommerceTaskHelpRow::Member> listData_;
    std::optional<Long> uuid_;
    bool btnActive_ = true;
    Weak<CommerceTaskHelpRow> currentShowTimeItem_;
    Ref<CountDownTimer> timer_;
    Ref<TextField> headers_[4], refreshNumTxt_;
    Ref<HeldRowPager> pages_;
};

class CommerceTaskHelpOtherPanel final : public CommerceTaskHelpOtherBase {
public:
    CommerceTaskHelpOtherPanel();
};

class WebCommerceTaskHelpOtherPanel final : public CommerceTaskHelpOtherBase {
public:
    WebCommerceTaskHelpOtherPanel();
};
