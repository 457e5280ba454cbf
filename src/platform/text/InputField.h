#pragma once

#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

/// A text field that the player can type in while it has the focus.
class InputField : public TextField, public TextInputClient {
public:
    InputField();

    // These limit typing and pasting only; the program may set any text.
    int maxChars = 0;  // 0 is unlimited
    /// The characters allowed, such as "0-9a-z"; after "^" those refused; a backslash quotes. Empty allows all.
    std::string allowed;
    bool multiline = false;
    bool editable = true;

    void setPassword(bool password);
    int caret() const { return caret_; }
    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    void setSelection(int anchor, int caret);
    void takeFocus() { Stage::instance()->setFocus(this); }

    /// The player has changed the text.
    Signal<> edited;

    bool acceptsTyping() const override { return editable; }
    bool isSecret() const override { return password_; }
    void inputText(const std::string& committed, const std::string& composing) override;
    Rect caretRect() const override;

protected:
    void build() override;
    void handleEvent(Event& event) override;
    StyledText shownText() const override;
    void paintMarks(QPainter& painter) const override;
    void textReplaced() override;
    bool showsBeyondItsBox() const override { return true; }

private:
    bool focused() const { return Stage::instance()->focus() == this; }
    int positionAt(Point stagePoint) const;
    int neighbour(int direction) const;
    void moveCaret(int position, bool extend) { setSelection(extend ? anchor_ : position, position); }
    void handleKey(const KeyPress& key);
    void handleShortcut(char letter);
    void erase(int direction);
    void type(std::u16string text);
    void focusNext(int direction);
    void showCaret();
    void followCaret();

    bool password_ = false, selecting_ = false, caretLit_ = false;
    int anchor_ = 0, caret_ = 0;
    std::u16string composing_;
    Timer blink_;
};
