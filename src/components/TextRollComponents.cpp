/*
 * Shows a fixed set of mark-up lines, made once in `build` and refilled by `StartShowInfo`, which
 * also moves them down to make room for wrapped text. A tapped link in any line goes out through
 * one signal shared by all instances.
 */
#include "components/TextRollComponents.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "utils/TextUtils.h"

namespace {

void announceLink(const std::string& target) {
    TextRollComponents::Link link{.at = Stage::instance()->pointerPosition()};
    // A target that does not read as a player link leaves `player` absent, but the signal is still
    // sent.
    if (const auto player = StringUtil::readPlayerLink(target)) link.player = {{player->id, player->name}};
    TextRollComponents::linkTapped().emit(link);
}

}  // namespace

Signal<const TextRollComponents::Link&>& TextRollComponents::linkTapped() {
    static Signal<const Link&> signal;
    return signal;
}

TextRollComponents::TextRollComponents(const RollLook& look) : look_(look) {}

void TextRollComponents::build() {
    const RollLook& look = look_;
    const Label label{.size = look.size,
                      .color = look.color,
                      .align = look.align,
                      .width = look.width,
                      .height = look.height,
                      .multiline = true,
                      .touchable = true};
    const double pitch = look.size + look.gap;
    for (int i = 0; i < look.lines; ++i) {
        const auto& line = lines_.emplace_back(add(TextUtils::createTextField("", label), {0, i * pitch}));
        if (look.edge) line->setFilters(FilterUtil::getPureEdgeFilter(*look.edge));
        line->linkActivated.connect(this, &announceLink);
    }
    // Room for the lines unwrapped: size 32, gap 1, height 0 and 3 lines give 99 plus the gutter.
    // Text that wrapping pushes below that is cut off.
    setClipRect(Rect{0, 0, look.width, std::max(pitch, look.height) * look.lines + TextField::gutter});
}

void TextRollComponents::StartShowInfo(const std::vector<std::string>& markupLines) {
    // A line too long for the width wraps, and the next one starts below it rather than over it.
    const double pitch = look_.size + look_.gap;
    double y = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i < markupLines.size()) lines_[i]->setMarkup(markupLines[i]);
        lines_[i]->setY(y);
        // An empty line still takes one row, so the lines below keep their places.
        const int rows = lines_[i]->length() > 0 ? lines_[i]->numLines() : 1;
        // At a pitch of 33, a line of two rows moves the next one down by at least 66.
        y += rows > 1 ? std::max(pitch * rows, lines_[i]->textHeight() + look_.gap) : pitch;
    }
}
