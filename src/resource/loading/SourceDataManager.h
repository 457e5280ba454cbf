#pragma once

#include <optional>
#include <string>

#include "platform/Ref.h"
#include "platform/io/Files.h"

/// Where a local copy of a resource lies.
struct SourceLocation {
    const Folder* folder = nullptr;
    std::string path;
};

/// Knows the local copies of resources, by the key that `ResourceRequest::keyOf` makes of a path.
class ISourceData : public Object {
public:
    virtual void saveCacheSource(const std::string& key, const ByteArray& bytes) = 0;
    /// Absent when the resource has to be downloaded.
    virtual std::optional<SourceLocation> getFinalCacheUrl(const std::string& key) = 0;
};

namespace SourceDataManager {

using Kind = Ref<ISourceData> (*)();

/// Chooses the source that the first `getInstance` makes. Without a choice it is an `IOSSourceData`.
void setInstance(Kind kind);
ISourceData* getInstance();

}  // namespace SourceDataManager
