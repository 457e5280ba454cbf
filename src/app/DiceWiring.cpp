#include "app/Feature.h"

// The dice board's face shows moving figures; its screens come with their feature.

namespace {

constexpr FaceScene scenes[] = {{FaceType::FACE_CHUANG_GUAN, UnitManager::Scene::Figures}};

const Feature dice{"dice", {.faceScenes = scenes}};

}  // namespace
