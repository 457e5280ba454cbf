#pragma once

#include <functional>
#include <vector>

#include "platform/text/TextFormat.h"

/// A text and the formats of its stretches. Positions count UTF-16 units; lines end in "\n".
class StyledText {
public:
    struct Run {
        int start, end;
        TextFormat format;
        bool operator==(const Run&) const = default;
    };

    bool operator==(const StyledText&) const = default;
    const std::u16string& text() const { return text_; }
    int length() const { return int(text_.size()); }
    const std::vector<Run>& runs() const { return runs_; }
    /// Of the character there, or of the last one beyond the end; null for an empty text.
    const TextFormat* formatAt(int position) const;

    /// "\r\n" becomes "\n"; a lone "\r" stays, and breaks no line.
    void append(std::u16string_view text, const TextFormat& format);
    void append(const StyledText& other, int start, int end);
    void replace(int start, int end, std::u16string_view text, const TextFormat& format);
    void restyle(int start, int end, const std::function<void(TextFormat&)>& change);

private:
    std::u16string text_;
    std::vector<Run> runs_;
};
