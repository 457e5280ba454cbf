/*
 * Lays six face-one dice on a tray, then swaps their pictures for the values of each roll handed
 * to setData.
 */
#include "view/dice/DotResult.h"

#include "components/Pictures.h"
#include "resource/EmbedResource.h"

std::vector<int> DotResult::faces(const std::vector<Die>& dice) {
    std::vector<int> faces;
    faces.reserve(dice.size());
    for (const Die& die : dice) faces.push_back(die.face());
    return faces;
}

std::string DotResult::facePicture(const char* prefix, int value) { return prefix + std::to_string(value); }

void DotResult::build() {
    addPicture(this, look_.tray);
    for (std::size_t i = 0; i < dice_.size(); ++i)
        dice_[i] = addPicture(this, facePicture(look_.face, 1), look_.places[i]);
}

void DotResult::setData(const std::vector<Die>& dice) {
    shown_ = faces(dice);
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        // A roll of four values leaves the fifth and sixth dice at face one, while shown_ keeps
        // just the four values received.
        const int value = i < shown_.size() ? shown_[i] : 1;
        dice_[i]->setImage(EmbedResource::getEmbedResource(facePicture(look_.face, value)));
    }
}
