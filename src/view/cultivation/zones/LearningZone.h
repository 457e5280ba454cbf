#pragma once

#include <array>

#include "components/DeviceLook.h"
#include "net/message/data/TrainingData.h"
#include "platform/display/Sprite.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"

class Button;
class CDButton;
class DropDownMenu;
class ProgressBar;
struct SecretaryData;

/// For a secretary in learning: her experience, the time left, the mode, Stop and the speed-up. It needs a dark ground.
class LearningZoneBase : public Sprite {
public:
    /// `cost` and `exp` are those of one speed-up. Asks the server for the modes.
    void setData(const SecretaryData& secretary, const TrainingSecretaryInfoData& learning, int cost, int exp);
    void setRunningTime(int milliseconds);
    /// The list applies to the secretary shown, whoever the id names.
    void setModelList(Long id, const std::vector<TrainingModeInfoData>& modes);
    /// Of the speed-up's cool-down.
    void tufeiLeftTime(int milliseconds);

    Ref<CDButton> tufeiBtn;

    struct Look {
        TextStyle::TextSize captionSize, valueSize;  // of the white texts
        const char *colon, *buttonSkin;
        double captionWidth;
        Rect exp, time, mode, price;  // each has its caption to its left
        Point stop, speedUp;
    };

protected:
    explicit LearningZoneBase(Look&&) = delete;
    explicit LearningZoneBase(const Look& look);
    void build() override;
    virtual void showMissingModes(int /*count*/) {}

    Ref<ProgressBar> exp_;
    Ref<DropDownMenu> modes_;
    Ref<Button> stop_;

private:
    void chooseMode(int place);
    void speedUp();

    Long secretaryId_;
    std::string modeName_;
    int modeIndex_ = 0;  // -1 when the list lacks the current mode
    int valueSize_;
    Ref<TextField> timeLeft_, price_;
    const Look& look_;
};

/// 520 x 350.
class LearningZone final : public LearningZoneBase {
public:
    static inline Weak<LearningZone> ins;
    LearningZone();

private:
    void build() override;
    void showMissingModes(int count) override;

    std::array<Ref<TextField>, 2> hints_;
};

/// 320 x 180.
class WebLearningZone final : public LearningZoneBase {
public:
    static inline Weak<WebLearningZone> ins;
    WebLearningZone();

private:
    void build() override;
};
