/*
 * Builds the relative path of each resource from a root, a folder, a name or id, and an ending.
 * Most functions go through one helper, which adds the resource root and checks textual names,
 * while fixed file names are joined to the root directly. The device kind selects some folders and
 * files, and some secretary ids are swapped before their path is built. The roots are worked out
 * once, so the game's configuration must be filled in before the first path is asked for.
 */
#include "resource/PathProxy.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "platform/io/Files.h"
#include "resource/PictureBundle.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"

namespace PathProxy {
namespace {

// The secretary whose pictures stand in for the hidden ones.
constexpr int reviewSecretaryId = 102;

// The member initialisers give the bare folders, and the constructor then puts the version in
// front. Version "5" on platform "web" turns "resource/" into "5/web/resource/" and the sounds
// into "5/sound_source/2/".
struct Roots {
    std::string resources = GameConfig::isIpad() ? "web_resource/" : "resource/";
    std::string sounds = "sound_source/2/";

    Roots() {
        // Without a version, or with "local", the paths keep their bare folders.
        if (GameConfig::clientVersion.empty() || GameConfig::clientVersion == "local") return;
        resources = GameConfig::clientVersion + "/" + GameConfig::platform + "/" + resources;
        // The platform is left out here, so all platforms of one version share their sounds.
        sounds = GameConfig::clientVersion + "/" + sounds;
    }
};

const Roots& roots() {
    // Built at the first call and constant from then on; a later change of version or platform
    // does not reach the paths.
    static const Roots fixed;
    return fixed;
}

/// A name from the server that would lead out of its folder gives no path at all.
std::string file(std::string_view start, const auto& name, std::string_view ending) {
    // Decided at compile time: a numeric id cannot contain a folder step, so only text is checked.
    if constexpr (std::is_convertible_v<decltype(name), std::string_view>) {
        // An empty name skips the check and still gives a path, such as "resource/ride/.png".
        if (!std::string_view(name).empty() && !Folder::staysInside(name)) {
            LogManager::getInstance()->printLog(LogLevel::WARN, "a picture's name leaves its folder:", name);
            return "";
        }
    }
    // With the bare root, battle background 7 becomes "resource/battle/background/7.jpg". The
    // start may also hold the first letters of the file name, since no slash is added after it.
    return fmt::format("{}{}{}{}", resourcePath(), start, name, ending);
}

/// A server that is under store review hides some secretaries.
int reviewed(int id) {
    // Both conditions must hold: the server's value is 0 and the id is on the list. Otherwise the
    // id passes through unchanged.
    const bool hidden = GameConfig::pingshenSec == 0 && std::ranges::count(GameConfig::cannotUsedSecretId, id) > 0;
    return hidden ? reviewSecretaryId : id;
}

// This folder already includes the resource root, unlike the one for points below, which goes
// through the helper and would otherwise get the root twice.
std::string worldMapFolder() { return resourcePath() + (GameConfig::isIpad() ? "worldMap/ipad/" : "worldMap/"); }
// On the iPad the points lie in the same folder as the world maps; elsewhere they have their own.
const char* worldPointFolder() { return GameConfig::isIpad() ? "worldMap/ipad/" : "worldMap/point/"; }

}  // namespace

const std::string& resourcePath() { return roots().resources; }
const std::string& soundSourcePath() { return roots().sounds; }

std::string getEmployeeSmallHeadPath(int id) {
    return file(GameConfig::isPhone() ? "employee/smallHead/" : "webEmployee/", id, ".png");
}
std::string getSecretaryBodyPath(int id) { return file("secretary/body/", reviewed(id), ".png"); }
std::string getSecretarySmallBodyPath(int id) { return file("secretary/body/small/", reviewed(id), ".png"); }
// Devices other than phones get the same file as getSecretaryBodyPath.
std::string getSecretaryBigBodyPath(int id) {
    return file(GameConfig::isPhone() ? "secretary/bigBody/" : "secretary/body/", reviewed(id), ".png");
}
std::string getSecretaryHeadPath(int id) { return file("secretary/head/", reviewed(id), ".png"); }
std::string getSecretaryBigHeadPath(int id) { return file("secretary/bighead/", id, ".png"); }

std::string getCompanyBuildingPath(const std::string& name) { return file("company/building/", name, ".png"); }
std::string getCompanyIconPath(int id) { return file("company/icon/", id, ".png"); }
std::string getSubcompanyMapPath(const std::string& name) { return file("subCompany/map/", name, ".jpg"); }
std::string getPassangerPath(const std::string& name) { return file("subCompany/passanger/", name, ".png"); }

// Phones and the other devices have separate icon folders, with the same file name in both.
std::string getItemIcon(const std::string& name) {
    return file(GameConfig::isPhone() ? "item/icon/" : "webItem/icon/", name, ".png");
}
std::string getChargeIcon(const std::string& name) {
    return file(GameConfig::isPhone() ? "item/chargeitem/" : "webItem/chargeitem/", name, ".png");
}
std::string getRidePath(const std::string& name) { return file("ride/", name, ".png"); }
std::string getRideSkillIcon(int id) { return file("ride/skill/", id, ".png"); }
std::string getRideGaiZhuangIcon(int id) { return file("ride/gaizhuang/", id, ".png"); }
std::string getRideSkillOpIcon(int id) { return file("ride/item/", id, ".png"); }

std::string getBattleBgPath(int id) { return file("battle/background/", id, ".jpg"); }
std::string getGroupBattleBgPath(int id) { return file("battle/background/groupBattle/", id, ".jpg"); }
std::string getBuzhenZhenxingIconPath(int id) { return file("zhenxing/icon/", id, ".png"); }
std::string getSkillEffectPath(const std::string& name) { return file("battle/effect/", name, ".png"); }
std::string getBuffEffectPath(const std::string& name) { return file("battle/buff/", name, ".png"); }
std::string getBattleRolePath(const std::string& name) { return file("battle/role/", name, ".png"); }
// The effect store uses one name both as its key and as the file name here.
std::string getCommonEffectPath(const std::string& name) { return file("commonEffect/", name, ".png"); }

std::string getTuituMapPath(int id) { return file("tuitu/map/", id, ".jpg"); }
// One picture serves all devices, unlike the world maps below, whose folder depends on the iPad.
std::string getZoneMapPath() { return resourcePath() + "worldMap/zone_map_bg.jpg"; }
std::string getWorldMapPath() { return worldMapFolder() + "world_map_bg.jpg"; }
std::string getSecWorldMapPath() { return worldMapFolder() + "sec_world_map_bg.jpg"; }
std::string getThirdWorldMapPath() { return worldMapFolder() + "third_world_map_bg.jpg"; }
std::string getZoneCityMapPath(int id) { return file("worldMap/citymap/", id, ".png"); }
std::string getZoneCityMapLogoPath(int id) { return file("worldMap/citymap/logo/", id, ".png"); }
std::string getWorldMapPointPath(int id) { return file(worldPointFolder(), id, ".png"); }
// Lies beside the point's own picture: id 7 gives "7.png" there and "7_par.jpg" here.
std::string getWorldMapPointParserPath(int id) { return file(worldPointFolder(), id, "_par.jpg"); }
std::string getWorldMapPointLogoPath(int id) { return file("worldMap/point/logo/", id, ".png"); }
// Differs from the function above only in the ending, so both kinds share a folder and its ids.
std::string getPhoneWorldMapPointLogoPath(int id) { return file("worldMap/point/logo/", id, ".jpg"); }
std::string getTradeMapBgPath() {
    // Leaves before the root is added, so the caller gets a truly empty path and not a bare
    // folder.
    if (GameConfig::isWeb()) return "";
    return resourcePath() + (GameConfig::isIpad() ? "tradeDisputes/padTradeBg.jpg" : "tradeDisputes/tradeBg.jpg");
}
std::string getTradeBuildingImage(const std::string& name) { return file("tradeDisputes/", name, ".png"); }
std::string getTradeBuildingIcon(const std::string& name) { return file("tradeDisputes/cityMap/", name, ".png"); }

std::string getJingjichangeBgPath() { return resourcePath() + "jingjichang/jingjichangBg.jpg"; }
std::string getHuHangBgPath(const std::string& name) { return file("huhang/", name, ".jpg"); }
std::string getChuangGuanGuanQia(int id) { return file("chuangGuan/guanQia/", id, ".png"); }
std::string getChuangGuanPrize(int id) { return file("chuangGuan/prize/", id, ".png"); }
std::string getChuangGuanBox(int id) { return file("chuangGuan/box/", id, ".png"); }
std::string getGuiGuBuiImage(int id) {
    // The start ends inside the file name: id 2 gives "tiaoZhanGuiguB2.png", on the iPad in a
    // folder of its own.
    return file(GameConfig::isIpad() ? "challengeGuigu/ipad/tiaoZhanGuiguB" : "challengeGuigu/tiaoZhanGuiguB", id,
                ".png");
}
std::string getZhengShuImage(int id) { return file("zhengshu/", id, ".png"); }
std::string getKuafu3v3DuiHui(int id) { return file("kuaFu3v3Rank/", id, ".png"); }

std::string getActivityIcon(int id) { return file("activity/", id, ".png"); }
std::string getActiveImgPath(int id) { return file("active/", id, ".png"); }
std::string getCommerceActiveIconPath(int id) { return file("commerceActivityIcon/", id, ".png"); }
// The "bg" belongs to the file name, which keeps backgrounds apart from the images in the same
// folder: id 5 gives "bg5.jpg" here and "5.png" below.
std::string getCommonActiveBg(int id) { return file("commonActivite/bg", id, ".jpg"); }
std::string getCommonActiveImage(int id) { return file("commonActivite/", id, ".png"); }
std::string getNewFuncBtnImage(int id) { return file("WebNewFuncPanelImage/", id, ".jpg"); }
std::string getSmallMessageIcon(int id) { return file("smallMessagePackage/", id, ".png"); }

std::string getGameUIAssertsPath() {
    // The ending comes from the bundle class, so this path follows any change made there.
    return file("ui/", GameConfig::isIpad() ? "IPADUI" : "UI", PictureBundle::extension);
}
std::string getIOSPushXmlPath() { return resourcePath() + "iospush/iosPush.xml"; }
// Starts from the sound root, so it bypasses the helper, which would add the resource root. With
// the bare root, id 12 gives "sound_source/2/12.mp3".
std::string getSoundPath(int id) { return fmt::format("{}{}.mp3", soundSourcePath(), id); }

}  // namespace PathProxy
