#pragma once

struct RankingPage;

/// `PANEL_RANK`
class IRankMain {
public:
    virtual ~IRankMain() = default;
    /// One page of the current ranking.
    virtual void showHonerList(const RankingPage& page) = 0;
    /// Chooses an entry without asking for it; the entry shown already keeps its page.
    virtual void setTabbarIndex(int entry) = 0;
};
