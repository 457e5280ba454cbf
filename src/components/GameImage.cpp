#include "components/GameImage.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/Clock.h"
#include "platform/display/PictureNames.h"
#include "resource/EmbedResource.h"
#include "resource/loading/GameLoader.h"
#include "utils/StringUtil.h"

namespace {

// Of the game's clock. A list that is refreshed over pictures the resource server lacks would otherwise ask for them
// at every refresh, and every other picture would wait behind those downloads.
constexpr std::int64_t failureRemembered = 60'000;  // milliseconds

/// Paths whose picture could not be had, by the moment they failed.
std::unordered_map<std::string, std::int64_t>& failures() {
    static std::unordered_map<std::string, std::int64_t> failed;
    return failed;
}

bool failedLately(const std::string& path) {
    const auto found = failures().find(path);
    if (found == failures().end()) return false;
    if (Clock::now() - found->second < failureRemembered) return true;
    failures().erase(found);
    return false;
}

void rememberFailure(const std::string& path) {
    const std::int64_t now = Clock::now();
    std::erase_if(failures(), [&](const auto& entry) { return now - entry.second >= failureRemembered; });
    failures()[path] = now;
}

}  // namespace

GameImage::GameImage(GameImageType type, bool cache, Callback<> onImageLoadComplete)
    : type_(type), cache_(cache), onImageLoadComplete_(std::move(onImageLoadComplete)) {}

void GameImage::setImagePath(const std::string& path) {
    if (path == path_ && image()) return;
    ++requests_;
    path_ = path;
    loader_ = nullptr;  // the newest path wins, also when the pool answers it
    if (const auto pooled = LoadingResource::getBitmapData(type_, path)) {
        ++arrivals_;
        setImage(pooled);
        onImageLoadComplete_();
        return applySize();
    }
    // As if it had failed again, without asking.
    if (failedLately(path)) return fallBack();
    loader_ = make<GameLoader>();
    loader_->complete = {this, [this](const ByteDecoder& decoded) { loaded(decoded.content); }};
    loader_->onFailed = {this, &GameImage::failed};
    loader_->add(path, path);
}

void GameImage::setBuiltInImage(const std::string& key) {
    // The newest request wins: a download asked before is cut off, while a picture shown before is replaced.
    ++requests_;
    path_.clear();
    loader_ = nullptr;
    EmbedResource::requestEmbedResource(key, {this, [this, asked = arrivals_](Image* picture) {
                                                  if (arrivals_ != asked) return;
                                                  setImage(picture);
                                                  applySize();
                                                  onImageLoadComplete_();
                                              }});
}

void GameImage::loaded(Image* picture) {
    if (!picture) return failed();
    loader_ = nullptr;
    ++arrivals_;
    if (PictureNames::of(*picture).empty()) PictureNames::name(*picture, path_);
    if (cache_) LoadingResource::pushBitmapData(type_, path_, picture);
    if (!replaceWhenScaled_ || !image() || picture->width() <= 0 || picture->height() <= 0) return show(picture);
    // The scales that the picture will have here, as `applySize` gives them.
    const double scaleX =
        wanted_.width != 0 ? std::copysign(wanted_.width / picture->width(), this->scaleX()) : this->scaleX();
    const double scaleY =
        wanted_.height != 0 ? std::copysign(wanted_.height / picture->height(), this->scaleY()) : this->scaleY();
    whenPaintable(*picture, scaleX, scaleY, {this, [this, picture = Ref<Image>(picture), asked = requests_] {
                                                 if (requests_ == asked) show(picture);
                                             }});
}

void GameImage::show(Image* picture) {
    setImage(picture);
    applySize();
    onImageLoadComplete_();
}

void GameImage::failed() {
    rememberFailure(path_);
    fallBack();
}

void GameImage::fallBack() {
    loader_ = nullptr;
    if (std::exchange(hasLoadDefault_, true) || StringUtil::getIsDefault(path_)) return;
    setImagePath(StringUtil::getDefaultImgPath(path_));
}

void GameImage::setWidth(double width) {
    wanted_.width = width;
    if (image()) Bitmap::setWidth(width);
}

void GameImage::setHeight(double height) {
    wanted_.height = height;
    if (image()) Bitmap::setHeight(height);
}

void GameImage::applySize() {
    if (wanted_.width != 0) setWidth(wanted_.width);
    if (wanted_.height != 0) setHeight(wanted_.height);
}

void GameImage::dispose() {
    ++requests_;
    if (type_ == GameImageType::GAME_COMMON) LoadingResource::disposeCommonImageBitmapData(path_);
    setImage(nullptr);
    path_.clear();
    loader_ = nullptr;
}
