#pragma once

#include "net/message/data/CommonItem.h"
#include "net/message/data/PrizeData.h"
#include "view/mall/ContinuePrizeDayRow.h"
#include "view/mall/DayStripPanel.h"
#include "view/mall/IContinuePrizePanel.h"

/// The login packs: one a day of the first days after the first login, each picked once.
class ContinuePrizePanelBase : public DayStripPanel<ContinuePrizeDayRow>, public IContinuePrizePanel {
public:
    struct Look {
        DayStripPanel::Look strip;
        Rect duration, details, caption;  // the caption is the tablet's
        int detailsId;
    };

    void setData(const std::vector<Ref<CommonItem>>& packs, const std::vector<ContinuousLoginInfo>& days) override;
    /// For the tutorial; empty before the first days.
    Ref<Button> firstItemBtn() const { return firstDayButton(); }

protected:
    ContinuePrizePanelBase(Look&&) = delete;
    explicit ContinuePrizePanelBase(const Look& look);

private:
    void addHead() override;
    Ref<ContinuePrizeDayRow> makeDay() override;
    void fillDay(ContinuePrizeDayRow& day, int index) override;

    const Look& look_;
    std::vector<Ref<CommonItem>> packs_;
    std::vector<ContinuousLoginInfo> days_;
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
