#pragma once

#include <utility>
#include <vector>

#include "platform/display/Node.h"
#include "platform/text/StyledText.h"

class TextLayout;

/// The edge that stays in place when a field takes the size of its text. With word wrap only the height follows.
enum class AutoSize { None, Left, Center, Right };

/// A box of plain or marked-up text, 100 x 100 until sized. Setting its size resizes the box and never scales.
class TextField : public Node {
public:
    /// Between the text and each side of the box.
    static constexpr double gutter = 2;

    TextField();
    ~TextField() override;

    /// Without mark-up.
    std::string text() const;
    int length() const { return content_.length(); }
    /// These two start from the default format.
    void setText(std::string_view text);
    void setMarkup(std::string_view markup);

    /// For text that is set later.
    const TextFormat& defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(const TextFormat& format);
    /// For the text that is there now, or a stretch of it.
    void applyFormat(const std::function<void(TextFormat&)>& change, int start = 0, int end = -1);
    const TextFormat& formatAt(int position) const;
    /// For both.
    void setTextColor(Color color);

    void setWidth(double width) override;
    void setHeight(double height) override;
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    /// Fixes the box at this size, as `AutoSize::None` does at the size of the text.
    void setFixedSize(Size size);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wraps);
    /// Makes the letters somewhat smaller when the text would not fit a box of fixed size.
    void setShrinkToFit(bool shrinks);
    /// How far it shrinks them at most, as a share of their size: the largest step of shrinking at or below `share`,
    /// the last of them (0.7) unless set.
    void setSmallestLetterScale(double share);
    double smallestLetterScale() const { return smallestLetterScale_; }
    void setBackground(std::optional<Color> color);
    std::optional<Color> background() const { return background_; }
    void setBorder(std::optional<Color> color);

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// The box around a stretch of text, as far as it lies on its first line.
    Rect rangeBounds(int start, int end) const;
    /// True when the box cuts off some of the text.
    bool overflows() const;
    /// The share of their size at which the letters are drawn: below 1 where the field shrinks them to fit.
    double letterScale() const;
    /// The first line shown, from 1.
    int scrollV() const { return scrollV_ == 1 ? 1 : std::min(scrollV_, maxScrollV()); }
    int maxScrollV() const;
    void setScrollV(int line);

    /// A tap on a link whose target is "event:" and this text.
    Signal<const std::string&> linkActivated;

protected:
    Rect contentBounds() const override;
    void paintContent(QPainter& painter) const override;
    bool cachesContent() const override { return true; }
    void handleEvent(Event& event) override;

    /// What is laid out; a subclass may show something other than the content.
    virtual StyledText shownText() const { return content_; }
    /// Beneath the letters, in the layout's space.
    virtual void paintMarks(QPainter&) const {}
    /// The program has set another text.
    virtual void textReplaced() {}
    /// A field that moves its text within the box, as one typed in follows its caret, shows more of it than a box
    /// from its first line does.
    virtual bool showsBeyondItsBox() const { return false; }
    const TextLayout& layout() const;
    /// Where the layout's corner lies in the field.
    Point layoutOrigin() const;
    void layoutChanged();

    StyledText content_;
    double scrollX_ = 0;

private:
    void replaceContent(StyledText content);
    bool followsTextWidth() const { return autoSize_ != AutoSize::None && !wordWrap_; }
    bool fits(const TextLayout& layout) const;
    /// Lays out at each step of shrinking. A text cut short at those places in it (and below it) must reach beyond the
    /// box at each: false where it falls short.
    bool layOut(const StyledText& shown, const std::vector<int>* cutEnds, bool cutBelow) const;
    /// The text as far as any box shows it, however it is sized to it afterwards.
    StyledText wholeText() const;
    /// The layout of that text where the one drawn was cut to the box: for its sizes and lines.
    const TextLayout& whole() const;
    int lastShownLine() const;

    TextFormat defaultFormat_;
    Size box_{100, 100};
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false, shrinkToFit_ = false;
    std::optional<Color> background_, border_;
    int scrollV_ = 1;
    mutable std::unique_ptr<TextLayout> layout_, whole_;
    mutable std::vector<std::pair<int, int>> kept_;  // of the text, where the layout drawn was cut to the box
    mutable double scale_ = 1;                       // of the letters, by shrinking
    double smallestLetterScale_ = 0.7;               // the last step of shrinking
    mutable double shrunkBy_ = 0;                    // of height, which goes half above and half below the text
};
