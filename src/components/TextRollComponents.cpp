#include "components/TextRollComponents.h"

#include "platform/display/Stage.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "utils/TextUtils.h"

namespace {

void announceLink(const std::string& target) {
    TextRollComponents::Link link{.at = Stage::instance()->pointerPosition()};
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
        line->setFilters(FilterUtil::getPureEdgeFilter(0));
        line->linkActivated.connect(this, &announceLink);
    }
    setClipRect(Rect{0, 0, look.width, pitch * look.lines + TextField::gutter});
}

void TextRollComponents::StartShowInfo(const std::vector<std::string>& markupLines) {
    for (std::size_t i = 0; i < std::min(lines_.size(), markupLines.size()); ++i) lines_[i]->setMarkup(markupLines[i]);
}
