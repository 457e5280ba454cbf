#pragma once

#include <string>

class Bitmap;
class ByteArray;

/// The store of the soldiers' sheets, which the battle's loading screens download. A model id is the soldier's id
/// followed by the side, and a sheet id is the model id followed by the action.
namespace RolePngResource {

/// True once a sheet of either action is stored.
bool isRoleResourceIn(const std::string& modelId);
/// Shows a frame on the picture; a missing frame changes nothing. Each side has its own sheets, so none is mirrored.
void update(int modelId, Bitmap* picture, int frame, int action, int facing = 1);
/// Returns at once; the frames are stored when the picture has been decoded.
void parsePngData(const ByteArray& bytes, const std::string& sheetId);

}  // namespace RolePngResource
