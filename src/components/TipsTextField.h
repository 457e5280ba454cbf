#pragma once

#include "shell/touch/TouchContracts.h"
#include "utils/TextUtils.h"

/// A label that shows a tooltip when it is pressed.
class TipsTextField : public TextField, public ITips {
public:
    /// The id of a fixed tip (`TipsType`), or 0.
    explicit TipsTextField(int tipsId = 0) : tipsId_(tipsId) {}

    /// Despite its name it sets a text, which is shown in place of the fixed tip unless it is empty.
    void getJiNengTipsContent(std::string text) { tipText_ = std::move(text); }
    int tipsWidth = 0;  // for that text; 0 fits it

    void showTips(Event& event) override;

private:
    int tipsId_;
    std::string tipText_;
};

namespace TextUtils {

/// As `createTextField`, but it always takes touches.
Ref<TipsTextField> createTipsTextField(int tipsId, std::string_view text, const Label& label = {});

}  // namespace TextUtils
