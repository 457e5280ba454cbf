#pragma once

#include <cstddef>
#include <iterator>

#include "model/HuHangModelLocator.h"
#include "platform/Ref.h"

/// The convoys as the escort's lane draws them: each plane counts its convoy's time left down on the record until the
/// server's next scene.
class HuHangModelLocator::Convoys {
public:
    /// Empty past the end of `feijiArr`.
    Ref<EscortorBaseInfoData> convoy(int index) {
        auto& convoys = instance()->feijiArr;
        return index >= 0 && index < std::ssize(convoys) ? Ref<EscortorBaseInfoData>(convoys[std::size_t(index)])
                                                         : nullptr;
    }

private:
    friend class HuHangFaceBase;
    Convoys() = default;
};
