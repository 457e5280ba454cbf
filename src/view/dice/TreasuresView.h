#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/message/s2c/GoodfortuneGCMessage.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"
#include "view/dice/DiceTable.h"
#include "view/dice/DotResult.h"
#include "view/dice/TalkPop.h"

class Bitmap;
class Button;
class DiceRoll;
class NineSlice;
class PageNav;
class TextField;
class ViewScrollHolder;

/// What the chamber dice show in both trees: the four scores, the roll and its result, the day's ranking in pages of
/// nine and the prizes to claim. Every state comes from the server; the screen plays each roll before its numbers.
class TreasuresView final : public DiceTable {
public:
    static constexpr int onePageNum = 9;
    static constexpr int scores = 4;
    /// Above the prizes that a day has.
    static constexpr int mostPrizes = 10;
    static constexpr Color mine = 0xFFF100;

    /// A line of the ranking: place, name and score, yellow for the player.
    class RankItem final : public Sprite {
    public:
        struct Look {
            double nameX, scoreX, width;  // the width is the pager's too
            int textSize;
        };
        explicit RankItem(const Look& look) : look_(look) {
            setTouchable(false);  // a swipe belongs to the page beneath
        }
        RankItem(Look&&) = delete;
        void setData(const RankInfoData& line, bool own);
        bool marked() const { return marked_; }
        Ref<TextField> place, name, score;

    private:
        void build() override;
        const Look& look_;
        bool marked_ = false;
    };

    /// A prize to claim: its box, and its name on a plate. Every tap asks for it.
    class PrizeItem final : public Sprite, public IComponentTouch {
    public:
        struct Look {
            Ref<Bitmap> (*box)();
            const char* plate;
            Rect plateBox;
            int textSize;
        };
        explicit PrizeItem(const Look& look) : look_(look) {}
        PrizeItem(Look&&) = delete;
        void setData(const RewardTypeInfoData& prize);
        int rewardType() const { return rewardType_; }
        Ref<TextField> name;

        void touchOnItem(Event&) override {}
        void touchOutItem(Event&) override {}
        void tapItem(Event& event) override;

    private:
        void build() override;
        const Look& look_;
        int rewardType_ = 0;
    };

    /// The roll's result: its title, dice, points and the day's total.
    class ShakeResult final : public Sprite {
    public:
        struct Look {
            const char* background;
            const char* face;
            const char* unrolled;
            Rect title;
            std::array<Point, DotResult::dice> places;
            Rect points, total;
            int textSize;
            Point pointsRise;  // where the floating points stand, clear of the lines and of the ranking
        };
        explicit ShakeResult(const Look& look) : look_(look) {}
        ShakeResult(Look&&) = delete;
        /// The roll's title, dice, the points it gained and the day's total.
        void setData(const gc::GC_GOOD_FORTUNE_PANNEL& state);
        Bitmap* die(int index) const { return dice_.at(std::size_t(index)); }
        Ref<TextField> title, points, total;

    private:
        void build() override;
        const Look& look_;
        std::array<Ref<Bitmap>, DotResult::dice> dice_;
    };

    struct Look {
        const char *rollSkin, *cup, *strip, *grey, *ruleSkin;
        Rect greyArea;
        std::array<Rect, 2> grounds;  // behind the scores and the ranking; empty for none
        std::array<Rect, scores> captions;
        double valueGap;
        int textSize;
        Point personalRulesAt, chamberRulesAt;
        Point rollAt, trayAt, cupAway, stripAt, bubbleAt, resultAt;
        Rect rankTitle;
        Point rankAt;
        const HeldRowPager::Look* ranking;  // its pages: the phone's looping strip with dots, the tablet's page numbers
        Point prizesAt, prizeStep;
        const DotResult::Look* tray;
        const TalkPop::Look* bubble;
        const ShakeResult::Look* result;
        const RankItem::Look* rank;
        const PrizeItem::Look* prize;
        void (*openRules)(const std::string& rules, const std::string& titleWord);
    };

    explicit TreasuresView(const Look& look) : look_(look) {}
    TreasuresView(Look&&) = delete;

    void showMsgInfo(const gc::GC_GOOD_FORTUNE_PANNEL& state);
    void roll() override;
    void greet() override { bubble_->showMsgInfo(); }
    /// As its screen closes.
    void reset() override;

    int shownPage() const { return ranking_->current(); }
    int pageCount() const;
    ShakeResult* result() const { return result_; }
    DotResult* tray() const { return tray_; }
    TalkPop* bubble() const { return bubble_; }
    DiceRoll* diceRoll() const { return roll_; }
    ViewScrollHolder* pager() const { return pager_; }
    PageNav* nav() const { return nav_; }
    RowList<RankItem>* rows() const { return rows_; }
    RowList<PrizeItem>* prizes() const { return prizes_; }

    Ref<Button> rollButton, personalRules, chamberRules;
    std::array<Ref<TextField>, scores> values;

private:
    void build() override;
    void present();
    void rollStarted();
    void stripPlayed();
    void cupGone();
    void hideResult();
    void refresh();
    void showNumbers();
    int ownRank() const;
    void fillRank(RankItem& item, int index);

    const Look& look_;
    gc::GC_GOOD_FORTUNE_PANNEL state_{
        .todayScore = -1, .weekBestScore = -1, .chamberScore = -1, .throwsLeft = -1, .ownRankIndex = 0};
    std::vector<RewardTypeInfoData> prizesShown_;
    bool playing_ = false;
    std::int64_t lockedUntil_ = 0;
    Ref<NineSlice> grey_;
    Ref<DotResult> tray_;
    Ref<TalkPop> bubble_;
    Ref<DiceRoll> roll_;
    Ref<ShakeResult> result_;
    Ref<ViewScrollHolder> pager_;
    Ref<PageNav> nav_;
    Ref<HeldRowPager> ranking_;
    Ref<RowList<RankItem>> rows_;
    Ref<RowList<PrizeItem>> prizes_;
    Timer hideTimer_{3000, 1};
    bool tapHides_ = false;
};
