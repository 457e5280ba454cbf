/*
 * Joins a download batch to a decode batch: downloaded bytes go on to the decoder under the same
 * id, a failed download goes straight to `onFailed`.
 */
#include "resource/loading/GameLoader.h"

#include "resource/loading/MassLoader.h"

GameLoader::GameLoader() : download_(make<MassLoader>()) {
    download_->complete = {this, &GameLoader::downloaded};
    decoder_->complete = {this, [this](const ByteDecoder& batch) { complete(batch); }};
}

void GameLoader::add(const std::string& path, const std::string& id) { download_->add(path, id); }

void GameLoader::downloaded(const MassLoader& batch) {
    batch.content() ? decoder_->add(batch.content(), batch.id) : onFailed(batch.id);
}
