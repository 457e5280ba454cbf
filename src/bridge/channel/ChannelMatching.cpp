/*
 * Decides which store's settings the game runs with and writes them into GameConfig. appStart()
 * tries the device kit's channel code first and the configured platform name second. Both search
 * the same table and end in apply(), which sets the platform, the second channel if there is one,
 * and the keys.
 */
#include "bridge/channel/ChannelMatching.h"

#include <algorithm>

#include "bridge/channel/ChannelKeys.h"
#include "bridge/channel/GamePlatForm.h"
#include "bridge/device/DeviceInfoManager.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

namespace {

using namespace GamePlatForm;

// With Own the store's id becomes the platform; with Publisher the platform is TAMLO and the store
// is noted beside it as the second channel.
enum class Accounts { Own, Publisher };
// Unchanged leaves appid and appkey as they stand, Configured takes them from ChannelKeys, and
// Empty blanks both.
enum class AppKeys { Unchanged, Configured, Empty };

struct Channel {
    std::string_view id;
    Accounts accounts;
    AppKeys keys;
    std::vector<std::string_view> codes;
};

// The first is the fallback.
const Channel channels[] = {
    {.id = TAMLO, .accounts = Accounts::Own, .keys = AppKeys::Unchanged, .codes = {"791001201"}},
    {.id = NINEONE,
     .accounts = Accounts::Own,
     .keys = AppKeys::Configured,
     .codes = {"856003502", "856003701", "856003702"}},
    {.id = PPZHUSHOU, .accounts = Accounts::Own, .keys = AppKeys::Configured, .codes = {"856003704", "856003705"}},
    {.id = DOWNJOY, .accounts = Accounts::Own, .keys = AppKeys::Configured, .codes = {"856003503"}},
    {.id = DOUWAN, .accounts = Accounts::Own, .keys = AppKeys::Configured, .codes = {"856003501"}},
    {.id = XIAOMI, .accounts = Accounts::Own, .keys = AppKeys::Configured, .codes = {"856003504"}},
    {.id = BAORUAN, .accounts = Accounts::Own, .keys = AppKeys::Configured, .codes = {"856003511"}},
    {.id = UC, .accounts = Accounts::Own, .keys = AppKeys::Empty, .codes = {"856003507"}},
    {.id = HTC,
     .accounts = Accounts::Own,
     .keys = AppKeys::Empty,
     .codes = {"856003509"}},  // its key comes with the login
    {.id = NINEONE_DJ,
     .accounts = Accounts::Own,
     .keys = AppKeys::Empty,
     .codes = {"856003513", "856003708", "856003709"}},
    {.id = HUAWEI, .accounts = Accounts::Publisher, .keys = AppKeys::Unchanged, .codes = {"856003505"}},
    {.id = LIANXIANG, .accounts = Accounts::Publisher, .keys = AppKeys::Configured, .codes = {"856003506"}},
    {.id = WANPU,
     .accounts = Accounts::Publisher,
     .keys = AppKeys::Configured,
     .codes = {"8560021518"}},  // ten digits is right
    {.id = SANXING_YL, .accounts = Accounts::Publisher, .keys = AppKeys::Configured, .codes = {"856003514"}},
};

// For code 856003506, LIANXIANG, gameplatform becomes "kesmigame", otherplatform "lianxiang" and
// otherPlatFormNoUser true; then its configured keys are written. An Own channel leaves the last
// two fields untouched.
void apply(const Channel& channel) {
    GameConfig::gameplatform = channel.accounts == Accounts::Own ? channel.id : TAMLO;
    if (channel.accounts == Accounts::Publisher) {
        GameConfig::otherplatform = channel.id;
        GameConfig::otherPlatFormNoUser = true;
    }
    if (channel.keys == AppKeys::Unchanged) return;
    // A Configured channel that the settings do not list ends up with empty keys too.
    const auto keys = channel.keys == AppKeys::Configured ? ChannelKeys::of(channel.id) : ChannelKeys::Keys{};
    GameConfig::appid = keys.appId;
    GameConfig::appkey = keys.appKey;
}

bool matchByCode() {
    // The code is stored even when no channel matches it.
    GameConfig::fDefaultValue = DeviceInfoManager::getF();
    logDebug("通过ane取到的f值：" + GameConfig::fDefaultValue);
    for (const Channel& channel : channels) {
        // The whole code must be equal; 856003701 is the second code of NINEONE and selects it
        // just as the first does.
        if (std::ranges::count(channel.codes, GameConfig::fDefaultValue) == 0) continue;
        apply(channel);
        logDebug("f值匹配成功，匹配到平台：" + GameConfig::gameplatform);
        return true;
    }
    logDebug("没有匹配到f值，将要匹配平台：" + GameConfig::gameplatform);
    return false;
}

void matchPlatForm() {
    // The lookup has to come before apply(), which overwrites gameplatform. A name without an
    // entry, such as "taiGeDa", falls back to the first channel, TAMLO.
    const auto* configured = std::ranges::find(channels, GameConfig::gameplatform, &Channel::id);
    apply(configured == std::end(channels) ? channels[0] : *configured);
}

}  // namespace

void ChannelMatching::appStart() {
    // A local client stops at the first test, so the device kit is not asked and fDefaultValue
    // keeps its value.
    if (GameConfig::clientVersion == "local" || !matchByCode()) matchPlatForm();
}
