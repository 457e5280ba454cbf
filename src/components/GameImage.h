#pragma once

#include "platform/display/Bitmap.h"
#include "resource/LoadingResource.h"

class GameLoader;

/// A picture that loads itself from a resource path, and keeps the size that its owner gave it.
class GameImage : public Bitmap {
public:
    /// The type's pool is always consulted; `cache` also stores downloads in it. The callback follows every picture.
    explicit GameImage(GameImageType type = GameImageType::NO_CACHE, bool cache = false,
                       Callback<> onImageLoadComplete = {});

    /// A pooled picture is shown inside this call; otherwise the old one stays until the new one arrives. The first
    /// path that fails falls back to the "Default" of its folder. A path that failed in the last minute of the game's
    /// clock, for any image, is not asked for again: it fails at once.
    void setImagePath(const std::string& path);
    const std::string& imagePath() const { return path_; }
    /// Shows a built-in picture in place of the one shown, decoded off the main thread, unless a picture of a path
    /// asked later has come by then.
    void setBuiltInImage(const std::string& key);
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Empties it and cuts off its download.
    void dispose();
    /// A downloaded picture that replaces a shown one waits until it can be drawn from a copy at the size that it
    /// shows, made off the main thread, rather than be scaled as it is drawn meanwhile. For a large picture that fills
    /// the screen.
    void replaceWhenScaled() { replaceWhenScaled_ = true; }

private:
    void loaded(Image* picture);
    void show(Image* picture);
    void failed();
    void fallBack();
    void applySize();

    const GameImageType type_;
    const bool cache_;
    const Callback<> onImageLoadComplete_;
    std::string path_;
    Ref<GameLoader> loader_;
    Size wanted_;  // a side of 0 is the picture's own
    bool hasLoadDefault_ = false;
    int arrivals_ = 0;  // of pictures from paths, which a built-in picture asked before them yields to
    int requests_ = 0;  // of pictures, which one waiting for its copy yields to
    bool replaceWhenScaled_ = false;
};
