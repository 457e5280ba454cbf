/*
 * Keeps a text and its runs in step. Each edit rebuilds the text through append, which extends the
 * last run or opens one where it ended. Runs therefore stay in order, without gaps or empty ones.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

const TextFormat* StyledText::formatAt(int position) const {
    if (runs_.empty()) return nullptr;
    // Ends are exclusive: with runs 0–3 and 3–5, position 3 finds the second.
    const auto run = std::ranges::upper_bound(runs_, position, {}, &Run::end);
    return run == runs_.end() ? &runs_.back().format : &run->format;
}

void StyledText::append(std::u16string_view text, const TextFormat& format) {
    if (text.empty()) return;
    if (runs_.empty() || runs_.back().format != format) runs_.push_back({length(), length(), format});
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!text.substr(i).starts_with(u"\r\n")) text_ += text[i];
    }
    runs_.back().end = length();
}

void StyledText::append(const StyledText& other, int start, int end) {
    for (const Run& run : other.runs_) {
        const int from = std::max(start, run.start), to = std::min(end, run.end);
        if (from < to) append(std::u16string_view(other.text_).substr(from, to - from), run.format);
    }
}

void StyledText::replace(int start, int end, std::u16string_view text, const TextFormat& format) {
    StyledText result;
    result.append(*this, 0, start);
    result.append(text, format);
    result.append(*this, end, length());
    *this = std::move(result);
}

void StyledText::restyle(int start, int end, const std::function<void(TextFormat&)>& change) {
    // A reversed range becomes empty; otherwise the text between would be copied twice.
    end = std::max(start, end);
    StyledText result, middle;
    middle.append(*this, start, end);
    for (Run& run : middle.runs_) change(run.format);
    result.append(*this, 0, start);
    // Appending run by run merges neighbours that the change has made equal.
    result.append(middle, 0, middle.length());
    result.append(*this, end, length());
    *this = std::move(result);
}
