/*
 * Shows walkers from sheets that are fetched on demand. The first update that misses a sheet
 * requests it, and later updates draw from it once it has been parsed. Downloads and parsePngData
 * fill the same store, so a sheet supplied directly needs no request.
 */
#include "resource/figures/PassangerResource.h"

#include "platform/display/Bitmap.h"
#include "resource/PathProxy.h"
#include "resource/SheetStore.h"
#include "resource/loading/MiniQueueLoader.h"
#include "shell/LogManager.h"

namespace {

class WalkerStore final : public SheetStore {
public:
    WalkerStore() : SheetStore(PassangerConfigData::data(), SpriteSheet::Cells::Whole) {}

    void request(const std::string& id) {
        // The entry stays after the download has ended, and so marks the id as already asked for.
        Ref<MiniQueueLoader>& loader = requested_[id];
        if (loader) return;
        loader = make<MiniQueueLoader>();
        loader->startQueue(
            {{.id = id, .url = PathProxy::getPassangerPath(id), .requireBytes = true, .info = "passanger"}},
            {.onItemComplete = {this, &WalkerStore::fetched}, .onItemFailed = {this, &WalkerStore::notFetched}});
    }

private:
    using Item = MiniQueueLoader::Item;

    // Parsing answers later still; until then update goes on asking, and request returns early.
    void fetched(const Item& item, const MiniQueueLoader::Content& content) { parse(content.bytes, item.id); }
    void notFetched(const Item& item, const std::string&) {
        logDebug("Erro occurred when loading resource:", item.url);
    }

    std::map<std::string, Ref<MiniQueueLoader>> requested_;
};

}  // namespace

void PassangerResource::update(int modelId, Bitmap* picture, int frame, int action, int facing) {
    WalkerStore& store = *singleton<WalkerStore>();
    // Model 12 with action 3 gives "123", with nothing between the two numbers.
    const std::string id = SheetStore::sheetId(modelId, action);
    if (!store.find(id)) return store.request(id);
    const SourceData* shown = store.frame(id, frame);
    if (!shown || !picture) return;
    picture->setImage(shown->data);
    // Mirrored frames have offsets of their own, which the table supplies in its second row.
    picture->setPosition(facing == 1 ? Point{shown->x, shown->y} : Point{shown->rightX, shown->rightY});
    picture->setScaleX(facing == 1 ? 1 : -1);
}

void PassangerResource::parsePngData(const ByteArray& bytes, const std::string& sheetId) {
    singleton<WalkerStore>()->parse(bytes, sheetId);
}
