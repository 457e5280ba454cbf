#pragma once

#include "net/base/Sender.h"

/// The cities of the world map.
namespace SceneCGMessage {

inline void CG_SHOW_SCENE_LIST() { send(MessageType::CG_SHOW_SCENE_LIST); }
inline void CG_ENTRY_SCENE(s32 value) { send(MessageType::CG_ENTRY_SCENE, value); }
inline void CG_CLICK_SCENE(s32 sceneId) { send(MessageType::CG_CLICK_SCENE, sceneId); }
inline void CG_CLICK_SCENE_FUNC(s32 sceneId, s16 functionType) {
    send(MessageType::CG_CLICK_SCENE_FUNC, sceneId, functionType);
}
/// Pages count from 1.
inline void CG_SHOW_SCENE_LIST_PAGEING(s32 pageNumber) { send(MessageType::CG_SHOW_SCENE_LIST_PAGEING, pageNumber); }

}  // namespace SceneCGMessage
