/*
 * An abstract interface that passes one server message on to its implementer.
 */
#pragma once

namespace gc {
struct GC_ALL_COME_PANNEL;
}  // namespace gc

/// `PANEL_COMMON_ACTIVE`
class ICommonActivePanel {
public:
    virtual ~ICommonActivePanel() = default;
    virtual void showData(const gc::GC_ALL_COME_PANNEL& values) = 0;
};
