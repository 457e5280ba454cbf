#include "app/Feature.h"

// The three-a-side war's face shows moving figures; its screens come with their feature.

namespace {

constexpr FaceScene scenes[] = {{FaceType::FACE_3V3_IN, UnitManager::Scene::Figures}};

const Feature tvtwar{"tvtwar", {.faceScenes = scenes}};

}  // namespace
