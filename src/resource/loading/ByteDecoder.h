#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "platform/display/Image.h"

/// A batch of pictures to decode. All batches share one decoder, which decodes them off the main thread, answers them
/// oldest first, and holds a batch until it is finished.
class ByteDecoder final : public Object {
public:
    /// Hands in a job at once. One without bytes fails, inside this call when the decoder is idle.
    void add(std::optional<ByteArray> bytes, const std::string& jobId);

    /// By job id; empty for a job that failed.
    std::map<std::string, Ref<Image>> list;
    // Of the job that finished last.
    std::string id;
    Ref<Image> content;

    /// Called when no job of the batch is left.
    Callback<void(const ByteDecoder&)> complete;

private:
    friend class ByteDecoderManager;
    void finish(const std::string& jobId, Image* picture);

    int unfinished_ = 0;
};
