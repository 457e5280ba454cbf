#pragma once

#include "net/message/data/SecretaryData.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/SecretaryScreens.h"

class CheckBox;
class DropDownMenu;
class ExamCard;

/// Enters a secretary for her exam, with another as her assistant. It stays open until the battle replaces it.
class ExamPanelBase : public BasePanel, public ISecretaryScreen {
public:
    struct Look {
        const char *ground, *box, *headFrame, *buttonSkin;
        Rect inset, examineeBox, assistantBox;
        double chooserY, headY, nameY;  // within a box
        Size head;
        double orderY, buttonY;
        int labelSize, nameSize;
    };

    void setData(const SecretaryData& secretary) override;

protected:
    void didClose() override;
    ExamPanelBase();
    void layOut(const Look& look);
    /// Over the middle of the assistant's box; to be called once the chooser has its skin.
    void centerChooser(const Look& look);

    Ref<DropDownMenu> chooser_;

private:
    void chooseAssistant(int row);
    void setExamineeAhead(bool ahead);
    void sit();

    std::optional<Long> examineeId_;
    Long assistantId_;                                  // zero for none
    std::vector<Ref<const SecretaryData>> candidates_;  // by the chooser's rows
    Ref<ExamCard> examinee_, assistant_;
    Ref<CheckBox> ahead_, back_;
};

class SecretaryKaoZhengPanel final : public ExamPanelBase {
    void initPanel() override;
};

class WebSecretaryKaoZhengPanel final : public ExamPanelBase {
    void initPanel() override;
};
