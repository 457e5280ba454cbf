#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ByteArray.h"
#include "platform/Callback.h"

/// A batch of downloads. All batches share three downloaders and one queue. Dropping a batch takes its waiting jobs
/// out of the queue; one that has started runs out into the disk cache, and nothing is called back.
class MassLoader final : public Object {
public:
    /// Hands in a job at once.
    void add(const std::string& path, const std::string& jobId);

    /// By job id; absent for a job that failed.
    std::map<std::string, std::optional<ByteArray>> list;
    // Of the job that finished last.
    std::string id, url;
    const std::optional<ByteArray>& content() const { return list.at(id); }

    /// Called when no job of the batch is left.
    Callback<void(const MassLoader&)> complete;

private:
    friend class MassLoaderManager;
    void finish(const std::string& path, const std::string& jobId, std::optional<ByteArray> bytes);

    int unfinished_ = 0;
};
