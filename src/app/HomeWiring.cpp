/*
 * Registers the home feature: the company map in its two forms, the door that leads to it, the
 * scene behind it and the objects the tutorial can address by name. The door and the scene are
 * both keyed by the map's face type, so they apply to whichever form is shown.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "components/PopUpDownEffect.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "net/message/data/CompanyData.h"
#include "view/home/SubCompanyItem.h"
#include "view/home/SubCompanyMapFace.h"
#include "view/home/SubcompanyMap.h"
#include "view/home/TakeGoldEffect.h"

namespace {

using ReflectUtil::Addressable;

void addAnchors() {
    // Members are published under strings, so a renamed C++ field can keep the name by which it is
    // looked up.
    anchor<SubcompanyMap>("SubcompanyMap")
        .member("goldEffect", &SubcompanyMap::goldEffect)
        .member("firstUpgradableSubCompany", &SubcompanyMap::firstUpgradableSubCompany)
        .member("firstNeedEmployeeSubCompany", &SubcompanyMap::firstNeedEmployeeSubCompany);
    Addressable<SubCompanyItem>("SubCompanyItem")
        .member("upgradeBtn", &SubCompanyItem::upgradeBtn)
        .member("sendInBtn", &SubCompanyItem::sendInBtn)
        // The tutorial reads the branch's record of the model, which the map's lot shows.
        .member("branchData", [](SubCompanyItem& lot) {
            // The lot's own data serves only for its branchId, by which the model is searched; a
            // lot without a branch answers null.
            return lot.branchData ? CompanyModelLocator::edit(ModelWriter())->getSubCompany(lot.branchData->branchId)
                                  : nullptr;
        });
    // The effect comes from a method, not a field, so a lambda fetches it anew at each reading and
    // returns it as an owning Ref.
    Addressable<TakeGoldEffect>("TakeGoldEffect").member("effect", [](TakeGoldEffect& sparkle) {
        return Ref<Effect>(sparkle.effect());
    });
}

/// The company's map, which every screen leads back to: at once or sliding, as the way in moves it.
void goHome(const Doorway& way, const Opening& opening) { way.move(FaceType::FACE_SubCompanyMap, opening); }

constexpr FaceScene scenes[] = {{.face = FaceType::FACE_SubCompanyMap, .scene = UnitManager::Scene::CompanyMap}};

constexpr Door doors[] = {
    {.key = FaceType::FACE_SubCompanyMap, .open = &goHome},
};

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
