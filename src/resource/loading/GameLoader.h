#pragma once

#include "resource/loading/ByteDecoder.h"

class MassLoader;

/// Downloads and decodes one picture. Once dropped it makes no call: a download that waits for its turn is never made,
/// one that has started runs out.
class GameLoader final : public Object {
public:
    GameLoader();

    void add(const std::string& path, const std::string& id);

    /// The batch's `content` is empty when the bytes were no picture.
    Callback<void(const ByteDecoder&)> complete;
    /// The download failed.
    Callback<void(const std::string& id)> onFailed;

private:
    void downloaded(const MassLoader& batch);

    const Ref<MassLoader> download_;
    const Ref<ByteDecoder> decoder_ = make<ByteDecoder>();
};
