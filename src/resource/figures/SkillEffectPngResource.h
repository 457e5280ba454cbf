#pragma once

#include <string>

#include "resource/FrameList.h"

class ByteArray;
class PictureBundle;

/// The store of what a battle draws around its soldiers. It downloads nothing: the loading screens fill it. An effect's
/// key is the skill effect id, or "Buff" and the buff type. Whatever is not stored comes back empty.
namespace SkillEffectPngResource {

// Only kept here, from the loading screens for the battle faces.
inline Ref<PictureBundle> graphicNumberDomain;  // the digits of "web"
inline Ref<FrameList> battleVSEffectSource;
inline Ref<Image> battleBackGround;
inline Ref<FrameList> lihuaEffectSource;  // fireworks

/// "baoji" (crit), "gedang" (block), "shanbi" (dodge), "fanji" (counter) or "shibai" (fail).
Ref<Image> getActionFlag(const std::string& name);
bool isEffectIn(const std::string& key);
bool isRideIn(const std::string& id);
void setRideChar(Image* picture, const std::string& id);
/// Shared, so clone it before changing it.
Ref<Image> getRideChar(const std::string& id);
Ref<FrameList> getEffect(const std::string& key);
/// Returns at once; the frames are stored when the picture has been decoded. A key without offsets is dropped.
void parsePngData(const ByteArray& bytes, const std::string& key);

}  // namespace SkillEffectPngResource
