/*
 * Cuts single lines out of server tips and colours button labels.
 */
#include "view/cultivation/zones/LearnStyle.h"

#include "components/Button.h"
#include "net/message/data/HudData.h"
#include "view/common/tips/TipsContent.h"

std::string LearnStyle::tipLine(int tipsId, int line) {
    constexpr std::string_view lineBreak = "<br/>";
    const TipsInfoData* tip = TipsContent::getConstantTipsInfo(tipsId);
    if (!tip) return {};
    std::string_view rest = tip->tipsInfo;
    for (; line > 0; --line) {
        const auto end = rest.find(lineBreak);
        if (end == rest.npos) return {};
        rest.remove_prefix(end + lineBreak.size());
    }
    return std::string(rest.substr(0, rest.find(lineBreak)));
}

void LearnStyle::gild(Button* button) {
    button->setLabelColor(0xFEE342);
    button->setLabelFilter(true, 0xFEE342, 0xCD5F00, true, 0x4D1900);
    button->applyLabelFilter();
}
