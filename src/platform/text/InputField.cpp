/*
 * Turns pointer, key and input method events into edits of a text field. Typing, pasting and
 * erasing all go through `type`, which applies the limits; caret moves by key or pointer go
 * through `setSelection`. Both then call `showCaret`, which restarts the blinking and scrolls. The
 * selection lies between `anchor_` and `caret_`, which are equal when nothing is selected. Text
 * still being composed waits in `composing_`, outside `content_`, until it is committed.
 */
#include "platform/text/InputField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include "platform/QtStrings.h"
#include "platform/Utf.h"
#include "platform/display/QtGeometry.h"
#include "platform/text/TextLayout.h"

namespace {

constexpr double blinkTime = 500;  // milliseconds
constexpr Color selectionColor = 0x3D8EF0;

// The last entry that matches decides. With `a-z^aeiou`, `e` is first allowed by the range and
// then refused after the `^`. A leading `^` starts from everything allowed, so `^0-9` refuses
// digits alone.
bool isAllowed(char16_t character, std::u16string_view rule) {
    bool allowing = true, allowed = rule.empty() || rule.front() == '^';
    for (std::size_t i = 0; i < rule.size(); ++i) {
        if (rule[i] == '^') {
            allowing = !allowing;
            continue;
        }
        // The quoted character is taken literally, even `^`; a backslash at the very end stands
        // for itself.
        if (rule[i] == '\\' && i + 1 < rule.size()) ++i;
        const char16_t first = rule[i];
        // A range needs a character after the hyphen, so the hyphen in `a-` stands for itself.
        if (i + 2 < rule.size() && rule[i + 1] == '-') i += 2;
        if (character >= first && character <= rule[i]) allowed = allowing;
    }
    return allowed;
}

void collectFields(Node* node, std::vector<InputField*>& fields) {
    // A hidden node takes its whole subtree out of the Tab order.
    if (!node->visible()) return;
    if (auto* field = dynamic_cast<InputField*>(node); field && field->editable) fields.push_back(field);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        for (const auto& child : sprite->children()) collectFields(child, fields);
    }
}

}  // namespace

InputField::InputField() : blink_(blinkTime) {}

void InputField::build() {
    TextField::build();
    blink_.ticked.connect(this, [this] {
        caretLit_ = !caretLit_;
        contentChanged();
    });
}

void InputField::setPassword(bool password) {
    password_ = password;
    layoutChanged();
}

void InputField::setSelection(int anchor, int caret) {
    // Both ends are clamped, so 0 and 999 select all of a shorter text. The anchor may lie after
    // the caret.
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
    showCaret();
}

void InputField::textReplaced() {
    // The old places may lie beyond the end of the new text.
    anchor_ = caret_ = length();
    composing_.clear();
    scrollX_ = 0;
    // A text that a screen puts in while the player types (a cut to the width, a prefix) ends at the caret.
    if (focused()) followCaret();
}

StyledText InputField::shownText() const {
    StyledText shown = content_;
    TextFormat underlined = formatAt(caret_);
    underlined.underline = true;
    shown.replace(caret_, caret_, composing_, underlined);
    // One bullet for each UTF-16 unit keeps places the same as in the plain text. Coming after the
    // insertion above, it hides the composed text as well.
    if (password_) shown.replace(0, shown.length(), std::u16string(std::size_t(shown.length()), u'•'), formatAt(0));
    return shown;
}

// The composed text is shown from `caret_` on, and the caret stands behind it.
Rect InputField::caretRect() const { return layout().caretAt(caret_ + int(composing_.size())).moved(layoutOrigin()); }

/// The field keeps where the player left it when the focus goes, so that what was typed last stays in view.
void InputField::showCaret() {
    // Restarting gives the caret a full lit phase after each move, so it does not vanish while the
    // player types.
    blink_.stop();
    caretLit_ = focused();
    if (focused()) {
        blink_.start();
        followCaret();
    }
    contentChanged();
}

