#pragma once

#include <string>

/// The file layout of the resources. A path names the same file below the resource server's prefix and in the package.
/// A name from the server that would leave its folder gives an empty path, which loads nothing; `ResourceRequest`
/// refuses any other path that would leave its root.
namespace PathProxy {

/// The two roots, fixed by the platform and the client version at the first use of any path.
const std::string& resourcePath();
const std::string& soundSourcePath();

// Employees and secretaries.
std::string getEmployeeSmallHeadPath(int id);
std::string getSecretaryBodyPath(int id);
std::string getSecretarySmallBodyPath(int id);
std::string getSecretaryBigBodyPath(int id);
std::string getSecretaryHeadPath(int id);
std::string getSecretaryBigHeadPath(int id);

// The company.
std::string getCompanyBuildingPath(const std::string& name);
std::string getCompanyIconPath(int id);
std::string getSubcompanyMapPath(const std::string& name);
std::string getPassangerPath(const std::string& name);

// Items and cars.
std::string getItemIcon(const std::string& name);
std::string getChargeIcon(const std::string& name);
std::string getRidePath(const std::string& name);
std::string getRideSkillIcon(int id);
std::string getRideGaiZhuangIcon(int id);
std::string getRideSkillOpIcon(int id);

// Battles and effects.
std::string getBattleBgPath(int id);
std::string getGroupBattleBgPath(int id);
std::string getBuzhenZhenxingIconPath(int id);
std::string getSkillEffectPath(const std::string& name);
std::string getBuffEffectPath(const std::string& name);
std::string getBattleRolePath(const std::string& name);
std::string getCommonEffectPath(const std::string& name);

// Maps.
std::string getTuituMapPath(int id);
std::string getZoneMapPath();
std::string getWorldMapPath();
std::string getSecWorldMapPath();
std::string getThirdWorldMapPath();
std::string getZoneCityMapPath(int id);
std::string getZoneCityMapLogoPath(int id);
std::string getWorldMapPointPath(int id);
std::string getWorldMapPointParserPath(int id);
std::string getWorldMapPointLogoPath(int id);
std::string getPhoneWorldMapPointLogoPath(int id);
std::string getTradeMapBgPath();  // empty on "web"
std::string getTradeBuildingImage(const std::string& name);
std::string getTradeBuildingIcon(const std::string& name);

// Contests.
std::string getJingjichangeBgPath();
std::string getHuHangBgPath(const std::string& name);
std::string getChuangGuanGuanQia(int id);
std::string getChuangGuanPrize(int id);
std::string getChuangGuanBox(int id);
std::string getGuiGuBuiImage(int id);
std::string getZhengShuImage(int id);
std::string getKuafu3v3DuiHui(int id);

// Events and notices.
std::string getActivityIcon(int id);
std::string getActiveImgPath(int id);
std::string getCommerceActiveIconPath(int id);
std::string getCommonActiveBg(int id);
std::string getCommonActiveImage(int id);
std::string getNewFuncBtnImage(int id);
std::string getSmallMessageIcon(int id);

// Files that are not pictures.
std::string getGameUIAssertsPath();  // the interface movie
std::string getIOSPushXmlPath();     // the schedule of local notifications
std::string getSoundPath(int id);

}  // namespace PathProxy
