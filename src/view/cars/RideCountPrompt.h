#pragma once

#include "platform/text/TextFormat.h"
#include "view/common/prompts/PromptPanel.h"

class InputText;
class TextField;

/// A prompt that asks for a count of a car's trainings or conversions: a field of digits that is held to its limits
/// at every change, over a line or two of words.
class RideCountPrompt : public PromptPanel {
public:
    struct Look {
        const char* fieldSkin;
        Size field;        // the typed box
        double skinWidth;  // the skin is stretched to it; 0 keeps its own
        int textSize;
        Align align;
        int maxChars;
        bool focus;  // the phone types at once
        double fieldY, captionY, costY;
    };

    /// The count that the field holds.
    int count() const;
    InputText* field() const { return field_; }

protected:
    RideCountPrompt(PanelType type, Look&&) = delete;
    RideCountPrompt(PanelType type, const Look& look) : PromptPanel(type), look_(look) {}
    /// Places the field over its skin, centred on `centre` of the window. Answers the skin's width.
    double addField(double centre);
    void setCount(int count);
    /// What a typed number becomes.
    virtual int limit(int typed) const = 0;

    const Look& look_;
    Ref<InputText> field_;

private:
    void normalise();
};
