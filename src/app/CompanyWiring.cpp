#include "app/Feature.h"
#include "components/Button.h"
#include "handler/CompanyHandler.h"
#include "view/company/CompanyPanel.h"
#include "view/company/DimensionPanel.h"
#include "view/company/EmergencyPanel.h"
#include "view/company/HeadImage.h"
#include "view/company/JiaJiLingQuePanel.h"
#include "view/company/PiLiangLingQue.h"
#include "view/company/SubCompanyInfo.h"
#include "view/company/SubCompanyPanel.h"
#include "view/company/SubCompanyUpgradePanel.h"
#include "view/company/UpgradeSurePanel.h"

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<CompanyPanel, WebCompanyPanel>(PANEL_COMPANY);
    add.panel<SubCompanyPanel, WebSubCompanyPanel>(PANEL_SUBCOMPANY);
    add.panel<EmergencyPanel, WebEmergencyPanel>(PANEL_EMERGENCY);
    add.panel<JiaJiLingQuePanel, WebJiaJiLingQuePanel>(PANEL_JIA_JI_LING_QUE);
    add.panel<DimensionPanel, WebSubcompanyDimensionPanel>(PANEL_SUBCOMPANY_DIMENSION);
    add.prompt<SubCompanyUpgradePanel, WebSubCompanyUpgradePanel>(PANEL_SUBCOMPANY_UPGRADE);
    add.prompt<UpgradeSurePanel, WebUpgradeSurePanel>(PANEL_UPGRADE_FOR_SURE);
    add.prompt<PiLiangLingQue, WebPiLiangLingQue>(PANEL_PI_LIANG_LING_QUE);
}

void addAnchors() {
    anchor<JiaJiLingQuePanel>("JiaJiLingQuePanel").member("getBtn", &JiaJiLingQuePanel::getBtn);
    anchor<WebJiaJiLingQuePanel>("WebJiaJiLingQuePanel").member("getBtn", &JiaJiLingQuePanel::getBtn);
    anchor<SubCompanyInfo>("SubCompanyInfo").member("firstEmptyPlace", &SubCompanyInfo::firstEmptyPlace);
    anchor<SubCompanyPanel>("SubCompanyPanel");
    anchor<SubCompanyUpgradePanel>("SubCompanyUpgradePanel")
        .member("upgradeButton", &PromptPanel::okButton)
        .member("backButton", &PromptPanel::cancelButton);
    anchor<WebSubCompanyUpgradePanel>("WebSubCompanyUpgradePanel").member("upgradeButton", &PromptPanel::okButton);
}

const Feature company{"company",
                      {
                          .screens = &addScreens,
                          .anchors = &addAnchors,
                          .messages = [](const MessageRows& add) { add.family<CompanyGCMessage, CompanyHandler>(); },
                      }};

}  // namespace
