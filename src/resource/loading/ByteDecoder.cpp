/*
 * Sends the jobs of all batches through one queue to the picture decoder. The answers carry no job
 * id, so each one is matched to the oldest job, and every decode must have exactly one entry in
 * the queue.
 */
#include "resource/loading/ByteDecoder.h"

#include <deque>

#include "platform/display/PictureDecoder.h"
#include "shell/LogManager.h"

/// Keeps each batch until its pictures are answered, in the order in which they were handed in.
class ByteDecoderManager final : public Object {
public:
    void handIn(Ref<ByteDecoder> link, const std::string& id, std::optional<ByteArray> source) {
        // Behind other jobs, one without bytes is queued with empty data instead, so that it fails
        // in its turn.
        if (!source && jobs_.empty()) return link->finish(id, nullptr);
        jobs_.push_back({id, source.has_value(), std::move(link)});
        std::vector<u8> bytes;
        if (source) bytes.assign(source->bytes().begin(), source->bytes().end());
        PictureDecoder::decode(std::move(bytes), {this, &ByteDecoderManager::finishOldest});
    }

private:
    struct Job {
        std::string id;
        bool hadBytes;
        Ref<ByteDecoder> link;
    };

    void finishOldest(Image* picture) {
        // Taken out before the report, because the batch's `complete` may hand in new jobs.
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (job.hadBytes && !picture) logDebug("ioError in ByteDecoderManager::", job.id, "Not a picture");
        job.link->finish(job.id, picture);
    }

    std::deque<Job> jobs_;
};

void ByteDecoder::add(std::optional<ByteArray> bytes, const std::string& jobId) {
    if (unfinished_++ == 0) list.clear();
    singleton<ByteDecoderManager>()->handIn(this, jobId, std::move(bytes));
}

void ByteDecoder::finish(const std::string& jobId, Image* picture) {
    list[jobId] = picture;
    if (--unfinished_ > 0) return;
    id = jobId;
    content = picture;
    complete(*this);
}
