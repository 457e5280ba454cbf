#pragma once

#include "platform/display/Sprite.h"
#include "resource/loading/MiniQueueLoader.h"

class ProgressBar;
class TextField;

/// Prepares a group battle on every platform: downloads the sheets and the background that the report held by
/// `WebGroupBattleReportCenter` needs, shows the progress, and then opens the group battle face.
class WebGroupBattleLoadingUI final : public Sprite {
public:
    static WebGroupBattleLoadingUI* getInstance() { return singleton<WebGroupBattleLoadingUI>(); }

    /// Starts loading, in place of a load that is running.
    void afterShow();

    /// The queue of the current report, in loading order.
    std::vector<MiniQueueLoader::Item> queueItems() const;

    Ref<TextField> countText;
    Ref<ProgressBar> progressBar;
    Ref<Sprite> blurLayer;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);
    WebGroupBattleLoadingUI() = default;

    void build() override;
    void itemComplete(const MiniQueueLoader::Item& item, const MiniQueueLoader::Content& content);
    void progress(const MiniQueueLoader::Progress& progress, const MiniQueueLoader::Item& item);
    void itemFailed(const MiniQueueLoader::Item& item, const std::string& reason);
    void allComplete();
    void openFace();

    Ref<MiniQueueLoader> loader_;
};
