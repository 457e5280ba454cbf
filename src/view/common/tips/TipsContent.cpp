#include "view/common/tips/TipsContent.h"

#include <unordered_map>

#include "net/message/data/HudData.h"
#include "shell/GameConfig.h"

namespace TipsContent {
namespace {

std::unordered_map<int, TipsInfoData> constantTips;

}  // namespace

int getNameSize() { return GameConfig::isIpad() ? 20 : 24; }
int getPromptSize() { return GameConfig::isIpad() ? 16 : 22; }

void saveConstantTipsInfo(const std::vector<TipsInfoData>& table) {
    constantTips.clear();
    for (const TipsInfoData& tip : table) changeTipsInfo(tip);
}

void changeTipsInfo(const TipsInfoData& tip) { constantTips[tip.id] = tip; }

const TipsInfoData* getConstantTipsInfo(int tipsId) {
    const auto found = constantTips.find(tipsId);
    return found == constantTips.end() ? nullptr : &found->second;
}

}  // namespace TipsContent
