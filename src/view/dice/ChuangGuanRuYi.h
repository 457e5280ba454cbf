#pragma once

#include <array>

#include "view/common/frame/BasePanel.h"
#include "view/dice/IChuangGuanRuYi.h"

class Button;

/// The phone's lucky die: the player picks the face that the next throw shows.
class ChuangGuanRuYi final : public BasePanel, public IChuangGuanRuYi {
public:
    static constexpr int faces = 6;
    static constexpr int noFace = -1;

    ChuangGuanRuYi() : BasePanel(PanelType::PANEL_CHUANG_GUAN_RU_YI, false) {}

    /// The kind of lucky die that OK throws.
    int ruYiType = 0;
    /// Set by the board that opens it, which throws the kind for the chosen face and waits for the result.
    Callback<void(int kind, int face)> thrown;
    void setData(int kind, Callback<void(int kind, int face)> throws) override {
        ruYiType = kind;
        thrown = std::move(throws);
    }
    int selected() const { return selected_; }
    Button* face(int number) const { return faces_.at(std::size_t(number - 1)); }
    Ref<Button> ok, cancel;

private:
    void initPanel() override;
    void pick(Button* face);
    void confirm();
    void dismiss();
    void clearChoice();

    std::array<Ref<Button>, faces> faces_;
    int selected_ = 0;
};
