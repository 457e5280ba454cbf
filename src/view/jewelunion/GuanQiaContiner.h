#pragma once

#include <optional>
#include <vector>

#include "net/message/data/JewelAllianceData.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"

class GameImage;

/// The stage bar of the jewel alliance: an icon a stage, whose tip tells where the player stands or what must be
/// passed first. A passed stage's icon leads to the gem exchange.
class GuanQiaContiner final : public Sprite {
public:
    struct Look {
        const char* frame;  // behind the icons; none draws nothing
        Size frameSize;
        Point first, step;  // of icon 0, and from one icon to the next
        double iconSize;
        int tipWidth;
        int most;  // icons that the bar has room for
    };

    /// One stage's icon.
    class GuanQiaItem final : public Sprite, public ITips, public IComponentTouch {
    public:
        explicit GuanQiaItem(double size) : size_(size) {}
        void setData(const JewelryAllanceCrossingInfoData& stage, int tipWidth);
        /// The player stands on this floor number of the stage.
        void setCurrentFloor(int floor);
        const std::string& tip() const { return tip_; }
        bool passed() const { return passed_; }

        void showTips(Event& event) override;
        void touchOnItem(Event&) override {}
        void touchOutItem(Event&) override {}
        void tapItem(Event&) override;

    private:
        void build() override;

        double size_;
        Ref<GameImage> icon_;
        std::string name_, tip_;
        bool passed_ = false;
        int tipWidth_ = 0;
    };

    GuanQiaContiner(Look&&) = delete;
    explicit GuanQiaContiner(const Look& look) : look_(look) {}

    void setData(const std::vector<JewelryAllanceCrossingInfoData>& stages);
    /// Gives the current stage, the last that the player stands on, this floor number.
    void setCurrentFloor(int floor);
    /// Null beyond the icons shown.
    GuanQiaItem* item(int index) const { return icons_->row(index); }
    int shown() const { return icons_->count(); }

private:
    void build() override;
    void fillIcon(GuanQiaItem& icon, int index);

    const Look& look_;
    Ref<RowList<GuanQiaItem>> icons_;
    std::vector<JewelryAllanceCrossingInfoData> stages_;
    int current_ = -1;
    std::optional<int> floor_;  // of the current stage, once it is told
};
