#pragma once

struct SecretaryData;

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
