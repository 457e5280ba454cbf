/*
 * Keeps a factory and calls it once, at the first `getInstance`; a `setInstance` after that has no
 * effect.
 */
#include "resource/loading/SourceDataManager.h"

#include "resource/loading/IOSSourceData.h"

namespace SourceDataManager {
namespace {

Kind chosen = &IOSSourceData::create;

}  // namespace

void setInstance(Kind kind) { chosen = kind; }

ISourceData* getInstance() {
    static const Ref<ISourceData> instance = chosen();
    return instance;
}

}  // namespace SourceDataManager
