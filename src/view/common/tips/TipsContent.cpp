/*
 * Keeps a program-wide table of tips by id, filled whole or entry by entry and read through
 * pointers, and picks for each device the two text sizes that TipsMarkup uses by default.
 */
#include "view/common/tips/TipsContent.h"

#include <unordered_map>

#include "components/Pick.h"
#include "net/message/data/HudData.h"
#include "shell/GameConfig.h"

namespace TipsContent {
namespace {

struct Look {
    int nameSize, promptSize;
};
constexpr Look phoneLook{.nameSize = 24, .promptSize = 22};
constexpr Look ipadLook{.nameSize = 20, .promptSize = 16};
/// The web writes its tips as large as the phone.
constexpr Look webLook = phoneLook;

const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

std::unordered_map<int, TipsInfoData> constantTips;

}  // namespace

int getNameSize() { return look().nameSize; }
int getPromptSize() { return look().promptSize; }

void saveConstantTipsInfo(const std::vector<TipsInfoData>& table) {
    constantTips.clear();
    // Of two records with the same id, the later one stays.
    for (const TipsInfoData& tip : table) changeTipsInfo(tip);
}

void changeTipsInfo(const TipsInfoData& tip) { constantTips[tip.id] = tip; }

const TipsInfoData* getConstantTipsInfo(int tipsId) {
    const auto found = constantTips.find(tipsId);
    // The pointer leads into the table and ends with the next saveConstantTipsInfo, which clears
    // it.
    return found == constantTips.end() ? nullptr : &found->second;
}

}  // namespace TipsContent
