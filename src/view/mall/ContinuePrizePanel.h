#pragma once

#include "net/message/data/CommonItem.h"
#include "net/message/data/PrizeData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/mall/ContinuePrizeDayRow.h"

/// The login packs: one a day of the first days after the first login, each picked once. It asks for nothing: the
/// server sends the days whenever they change. When none is left to pick, the HUD's button stops glowing.
class ContinuePrizePanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Rect duration, details, caption;  // the caption is the tablet's
        int detailsId;
        RowLook days;
        Point daysPlace;
        int textSize;
        Color ink;
        bool raisesDataGot;
        bool stepArrows;  // arrows beside the strip move it by one day
        Point leftArrow, rightArrow;
    };

    void setData(const std::vector<Ref<CommonItem>>& packs, const std::vector<ContinuousLoginInfo>& days);
    /// For the tutorial; empty before the first days.
    Ref<Button> firstItemBtn() const;

protected:
    ContinuePrizePanelBase(Look&&) = delete;
    explicit ContinuePrizePanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CONTINUE_PRIZE, false), look_(look) {}

private:
    void initPanel() final;
    void stepDays(int by);
    void fillRow(ContinuePrizeDayRow& row, int index);

    const Look& look_;
    std::vector<Ref<CommonItem>> packs_;
    std::vector<ContinuousLoginInfo> days_;
    Ref<RowList<ContinuePrizeDayRow>> rows_;
};

class ContinuePrizePanel final : public ContinuePrizePanelBase {
public:
    static inline Weak<ContinuePrizePanel> ins;
    ContinuePrizePanel();
};

class WebContinuePrizePanel final : public ContinuePrizePanelBase {
public:
    static inline Weak<WebContinuePrizePanel> ins;
    WebContinuePrizePanel();
};
