#pragma once

struct SecretaryData;
namespace gc {
struct GC_SEE_OTHER_CERTIFICATE;
}

/// A screen about one secretary: `FACE_SECRETARY_INFO`, the cultivation screens (`FACE_SECRETARY_TRAIN`,
/// `PANEL_SECRETARY_TRAIN`), the exam (`PANEL_SECRETARY_KAOZHEGN`), and the hire and fire prompts. Those that show
/// equipment follow the bag model by themselves.
class ISecretaryScreen {
public:
    virtual ~ISecretaryScreen() = default;
    virtual void setData(const SecretaryData& secretary) = 0;
    /// A face lets go of its background pictures.
    virtual void disposeBg() {}
};

/// `PANEL_FRIEND_CHECK`
class IVisitedSecretaries {
public:
    virtual ~IVisitedSecretaries() = default;
    virtual void setSecKaoZhengInfo(const gc::GC_SEE_OTHER_CERTIFICATE& certificate) = 0;
};
