#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/IModel.h"
#include "net/message/data/EscortData.h"
#include "platform/Held.h"
#include "platform/Signal.h"

namespace gc {
struct GC_ESCORT_SCENE_INFO;
struct GC_SHOW_ESCORT_DIALOG;
}  // namespace gc

/// The escort convoys.
class HuHangModelLocator final : public Model<HuHangModelLocator> {
public:
    struct Counters {
        int canAttackCount = 0, canEscortCount = 0, canHelpCount = 0;  // intercepts, convoys and assists left
        int escortRemainTime = 0;  // milliseconds left of the player's own convoy; none runs at 0 or less
    };
    struct SceneInfo : Counters {
        Long selfId;
    };
    struct PanelInfo : Counters {
        int currentMessengerId = 0, refreshCost = 0;  // the kind drawn, 1 to 5, and the price of a redraw
        std::string invitedFriendName;                // empty when nobody is invited
        int remainTime = 0;                           // milliseconds left of the invitation
        int invitedSucc = 0;                          // not 0 once it is accepted
    };

    /// Also replaces `feijiArr`.
    void setHuhangInfo(const gc::GC_ESCORT_SCENE_INFO& scene);
    const std::optional<SceneInfo>& huhangInfo() const { return scene_; }
    /// Also replaces `jixingArr`, `friendArr` and `zhaoMsgArr`.
    void setHuhangPanelInfo(const gc::GC_SHOW_ESCORT_DIALOG& dialog);
    const std::optional<PanelInfo>& huhangPanelInfo() const { return panel_; }

    /// The satellite bonus over the lane, as the server last told of it.
    struct Navigate {
        std::string unlockerName;
        int remainTime = 0;       // milliseconds, when it was told
        int reputationRate = 0;   // per cent
        std::int64_t toldAt = 0;  // by the clock
        /// Milliseconds left now.
        int left(std::int64_t now) const { return int(std::max<std::int64_t>(0, remainTime - (now - toldAt))); }
    };
    void setNavigate(Navigate navigate);
    const std::optional<Navigate>& navigate() const { return navigate_; }
    void setEncourageRate(int rate) {
        encourageRate = rate;
        encourageChanged.emit();
    }

    Signal<> sceneChanged;      // after `setHuhangInfo`
    Signal<> encourageChanged;  // after `setEncourageRate`
    Signal<> navigateChanged;   // after `setNavigate`

    std::vector<Held<EscortorBaseInfoData>> feijiArr;  // the convoys on the track
    std::vector<EscortMessengerInfoData> jixingArr;    // the kinds on offer
    std::vector<EscortFriendInfoData> friendArr;
    std::vector<EscortCallInfoData> zhaoMsgArr;  // the kinds that can be called directly
    int encourageRate = 0;                       // per cent of HP and attack
    bool hasNavigate = false;                    // the HUD's escort button shows its effect

    /// The player's speed-up of their own convoy: it plays on the face, then has played until the next way into the
    /// lane, which drops it, or the answer to the face's own request after the slide would bring the lane up again.
    enum class SpeedUp { None, Playing, Played };
    void chooseSpeedUp(SpeedUp state) { speedUp_ = state; }
    /// Since the last way in.
    bool isInSpeed() const { return speedUp_ != SpeedUp::None; }
    bool speedUpPlays() const { return speedUp_ == SpeedUp::Playing; }

    /// The convoys as the lane draws them, and what the lane keeps here as the player's speed-up plays and ends. The
    /// escort defines them beside its lane (`view/escort/HuHangConvoys.h`, `view/escort/HuHangChoices.h`).
    class Convoys;
    class Choices;

private:
    SpeedUp speedUp_ = SpeedUp::None;
    std::optional<SceneInfo> scene_;
    std::optional<PanelInfo> panel_;
    std::optional<Navigate> navigate_;
};
