/*
 * Gives each of the car's screens its fixed data, a title, a key and a way out, and binds it to
 * the shared face or window template. The constructors are defined here and not in the header
 * because the templates create the views, which takes the complete view classes included above.
 * Leaving the strengthening screen asks for the skill list again, and leaving the skill list asks
 * for the car, so one steps back through the screens by server requests.
 */
#include "view/cars/RideScreens.h"

#include "net/message/c2s/MycarCGMessage.h"
#include "view/cars/RideChangeClothView.h"
#include "view/cars/RideChangePropView.h"
#include "view/cars/RideMainView.h"
#include "view/cars/RideSkillListView.h"
#include "view/cars/RideSkillStrengthenView.h"

namespace {

// The templates keep a reference to their look and not a copy, so these have to be objects that
// live as long as the program. A null back takes the player home.
constexpr RideFaceLook mainFaceLook{.key = FaceType::FACE_RIDE, .titleId = 10184, .back = nullptr};  // Car
constexpr RideFaceLook clothFaceLook{
    .key = FaceType::FACE_RIDE_CHANGE_FACE, .titleId = 10213, .back = nullptr};  // Upg.Car
constexpr RideFaceLook propFaceLook{
    .key = FaceType::FACE_RIDE_CHANGE_PROP, .titleId = 10202, .back = nullptr};  // Convert
// Going back requests the car's data instead of going home.
constexpr RideFaceLook skillFaceLook{
    .key = FaceType::FACE_RIDE_SKILL, .titleId = 20307, .back = &MycarCGMessage::CG_CAR_INFO};  // Car skill
constexpr RideFaceLook strengthenFaceLook{.key = FaceType::FACE_RIDE_SKILL_STRENGTHEN,
                                          .titleId = 20314,  // Enhance Skill
                                          .back = &MycarCGMessage::CG_CAR_SKILL_PANAL};

// A null closed means that nothing more happens after the window has closed.
constexpr RidePanelLook mainPanelLook{
    .key = PanelType::PANEL_RIDE_MAIN, .background = "web569_417PanelBg", .titleId = 10184, .closed = nullptr};  // Car
constexpr RidePanelLook clothPanelLook{.key = PanelType::PANEL_RIDE_CHANGE_FACE,
                                       .background = "web569_417PanelBg",
                                       .titleId = 10213,  // Upg.Car
                                       .closed = nullptr};
constexpr RidePanelLook propPanelLook{.key = PanelType::PANEL_RIDE_CHANGE_PRO,
                                      .background = "web569_417PanelBg",
                                      .titleId = 10202,  // Convert
                                      .closed = nullptr};
// The window's counterpart of the face's back: closing it requests the car's data. The title id
// differs from that of the face.
constexpr RidePanelLook skillPanelLook{.key = PanelType::PANEL_RIDE_SKILL,
                                       .background = "web328_381PanelBg",
                                       .titleId = 10223,  // Skill
                                       .closed = &MycarCGMessage::CG_CAR_INFO};
// Closing leads one step back, to the skill list, and not to the main window.
constexpr RidePanelLook strengthenPanelLook{.key = PanelType::PANEL_RIDE_SKILL_QIANGHUA,
                                            .background = "web308_354WithTabPanelBg",
                                            .titleId = 20314,  // Enhance Skill
                                            .closed = &MycarCGMessage::CG_CAR_SKILL_PANAL};

}  // namespace

RideMainFace::RideMainFace() : RideFace(mainFaceLook) {}
WebMainRidePanel::WebMainRidePanel() : RidePanel(mainPanelLook) {}
RideChangeClothFace::RideChangeClothFace() : RideFace(clothFaceLook) {}
WebRideChangeClothPanel::WebRideChangeClothPanel() : RidePanel(clothPanelLook) {}
RideChangePropFace::RideChangePropFace() : RideFace(propFaceLook) {}
WebRideChangePropPanel::WebRideChangePropPanel() : RidePanel(propPanelLook) {}
RideSkillFace::RideSkillFace() : RideFace(skillFaceLook) {}
WebRideSkillPanel::WebRideSkillPanel() : RidePanel(skillPanelLook) {}
RideSkillStrengthenFace::RideSkillStrengthenFace() : RideFace(strengthenFaceLook) {}
WebRideSkillStrengthenPanel::WebRideSkillStrengthenPanel() : RidePanel(strengthenPanelLook) {}
// Forwards to the view, which is created in initFace, so the face has to be initialised before a
// skill is set.
void RideSkillStrengthenFace::setSkillId(int skillId) { view()->setSkillId(skillId); }
void WebRideSkillStrengthenPanel::setSkillId(int skillId) { view()->setSkillId(skillId); }
