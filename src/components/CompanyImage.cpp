/*
 * Shows the picture at a given path and runs resetRect() on it only at the image's first callback;
 * scaled_ keeps later callbacks from repeating it.
 */
#include "components/CompanyImage.h"

#include "components/GameImage.h"
#include "shell/GameConfig.h"

CompanyImage::CompanyImage() {}

void CompanyImage::build() {
    image_ = add(make<GameImage>(GameImageType::NO_CACHE, true, Callback<>{this, &CompanyImage::scaleOnce}), {0, 2});
}

void CompanyImage::setImagePath(const std::string& path) { image_->setImagePath(path); }

void CompanyImage::scaleOnce() {
    if (!std::exchange(scaled_, true)) GameConfig::resetRect(image_);
}
