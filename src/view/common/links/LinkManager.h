#pragma once

#include <string>

/// Follows the link codes of texts ("event:3-7-1" gives "3-7-1") to the screens that they name.
///
///     text->linkActivated.connect(forever, &LinkManager::link);
namespace LinkManager {

/// A number and its arguments, joined by "-". An unknown code does nothing.
void link(const std::string& code);

void linkToCompanyPanel();
void linkToCompanyUpgrade();
/// The position in the branch list counts from 0; one outside the list does nothing.
void linkToSubcompanyInfo(int position);
void linkToEmployeeHireTab();
void linkToEmployeeListTab();
void linkToSecretaryHireTab();
void linkToSecretaryListTab();
void linkToSecretaryLearnPanel();
void linkToBagTab();
void linkToEquipUpgradeTab();
void linkToWorldMap();
void linkToZone(int sceneId, int page);
void linkToBuzhenPanel();
void linkToJingjichangFace();
void linkToHuntItemPanel();
void linkToVIPPanel();
void linkToMissionFace();
void linkToQuestPanel();
/// Asks for the replay of a battle report.
void showZhanBaoLink(const std::string& reportId);

}  // namespace LinkManager
