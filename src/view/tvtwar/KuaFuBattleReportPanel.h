#pragma once

#include <vector>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class Button;
class GameImage;
class HeldRowPager;
class TextField;

/// A match of the team's reports: its name, the opponent, the outcome with the points, and its replay. On the phone a
/// swipe that starts on it, on its button and its name too, turns the page.
class KuaFuBattleReportItem final : public Sprite, public IComponentTouch {
public:
    static constexpr int WIN = 1, LOSE = 2, LUNKONG = 3;

    void setBattleReportData(const KuaFuReport& report);

    Ref<TextField> line, result;
    Ref<Button> replay;

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override;

private:
    void build() override;

    KuaFuReport mData;
    Ref<GameImage> badge_;
};

/// The team's matches, paged on the client, with the way back to the own team and the world that the team joined.
class KuaFuBattleReportPanel final : public Sprite {
public:
    /// The rows of a page.
    static int itemMax();

    void setReportData(const KuaFuReportList& list);

    Ref<RowList<KuaFuBattleReportItem>> rows;
    Ref<HeldRowPager> pager;
    Ref<TextField> world;
    Ref<Button> myTeam;

private:
    void build() override;

    std::vector<KuaFuReport> reports_;
};
