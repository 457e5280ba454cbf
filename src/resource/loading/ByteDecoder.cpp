#include "resource/loading/ByteDecoder.h"

#include <deque>

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "shell/LogManager.h"

struct ByteDecoderInfo {
    std::string id;
    std::optional<ByteArray> source;
    Ref<ByteDecoder> link;
};

class ByteDecoderManager final : public Object {
public:
    void handIn(ByteDecoderInfo job) {
        jobs_.push_back(std::move(job));
        if (jobs_.size() == 1) startOldest();
    }

private:
    void startOldest() {
        if (!jobs_.front().source) return finishOldest();
        Clock::post({this, &ByteDecoderManager::finishOldest});
    }

    void finishOldest() {
        Loop::run([&job = jobs_.front()] {
            const Ref<Image> picture = job.source ? Image::decode(job.source->bytes()) : nullptr;
            if (job.source && !picture) logDebug("ioError in ByteDecoderManager::", job.id, "Not a picture");
            job.link->finish(job.id, picture);
        });
        jobs_.pop_front();
        if (!jobs_.empty()) startOldest();
    }

    std::deque<ByteDecoderInfo> jobs_;  // the first is the one being decoded
};

void ByteDecoder::add(std::optional<ByteArray> bytes, const std::string& jobId) {
    if (unfinished_++ == 0) list.clear();
    singleton<ByteDecoderManager>()->handIn({jobId, std::move(bytes), this});
}

void ByteDecoder::finish(const std::string& jobId, Image* picture) {
    list[jobId] = picture;
    if (--unfinished_ > 0) return;
    id = jobId;
    content = picture;
    complete(*this);
}
