#pragma once

#include <memory>
#include <vector>

#include "platform/text/StyledText.h"

class QPainter;

/// Styled text broken into lines and placed, from (0, 0). It does not depend on the device's scale.
class TextLayout {
public:
    struct Paragraph;
    struct Line {
        int start, length;
        Rect box;
        double baseline;
        const Paragraph* paragraph;
        int paragraphStart, indexInParagraph;
    };

    struct Options {
        double width;  // that lines are aligned in
        bool wraps;
        bool alignsToWidest;  // for a box that takes the width of its text
        double fontScale = 1;
    };

    /// `blank` gives the height and the alignment of an empty text.
    TextLayout(const StyledText& text, const TextFormat& blank, const Options& options);
    ~TextLayout();

    /// Never empty.
    const std::vector<Line>& lines() const { return lines_; }
    Size size() const { return size_; }

    int lineOf(int position) const;
    /// The line-high box, without width, in front of a character.
    Rect caretAt(int position) const;
    /// The nearest place between characters.
    int positionAt(Point point) const;
    /// The character under the point, or -1.
    int characterAt(Point point) const;

    void paint(QPainter& painter, int firstLine, int lastLine) const;

private:
    void addParagraph(const StyledText& text, int start, int end, const TextFormat& format, const Options& options);
    const Line& lineAt(double y) const;

    std::vector<std::shared_ptr<const Paragraph>> paragraphs_;
    std::vector<Line> lines_;
    double nextTop_ = 0;
    double tallest_ = 0;  // of the lines
    Size size_;
};
