/*
 * Lays out a number as a row of bitmaps: a sign, then its digits, each placed where the one before
 * it ends. Bitmaps are reused when the value changes, and only the difference in length is added
 * or removed.
 */
#include "resource/popups/GraphicNumber.h"

#include <map>

#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "resource/PictureBundle.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"

namespace {

constexpr double glyphScale = 0.7, baseline = 20;

/// "web" takes its glyphs from the number movie, and the built-in ones while it has none.
Ref<Image> glyph(const std::string& name) {
    static std::map<std::string, Ref<Image>> fromMovie;
    const auto& movie = SkillEffectPngResource::graphicNumberDomain;
    if (movie && !GameConfig::isPhone() && !GameConfig::isIpad()) {
        Ref<Image>& picture = fromMovie[name];
        // A picture that the movie lacks stays null in the map, so it is asked for again next
        // time.
        if (!picture) picture = movie->picture(name);
        if (picture) return picture;
    }
    return EmbedResource::getEmbedResource(name);
}

}  // namespace

void GraphicNumber::setValue(int value) {
    // The child count lets the first call draw even when its value equals the initial one.
    if (value == value_ && numChildren() > 0) return;
    value_ = value;
    const std::string sign = value < 0 ? "-" : "+";
    std::vector<std::string> names{sign};
    // -35 gives "-", "-3" and "-5"; 0 gives "+" and "+0". The value is widened first because the
    // lowest int has no positive counterpart in an int.
    for (const char digit : std::to_string(std::abs(s64(value)))) names.push_back(sign + digit);

    const int length = int(names.size());
    while (numChildren() > length) removeChildAt(length);
    while (numChildren() < length) add(make<Bitmap>())->setScale(glyphScale);
    double left = 0;
    for (int i = 0; i < length; ++i) {
        const auto picture = cast<Bitmap>(childAt(i));
        picture->setImage(glyph(names[std::size_t(i)]));
        // A glyph 14 high is put at y 6, so glyphs of different heights all end at 20.
        picture->setPosition(left, baseline - picture->height());
        left += picture->width();
    }
}
