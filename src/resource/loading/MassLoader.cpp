#include "resource/loading/MassLoader.h"

#include <deque>

#include "platform/Loop.h"
#include "platform/Timer.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/LogManager.h"

struct MassLoaderInfo {
    std::string url, id;
    // A batch that its owner has dropped leaves the queue: a picture replaced before its turn is never asked for.
    Weak<MassLoader> link;
};

class MassLoaderManager final : public Object {
public:
    static constexpr std::size_t max = 3;

    MassLoaderManager() { pace_.ticked.connect(this, &MassLoaderManager::startOldest); }

    void handIn(MassLoaderInfo job) {
        waiting_.push_back(std::move(job));
        pace_.delay() > 0 ? pace_.start() : startOldest();
    }

private:
    void startOldest() {
        // The jobs of dropped batches go at once, without taking a tick of the pace.
        while (!waiting_.empty() && !waiting_.front().link) waiting_.pop_front();
        // Nothing is left to pace until the next job.
        if (waiting_.empty()) pace_.stop();
        if (waiting_.empty() || running_.size() >= max) return;
        const MassLoaderInfo job = std::move(waiting_.front());
        waiting_.pop_front();
        ResourceRequest* request =
            running_.emplace_back(make<ResourceRequest>(job.url, ResourceRequest::Keep::InDiskCache));
        logDebug("mass loading resource:" + request->location());
        request->completed.connect(this, [=, this](const ByteArray& bytes) { finish(request, job, bytes); });
        request->failed.connect(this, [=, this] { finish(request, job, std::nullopt); });
    }

    void finish(ResourceRequest* request, const MassLoaderInfo& job, std::optional<ByteArray> bytes) {
        std::erase(running_, request);
        // A download that had started when its batch was dropped runs out, and only fills the disk cache.
        if (const Ref<MassLoader> batch = job.link.lock()) {
            Loop::run([&] { batch->finish(job.url, job.id, std::move(bytes)); });
        }
        if (!pace_.running()) startOldest();
    }

    std::deque<MassLoaderInfo> waiting_;
    std::vector<Ref<ResourceRequest>> running_;
    Timer pace_{double(loadPacing())};  // not used where its delay is 0
};

void MassLoader::add(const std::string& path, const std::string& jobId) {
    if (unfinished_++ == 0) list.clear();
    singleton<MassLoaderManager>()->handIn({path, jobId, this});
}

void MassLoader::finish(const std::string& path, const std::string& jobId, std::optional<ByteArray> bytes) {
    list[jobId] = std::move(bytes);
    if (--unfinished_ > 0) return;
    id = jobId;
    url = path;
    complete(*this);
}