/// Scrolls as little as brings the caret into the box, then on to the start of a character, so that no letter is cut
/// at the left edge; a text that has become short enough to fit scrolls back whole.
void InputField::followCaret() {
    // `x` already has the scroll taken off. If the right limit is 98, a caret at 110 adds 12 to
    // the scroll, and one at 50 adds nothing.
    const double x = caretRect().x, right = contentBounds().width - gutter;
    const auto& line = layout().lines()[std::size_t(layout().lineOf(caret_))];
    // How far the line sticks out of the box; 0 for a line that fits, which forces the scroll back
    // to 0.
    const double overhang = std::max(0.0, line.box.right() - (contentBounds().width - 2 * gutter));
    double scroll = std::clamp(scrollX_ + x - std::clamp(x, gutter, std::max(gutter, right)), 0.0, overhang);
    if (scroll > 0) {
        // Moves on to the next character start: with starts at 0, 7, 14 and 21, a scroll of 12
        // becomes 14. The search stops at the caret.
        int start = layout().positionAt({scroll, line.box.y});
        while (start < caret_ && layout().caretAt(start).x < scroll) start = std::min(caret_, start + 1);
        scroll = std::max(scroll, layout().caretAt(start).x);
    }
    scrollX_ = scroll;
    // `lineOf` counts from 0, `scrollV` from 1.
    const int lineNumber = layout().lineOf(caret_) + 1;
    if (lineNumber < scrollV()) setScrollV(lineNumber);
    // Each step moves the caret's rectangle, so it is asked for anew. The bound ends the loop even
    // when a line is taller than the box.
    while (caretRect().bottom() > contentBounds().height && scrollV() < std::min(lineNumber, maxScrollV()))
        setScrollV(scrollV() + 1);
}

void InputField::paintMarks(QPainter& painter) const {
    if (!focused()) return;
    // The rectangles below include the layout's origin; this takes it off again for the painter.
    const Point back = layoutOrigin() * -1;
    for (const auto& line : layout().lines()) {
        // Cuts the selection to this line: 3 to 12 on a line from 5 to 9 paints 5 to 9, and a line
        // outside it gives `from >= to`.
        const int from = std::max(line.start, selectionStart()),
                  to = std::min(line.start + line.length, selectionEnd());
        if (from < to) painter.fillRect(toQt(rangeBounds(from, to).moved(back)), toQt(selectionColor, 0.45));
    }
    if (caretLit_) painter.fillRect(toQt(caretRect().moved(back).inflated(0.75, 0)), toQt(formatAt(caret_).color, 1));
}

int InputField::positionAt(Point stagePoint) const {
    return layout().positionAt(globalToLocal(stagePoint) - layoutOrigin());
}

void InputField::handleEvent(Event& event) {
    switch (event.type) {
        // Puts anchor and caret on the same place; a drag then moves the caret alone.
        case EventType::PointerDown: selecting_ = true; return moveCaret(positionAt(event.stagePoint), false);
        case EventType::TouchMove:
            if (selecting_) moveCaret(positionAt(event.stagePoint), true);
            return;
        case EventType::PointerUp: selecting_ = false; return;
        case EventType::DoubleClick: return setSelection(0, length());
        case EventType::FocusOut:
            selecting_ = false;
            // A composition that was not committed is dropped when the focus goes.
            composing_.clear();
            layoutChanged();
            [[fallthrough]];
        case EventType::FocusIn: return showCaret();
        case EventType::KeyDown:
            if (editable) handleKey(event.key);
            return;
        default: return;
    }
}

/// The next place for the caret, never between the halves of one character.
int InputField::neighbour(int direction) const {
    const int next = std::clamp(caret_ + direction, 0, length());
    // With a surrogate pair at 3 and 4, a step right from 3 lands on 4 and goes on to 5; a step
    // left from 5 goes on to 3.
    return next > 0 && next < length() && QChar::isLowSurrogate(content_.text()[std::size_t(next)]) ? next + direction
                                                                                                    : next;
}

