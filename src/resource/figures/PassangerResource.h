#pragma once

#include <string>

class Bitmap;
class ByteArray;

/// The store of the sheets of the people who walk about the maps.
namespace PassangerResource {

/// Shows a frame on the picture, mirrored for any facing but 1. A missing sheet is downloaded, once in a run whether
/// or not that succeeds, and the picture stays as it is meanwhile.
void update(int modelId, Bitmap* picture, int frame, int action, int facing = 1);
/// The sheet id is the model id followed by the action.
void parsePngData(const ByteArray& bytes, const std::string& sheetId);

}  // namespace PassangerResource
