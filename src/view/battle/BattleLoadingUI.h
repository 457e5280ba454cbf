#pragma once

#include "platform/display/Sprite.h"
#include "resource/loading/MiniQueueLoader.h"

class Bitmap;
class ProgressBar;
class TextField;

/// Between a single battle's report and its replay: it loads the sheets, car pictures and background that the replay
/// needs and that are not in their stores yet, with a count and a bar, and then opens the battle face.
class BattleLoadingUI final : public Sprite {
public:
    static BattleLoadingUI* getInstance() { return singleton<BattleLoadingUI>(); }

    /// Loads what the report that has just been parsed needs. The caller has put the overlay on the prompt layer.
    void afterShow();

    /// The queue's items, for the report that the centre holds; what the stores have is left out.
    static std::vector<MiniQueueLoader::Item> itemsToLoad();

private:
    void build() override;
    void buildVsFrames();
    void itemLoaded(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content);
    void progress(const MiniQueueLoader::Progress& progress, const MiniQueueLoader::Item& item);
    void itemFailed(const MiniQueueLoader::Item& item, const std::string& reason);
    void allLoaded();
    /// Waits for a face slide to end, which would drop the battle face.
    void handOver();

    Ref<Sprite> dim_, blur_;
    Ref<Bitmap> dialog_;
    Ref<TextField> title_, count_;
    Ref<ProgressBar> bar_;
    Ref<MiniQueueLoader> queue_;
    bool waitingForSlide_ = false;
};
