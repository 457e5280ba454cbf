#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/ByteArray.h"
#include "platform/Timer.h"
#include "platform/display/Image.h"

class ResourceRequest;

/// Loads a list of resources one at a time. It works only while something holds it.
class MiniQueueLoader final : public Object {
public:
    struct Item {
        std::string id;             // the caller's name for it
        std::string url;            // a resource path
        bool requireBytes = false;  // else it is decoded as a picture
        std::string info;           // a caption
    };
    /// One of the two, as the item asked.
    struct Content {
        ByteArray bytes;
        Ref<Image> picture;
    };
    struct Progress {
        int total = 0, taken = 0;  // items; the one in flight counts as taken
        s64 bytesTotal = 0, bytesLoaded = 0;
    };
    struct Listeners {
        Callback<void(const Item&, const Content&)> onItemComplete;
        Callback<> onAllComplete;
        Callback<void(const Progress&, const Item&)> onProgress;
        /// The queue goes on after a failure, which without this callback is logged.
        Callback<void(const Item&, const std::string& reason)> onItemFailed;
    };

    MiniQueueLoader();

    /// Replaces the running queue, whose items get no further call. A callback may do this too.
    void startQueue(std::vector<Item> items, Listeners listeners);

private:
    void takeNext();
    void reportProgress(s64 loaded, s64 total);
    void received(const ByteArray& bytes);
    void failed(const std::string& reason);
    /// Reports the item in flight, and goes on whatever the report does.
    void finish(const std::function<void(const Item&)>& report);

    std::deque<Item> waiting_;
    Item current_;
    Ref<ResourceRequest> request_;  // set while an item is in flight
    Listeners listeners_;
    int total_ = 0;
    int queues_ = 0;  // started so far, which tells a decoded picture whether its queue still runs
    bool allComplete_ = false;
    Timer pace_;  // not used where its delay is 0
};
