#pragma once

#include <string>

class Image;

// What a picture was made from (a built-in picture's key, a downloaded picture's path), for reading a screen's layout
// in words. A copy of a named picture keeps its name; a picture drawn by the program has none.
namespace PictureNames {

void name(const Image& picture, std::string name);
/// Empty for a picture without a name.
std::string of(const Image& picture);
/// The picture is gone: its address may be given to another.
void forget(const Image* picture);

}  // namespace PictureNames
