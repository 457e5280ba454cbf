#pragma once

#include "resource/loading/SourceDataManager.h"

/// The local source of every device: the package first, then a disk cache with one folder a client version.
class IOSSourceData final : public ISourceData {
public:
    static Ref<ISourceData> create() { return make<IOSSourceData>(); }

    /// Writes only what neither the package nor the cache holds.
    void saveCacheSource(const std::string& key, const ByteArray& bytes) override;
    /// The cached copy alone. One that is found is tested afterwards, and deleted unless it is a picture.
    std::optional<SourceLocation> getFileCacheSource(const std::string& key);
    std::optional<SourceLocation> getFinalCacheUrl(const std::string& key) override;
};
