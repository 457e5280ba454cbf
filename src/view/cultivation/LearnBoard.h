#pragma once

#include "components/RadioItemGroup.h"
#include "net/message/s2c/TrainingGCMessage.h"
#include "platform/display/Sprite.h"
#include "view/cultivation/zones/LearnCDItem.h"

class LearningItemBase;
class LearningZoneBase;
class PreLearnZoneBase;
class TextField;
class ViewScrollHolder;
struct SecretaryData;

/// What the training screens of both trees hold: the slot counter, the pages of secretaries, and the zone of the one
/// who is chosen. It follows the server's data and keeps the countdowns.
class LearnBoard : public Sprite {
public:
    /// Asks for the panel data behind the busy mask.
    static void requestData();

    void setData(const gc::GC_SHOW_TRAINING_PANEL& data);
    /// Drops the cells and their pages; the next data makes them anew.
    void clear();

    struct Look {
        const char *ground, *buttonSkin;
        Rect caption, counter;  // both written as a plain field is
        Point buyButton;
        Rect list;  // one page with its dots
        Point firstCell;
        double cellPitch;
        Rect zone;
    };

protected:
    explicit LearnBoard(const Look& look);
    void build() override;

    virtual bool isShown() const = 0;
    virtual Ref<LearningItemBase> makeCell(int position) = 0;
    /// These two add the zone in its place.
    virtual Ref<LearningZoneBase> addLearningZone() = 0;
    virtual Ref<PreLearnZoneBase> addPreLearnZone() = 0;
    virtual void zoneShown(bool inTraining) = 0;
    virtual void modesArrived(int /*count*/) {}
    virtual void dataShown() {}

    void showZone(const SecretaryData& secretary);
    int durationCount() const { return int(data_.durations.size()); }

private:
    Ref<TrainingSecretaryInfoData> trainingOf(Long id) const;
    void fillList();
    void layOutPages();
    /// Made as it comes near.
    Ref<Node> makePage(int page);
    void hideZones();
    void showTimeLeft();
    void showModes(const gc::GC_SHOW_TRAINING_MODE_DIALOG& offer);
    void showLevelState(int state);
    void onRunOut();

    Look look_;
    gc::GC_SHOW_TRAINING_PANEL data_;
    std::optional<Long> shownId_;
    Ref<TextField> counter_;
    Ref<ViewScrollHolder> pager_;
    std::vector<Ref<LearningItemBase>> cells_;
    RadioItemGroup group_;
    Ref<LearningZoneBase> learningZone_;
    Ref<PreLearnZoneBase> preLearnZone_;
    Ref<LearnCDItem> countdown_;
};