void InputField::handleKey(const KeyPress& key) {
    // Without Shift, Left and Right first collapse a selection to its edge instead of stepping.
    const bool collapses = anchor_ != caret_ && !key.shift;
    const auto& line = layout().lines()[std::size_t(layout().lineOf(caret_))];
    // Finds the place at the caret's present x on another line. The x is taken afresh each time,
    // so passing through a short line loses the old column.
    const auto onLineAt = [&](double y) { return layout().positionAt({layout().caretAt(caret_).x, y}); };
    switch (key.key) {
        case Key::Left: return moveCaret(collapses ? selectionStart() : neighbour(-1), key.shift);
        case Key::Right: return moveCaret(collapses ? selectionEnd() : neighbour(1), key.shift);
        case Key::Up: return moveCaret(onLineAt(line.box.y - 1), key.shift);
        case Key::Down: return moveCaret(onLineAt(line.box.bottom() + line.box.height / 2), key.shift);
        case Key::Home: return moveCaret(line.start, key.shift);
        case Key::End: return moveCaret(line.start + line.length, key.shift);
        case Key::Backspace: return erase(-1);
        case Key::Delete: return erase(1);
        case Key::Tab: return focusNext(key.shift ? -1 : 1);
        // In a single-line field `type` filters this out and changes nothing.
        case Key::Enter: return type(u"\n");
        case Key::Character:
            return key.control && key.text.size() == 1 ? handleShortcut(key.text[0]) : type(Utf::toUtf16(key.text));
        default: return;
    }
}

void InputField::handleShortcut(char letter) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (letter == 'a') setSelection(0, length());
    if (letter == 'v') type(clipboard->text().remove('\r').toStdU16String());
    // A password never reaches the clipboard.
    if ((letter == 'c' || letter == 'x') && anchor_ != caret_ && !password_) {
        const std::u16string_view selected =
            std::u16string_view(content_.text())
                .substr(std::size_t(selectionStart()), std::size_t(selectionEnd() - selectionStart()));
        clipboard->setText(QtStrings::of(selected));
        if (letter == 'x') erase(1);
    }
}

void InputField::erase(int direction) {
    // With nothing selected, the neighbouring character is selected first and then replaced by
    // nothing. At an edge of the text the neighbour is the caret itself, and nothing happens.
    if (anchor_ == caret_) anchor_ = neighbour(direction);
    if (anchor_ != caret_) type({});
}

void InputField::inputText(const std::string& committed, const std::string& composing) {
    // Each call replaces the former composition; an empty one ends it.
    composing_ = Utf::toUtf16(composing);
    layoutChanged();
    // The test matters, since `type` takes an empty text as an order to erase the selection.
    if (!committed.empty()) type(Utf::toUtf16(committed));
    showCaret();
}

/// Replaces the selection by as much of the text as the limits allow. A text refused whole leaves the selection.
void InputField::type(std::u16string text) {
    // Noted before the filter, after which an empty text may also mean that all of it was refused.
    const bool erasing = text.empty();
    const std::u16string rule = Utf::toUtf16(allowed);
    // A line break depends on `multiline` alone, not on the rule; other control characters never
    // pass.
    std::erase_if(text, [&](char16_t c) { return c == '\n' ? !multiline : c < ' ' || !isAllowed(c, rule); });
    const int start = selectionStart(), end = selectionEnd();
    // The selection makes room: a limit of 10, a length of 8 and 3 units selected leave 5. The
    // program may have set a text over the limit, hence the floor of 0.
    if (maxChars > 0) text = text.substr(0, std::size_t(std::max(0, maxChars - length() + end - start)));
    // The cut may have split a surrogate pair; its lone first half is dropped.
    if (!text.empty() && QChar::isHighSurrogate(text.back())) text.pop_back();
    if (text.empty() && (!erasing || start == end)) return;

    // New text takes the format of the character before it.
    content_.replace(start, end, text, TextFormat(formatAt(std::max(0, start - 1))));
    anchor_ = caret_ = start + int(text.size());
    layoutChanged();
    showCaret();
    // Comes last, so that a listener finds text and caret up to date and may replace the text
    // itself.
    edited.emit();
}

void InputField::focusNext(int direction) {
    std::vector<InputField*> fields;
    collectFields(Stage::instance(), fields);
    const int count = int(fields.size()), own = int(std::ranges::find(fields, this) - fields.begin());
    // This field is missing from the list when it is hidden or not editable.
    if (own == count) return;
    // Adding `count` keeps the sum from going negative: back from the first of 3 fields, (0 - 1 +
    // 3) % 3 gives 2, the last.
    InputField* next = fields[std::size_t((own + direction + count) % count)];
    next->takeFocus();
    next->setSelection(0, next->length());
}
