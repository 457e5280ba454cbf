#include "utils/Joins.h"

#include "lang/Texts.h"
#include "utils/StringUtil.h"

namespace Joins {

std::string captioned(std::string_view caption, std::string_view value) {
    return StringUtil::format(tr("captioned_words"), caption, value);  // {0}: {1}
}

std::string caption(std::string_view caption) { return StringUtil::rstrip(captioned(caption, "")); }

std::string listed(std::span<const std::string> items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text = i == 0 ? items[0] : listed(text, items[i]);
    return text;
}

std::string listed(std::string_view first, std::string_view second) {
    return StringUtil::format(tr("listed_words"), first, second);  // {0}, {1}
}

std::string words(std::string_view first, std::string_view second) {
    return StringUtil::format(tr("joined_words"), first, second);  // {0} {1}
}

std::string lineJoin() { return listed("", ""); }

}  // namespace Joins
