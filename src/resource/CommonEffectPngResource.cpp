/*
 * One shared store turns named effect sheets into frame lists, and the free functions at the end
 * only forward to it. An unknown name joins a queue whose front is downloaded, cut, given its
 * offsets and stored before the next one starts. Callers wait in a list under their name and are
 * answered once, on storing or when the front's turn ends without a list.
 */
#include "resource/CommonEffectPngResource.h"

#include <deque>
#include <map>

#include "lang/Texts.h"
#include "platform/Loop.h"
#include "resource/PathProxy.h"
#include "resource/SpriteSheet.h"
#include "resource/loading/MiniQueueLoader.h"
#include "resource/tables/SheetTables.h"
#include "shell/LogManager.h"

namespace {

class Store final : public Object {
public:
    struct Caller {
        Callback<> onStored, onFailed;
    };

    // A null result doubles as the test for "not stored yet" in the request below.
    Ref<FrameList> find(const std::string& name) const {
        const auto found = stored_.find(name);
        return found == stored_.end() ? nullptr : found->second;
    }

    // A second request for a waiting name only adds its caller, so a name is queued once. A queue
    // of exactly one means nothing else is running and the fetch starts here; otherwise endFirst
    // reaches the name later.
    void request(const std::string& name, Caller caller) {
        if (find(name)) return caller.onStored();
        const bool requested = callers_.contains(name);
        callers_[name].push_back(std::move(caller));
        if (requested) return;
        queue_.push_back(name);
        if (queue_.size() == 1) fetchFirst();
    }

    /// `then` follows whether or not the bytes were a sheet.
    void parse(const ByteArray& bytes, const std::string& name, Callback<> then) {
        // Name and continuation are captured by copy, so they don't depend on the arguments of
        // this call.
        const auto keep = [=, this](FrameList* list) {
            if (list) store(name, *list);
            then();
        };
        SpriteSheet::parse(bytes, name, SpriteSheet::Cells::Cropped, {this, keep});
    }

private:
    using Item = MiniQueueLoader::Item;

    void fetchFirst() {
        const std::string& name = queue_.front();
        const std::string caption = tr(312);  // Effect Resource
        loader_.startQueue(
            {{.id = name, .url = PathProxy::getCommonEffectPath(name), .requireBytes = true, .info = caption}},
            {.onItemComplete = {this, &Store::fetched}, .onItemFailed = {this, &Store::notFetched}});
    }

    void fetched(const Item& item, const MiniQueueLoader::Content& content) {
        parse(content.bytes, item.id, {this, &Store::endFirst});
    }

    void notFetched(const Item& item, const std::string&) {
        logDebug("Effects load erro::::" + item.url);
        endFirst();
    }

    void store(const std::string& name, FrameList& list) {
        const SheetTable& table = CommonEffectConfig::effectDataDictionary();
        if (const auto entry = table.find(name); entry != table.end()) SpriteSheet::place(list, entry->second.offsets);
        // Stored before the callers are answered, so a callback already finds the list. Parsing
        // the same name again replaces the entry.
        stored_[name] = &list;
        answer(name, &Caller::onStored);
    }

    void endFirst() {
        answer(queue_.front(), &Caller::onFailed);  // when the sheet was stored, nobody waits any more
        // The finished name stays at the front while its callers are answered, so a request made
        // meanwhile is queued behind it and starts no second download.
        queue_.pop_front();
        if (!queue_.empty()) fetchFirst();
    }

    void answer(const std::string& name, Callback<> Caller::*outcome) {
        // Taking the whole list out first lets a callback request the same name again without
        // changing the list being walked.
        const auto waiting = callers_.extract(name);
        if (!waiting) return;
        for (const Caller& caller : waiting.mapped()) Loop::run([&] { (caller.*outcome)(); });
    }

    std::map<std::string, Ref<FrameList>> stored_;
    std::map<std::string, std::vector<Caller>> callers_;
    std::deque<std::string> queue_;  // the first is being downloaded or cut
    MiniQueueLoader loader_;
};

}  // namespace

namespace CommonEffectPngResource {

void loadEffectResource(const std::string& name, Callback<> callback, Callback<> onFailed) {
    singleton<Store>()->request(name, {std::move(callback), std::move(onFailed)});
}

Ref<FrameList> getEffect(const std::string& name) { return singleton<Store>()->find(name); }

// Callers already waiting for this name are answered too, while its queued download still takes
// its turn.
void parsePngData(const ByteArray& bytes, const std::string& name) { singleton<Store>()->parse(bytes, name, {}); }

}  // namespace CommonEffectPngResource
