#include "app/Feature.h"
#include "view/jewelunion/JewelUnionScreens.h"

// The jewel alliance's screens; its messages, link code and battles belong to the gems.

namespace {

const Feature jewelUnion{"jewelunion", {.screens = [](const ScreenRows& add) {
                             add.pair<JewelUnionFace, WebJewelUnionPanel>(FaceType::FACE_JEWEL_UNION,
                                                                          PanelType::PANEL_JEWEL_UNION);
                         }}};

}  // namespace
