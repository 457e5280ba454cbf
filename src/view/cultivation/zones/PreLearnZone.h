#pragma once

#include "components/RadioItemGroup.h"
#include "net/message/data/TrainingData.h"
#include "platform/display/Sprite.h"

class Button;
class CheckBox;
class LearnItem;
struct SecretaryData;

/// For a secretary who is not in learning: the durations on offer, and Train. It needs a dark ground.
class PreLearnZoneBase : public Sprite {
public:
    /// The chosen row stays.
    void setData(const SecretaryData& secretary, const std::vector<TrainingTimeInfoData>& durations);

    Ref<Button> learnBtn;

protected:
    static constexpr int rowCount = 3;

    /// Groups the rows' boxes and chooses the first.
    void setBoxes(const std::vector<Ref<CheckBox>>& boxes);
    void train();
    virtual void showDuration(int row, const TrainingTimeInfoData& duration) = 0;
    /// `missing` counts the rows without a duration, from 0.
    virtual void showMissing(int row, int missing) = 0;

private:
    RadioItemGroup group_;
    Long secretaryId_;
    std::vector<TrainingTimeInfoData> durations_;
};

/// 520 x 300.
class PreLearnZone final : public PreLearnZoneBase {
public:
    static inline Weak<PreLearnZone> ins;
    PreLearnZone();

private:
    void build() override;
    void showDuration(int row, const TrainingTimeInfoData& duration) override;
    void showMissing(int row, int missing) override;

    std::vector<Ref<LearnItem>> rows_;
};

/// 300 x 170.
class WebPreLearnZone final : public PreLearnZoneBase {
public:
    static inline Weak<WebPreLearnZone> ins;
    WebPreLearnZone();

private:
    void build() override;
    void showDuration(int row, const TrainingTimeInfoData& duration) override;
    void showMissing(int row, int missing) override;

    std::vector<Ref<CheckBox>> boxes_;
};
