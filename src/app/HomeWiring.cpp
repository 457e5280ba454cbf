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

constexpr FaceScene scenes[] = {{FaceType::FACE_SubCompanyMap, UnitManager::Scene::CompanyMap}};

const Feature home{"home",
                   {
                       .screens =
                           [](const ScreenRows& add) {
                               add.face<SubCompanyMapFace, WebSubCompanyMapFace>(FaceType::FACE_SubCompanyMap);
                           },
                       .anchors = &addAnchors,
                       .faceScenes = scenes,
                   }};

}  // namespace
