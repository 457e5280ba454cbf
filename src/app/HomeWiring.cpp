#include "app/Feature.h"
#include "components/Button.h"
#include "components/PopUpDownEffect.h"
#include "net/message/data/CompanyData.h"
#include "view/home/SubCompanyItem.h"
#include "view/home/SubCompanyMapFace.h"
#include "view/home/SubcompanyMap.h"
#include "view/home/TakeGoldEffect.h"

namespace {

using ReflectUtil::Addressable;

void addAnchors() {
    anchor<SubcompanyMap>("SubcompanyMap")
        .member("goldEffect", &SubcompanyMap::goldEffect)
        .member("firstUpgradableSubCompany", &SubcompanyMap::firstUpgradableSubCompany)
        .member("firstNeedEmployeeSubCompany", &SubcompanyMap::firstNeedEmployeeSubCompany);
    Addressable<SubCompanyItem>("SubCompanyItem")
        .member("upgradeBtn", &SubCompanyItem::upgradeBtn)
        .member("sendInBtn", &SubCompanyItem::sendInBtn)
        .member("branchData", &SubCompanyItem::branchData);
    Addressable<TakeGoldEffect>("TakeGoldEffect").member("effect", [](TakeGoldEffect& sparkle) {
        return Ref<Effect>(sparkle.effect());
    });
}

/// Back to the company's map, at once, from what the server ended.
void goHome(const Opening&) { FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true); }

constexpr FaceScene scenes[] = {{FaceType::FACE_SubCompanyMap, UnitManager::Scene::CompanyMap}};

constexpr Door doors[] = {{FaceType::FACE_SubCompanyMap, &goHome, Door::Lock::Shared}};

const Feature home{"home",
                   {
                       .screens =
                           [](const ScreenRows& add) {
                               add.face<SubCompanyMapFace, WebSubCompanyMapFace>(FaceType::FACE_SubCompanyMap);
                           },
                       .doors = doors,
                       .anchors = &addAnchors,
                       .faceScenes = scenes,
                   }};

}  // namespace
