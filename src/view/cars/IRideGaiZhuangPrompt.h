#pragma once

namespace gc {
struct GC_CAR_MODIFY_ONEKEY_PANAL;
}  // namespace gc

/// `PANEL_RIDE_GAI_ZHUANG_TURE`
class IRideGaiZhuangPrompt {
public:
    virtual ~IRideGaiZhuangPrompt() = default;
    /// Takes the limits: the diamonds held now and the server's maximum.
    virtual void setData(const gc::GC_CAR_MODIFY_ONEKEY_PANAL& terms) = 0;
};
