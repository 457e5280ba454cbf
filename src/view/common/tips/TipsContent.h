#pragma once

#include <string>
#include <vector>

#include "shell/Long.h"

struct BattleRideRecord;
struct CommonItem;
struct DiamondInfo;
struct DropItemInfo;
struct EscortMessengerInfoData;
struct MissionEnemyInfoData;
struct NoticeTipsInfoData;
struct SecretaryData;
struct SimpleArrayData;
struct SynthesisInfo;
struct TipsInfoData;
namespace gc {
struct GC_CAR_SHELL_TIPS;
struct GC_CAR_SKILL_TIPS;
struct GC_SHOW_ESCORTOR_DETAIL_INFO;
}  // namespace gc

/// The mark-up of tooltips. A missing record gives the empty text.
namespace TipsContent {

int getNameSize();
int getPromptSize();

// The constant tips, which the server sends once.

void saveConstantTipsInfo(const std::vector<TipsInfoData>& table);
void changeTipsInfo(const TipsInfoData& tip);
/// Null for an unknown id.
const TipsInfoData* getConstantTipsInfo(int tipsId);

// Items.

/// Chooses the builder by the item's kind; empty for a kind that has none.
std::string getItemHtmlString(const CommonItem* item);
/// The level line turns red for a wearer who is too low; `current` heads the text with "Current".
std::string getEquipTipsHtmlString(const CommonItem* item, int wearerLevel = -1, bool current = false);
std::string getPropTipsHtmlString(const CommonItem* item);
/// The scroll first, then its materials.
std::string getJuanzhouTipsHtmlString(const std::vector<SynthesisInfo>& recipe);
std::string getCommonJuanzhouTipsHtmlString(const CommonItem* scroll);
std::string getLiBaoHtmlString(const CommonItem* pack);
std::string getChipHtmlString(const CommonItem* chip, bool unitPrice = false);
std::string getHuntBagHtmlString(const CommonItem* soul);
std::string getShanghunBagHtmlString(const CommonItem* soul);
std::string getTianMingGeTips(const CommonItem* destinySoul);
/// On the soul screens: one of the two above, by the soul's type.
std::string getSoulHtmlString(const CommonItem* soul);
std::string getGemTipsInfo(const CommonItem* gem);
std::string getEmbedGemTipsInfo(const DiamondInfo& gem);

// Other things of the game.

std::string getBuzhenSecretaryHtmlString(const SecretaryData* secretary);
std::string getZhenXingHtmlString(const SimpleArrayData& formation);
std::string getSmallMessageHtmlString(const NoticeTipsInfoData* notice);
std::string getHuHangPlayerInfo(const gc::GC_SHOW_ESCORTOR_DETAIL_INFO& convoy);
std::string getHuHangJiXingString(const EscortMessengerInfoData& craft);
/// Empty until the player's and the company's records have arrived.
std::string getCompanyInfo();
std::string getGuanQiaInfo(const MissionEnemyInfoData& stage, const std::vector<DropItemInfo>& drops);
/// The widths of the tooltips that "ipad" draws wider or narrower than the other trees: a stage of the campaign, and
/// the escort's speed-up and satellite.
int guanQiaTipsWidth();
int escortTipsWidth();

struct MoraleTip {
    std::string markup;
    bool withoutSouls = true;

    int width() const { return withoutSouls ? 0 : 200; }
};
MoraleTip getSecPoliTipsInfo(Long secretaryId);

std::string getRideSkillTip(const gc::GC_CAR_SKILL_TIPS& skill);
std::string getBattleRideTip(const std::vector<BattleRideRecord>& parts, bool withStage = true);

struct CarLookTip {
    std::string tipsContent;
    int carType = 0;
    int width = 0;  // of the tooltip, narrower for a plain level line and on the tablet trees
};
CarLookTip getRideClothtTip(const gc::GC_CAR_SHELL_TIPS& shell);

}  // namespace TipsContent
