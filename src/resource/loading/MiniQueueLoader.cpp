/*
 * Works through a list of items with one request in flight. `takeNext` starts an item, its request
 * or the decoder answers, and `finish` reports it and moves on. With a pace the timer calls
 * `takeNext`, without one `finish` does. Callbacks may start a new queue at any point, so state is
 * brought up to date before each of them runs.
 */
#include "resource/loading/MiniQueueLoader.h"

#include "platform/Loop.h"
#include "platform/display/PictureDecoder.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/LogManager.h"

namespace {

ResourceRequest::Keep keepingOf(const MiniQueueLoader::Item& item) {
    const bool kept =
        item.requireBytes || item.url.ends_with("jpg") || item.url.ends_with("png") || item.url.ends_with("mp3");
    return kept ? ResourceRequest::Keep::InDiskCache : ResourceRequest::Keep::Nothing;
}

}  // namespace

MiniQueueLoader::MiniQueueLoader() : pace_(loadPacing()) { pace_.ticked.connect(this, &MiniQueueLoader::takeNext); }

void MiniQueueLoader::startQueue(std::vector<Item> items, Listeners listeners) {
    if (const auto cancelled = std::exchange(request_, nullptr)) {
        // It may be in the middle of its own report.
        cancelled->completed.disconnect(this);
        cancelled->failed.disconnect(this);
    }
    // A decode cannot be taken back like a request; its answer is dropped by this number instead.
    ++queues_;
    waiting_.assign(items.begin(), items.end());
    listeners_ = std::move(listeners);
    total_ = int(items.size());
    allComplete_ = false;
    pace_.delay() > 0 ? pace_.start() : takeNext();
}

void MiniQueueLoader::takeNext() {
    // A tick of the pace can come while an item is still in flight.
    if (request_) return;
    if (waiting_.empty()) {
        // Nothing is left to pace until the next queue.
        pace_.stop();
        // The flag is set before the call, so that the end is reported once, and a queue started
        // inside the callback keeps its own fresh flag.
        if (!std::exchange(allComplete_, true)) listeners_.onAllComplete();
        return;
    }
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    request_ = make<ResourceRequest>(current_.url, keepingOf(current_));
    request_->progressed.connect(this, &MiniQueueLoader::reportProgress);
    request_->completed.connect(this, &MiniQueueLoader::received);
    request_->failed.connect(this, &MiniQueueLoader::failed);
}

void MiniQueueLoader::reportProgress(s64 loaded, s64 total) {
    // With 5 items and 3 still waiting, 2 count as taken. The item is copied because the callback
    // may start a queue that overwrites `current_`.
    listeners_.onProgress({total_, total_ - int(waiting_.size()), total, loaded}, Item(current_));
}

void MiniQueueLoader::received(const ByteArray& bytes) {
    if (current_.requireBytes) {
        return finish([&](const Item& item) { listeners_.onItemComplete(item, {.bytes = bytes}); });
    }
    // The item stays in flight until its picture is decoded; a new queue cuts the answer off.
    PictureDecoder::decode(
        {bytes.bytes().begin(), bytes.bytes().end()},
        {this, [this, queue = queues_](Image* picture) {
             // If queue 2 starts while a picture of queue 1 is being decoded, 1 is not 2 and the
             // picture is ignored.
             if (queue != queues_) return;
             if (!picture) return failed("Not a picture");
             finish([&](const Item& item) { listeners_.onItemComplete(item, {.picture = picture}); });
         }});
}

void MiniQueueLoader::failed(const std::string& reason) {
    finish([&](const Item& item) {
        listeners_.onItemFailed ? listeners_.onItemFailed(item, reason) : logDebug(reason, item.url);
    });
}

void MiniQueueLoader::finish(const std::function<void(const Item&)>& report) {
    request_ = nullptr;
    Loop::run([&, item = std::move(current_)] { report(item); });
    // If the report has started a new queue, its first item is already in flight and `takeNext`
    // returns at once.
    if (!pace_.running()) takeNext();
}
