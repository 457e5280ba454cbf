/*
 * Holds the active text table and looks up texts in it. Choosing a language activates one of two
 * packaged tables, which are read from JSON once and cached, while setLanguageContent accepts a
 * table from elsewhere. The login's choice is also saved on the device, for lookups made before
 * any table is active. `tr` goes through the tables in a fixed order until one has the row. All of
 * this state is shared by the whole program and has no lock.
 */
#include "lang/LocalManager.h"

#include <nlohmann/json.hpp>

#include "lang/Texts.h"
#include "platform/io/Files.h"
#include "platform/io/RecordStore.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"

namespace {

// The last code passed to setLanguageType, even an unknown one, so it may differ from activeCode.
std::string chosenCode;
// Having no value differs from holding an empty table: only without a value does `tr` turn to the
// remembered language.
std::optional<TextTable> activeTable;
/// The code of the packaged table that is active; empty for a table handed in.
std::string activeCode;

TextTable readTable(const std::string& path) {
    try {
        // A file that cannot be read becomes empty text, which the parser rejects, so a missing
        // file ends in the catch just as malformed JSON does: one log line and an empty table.
        return nlohmann::json::parse(Files::package().read(path).value_or(ByteArray()).text()).get<TextTable>();
    } catch (const nlohmann::json::exception&) {
        LogManager::getInstance()->printLog(LogLevel::ERROR, "Unreadable text table", path);
        return {};
    }
}

std::optional<std::string> find(const TextTable& table, const std::string& key) {
    const auto row = table.find(key);
    return row == table.end() ? std::nullopt : std::optional(row->second);
}

/// The language that the last server list chose on this device, kept so that what shows before this start's list has
/// chosen (the retry box when the list cannot be read) speaks it too.
constexpr const char *storeName = "language", *recordName = "last", *codeField = "code";

// Read from the device on the first call, then kept in memory; `remember` assigns through the
// returned reference.
std::string& rememberedCode() {
    static std::string code = [] {
        RecordStore store(storeName);
        return store.records[recordName][codeField];
    }();
    return code;
}

void remember(const std::string& code) {
    // Choosing the same language again costs no write to the device.
    if (code == rememberedCode()) return;
    rememberedCode() = code;
    RecordStore store(storeName);
    store.records[recordName] = {{codeField, code}};
    if (!store.flush()) LogManager::getInstance()->printLog(LogLevel::ERROR, "Could not save the language", code);
}

/// Chinese texts for the feature blocks, which the Chinese table leaves out; only `tr` reads them.
const TextTable& chineseFeatures() {
    static const TextTable table = readTable("lang/cn-features.json");
    return table;
}

}  // namespace

namespace LocalManager {
namespace {

void activate(std::string_view code) {
    if (code != chinese && code != english) return;
    // Copies the cached table, so the move into activeTable leaves the cache whole. The call also
    // clears activeCode, which is why the code is set after it; in the other order `tr` would no
    // longer see that Chinese is active.
    setLanguageContent(packagedTable(code));
    activeCode = code;
}

}  // namespace

std::optional<std::string> getString(int id) { return getGameWord(std::to_string(id)); }
std::optional<std::string> getGameWord(const std::string& key) { return activeTable ? find(*activeTable, key) : ""; }

const std::string& languageType() { return chosenCode; }

void setLanguageType(const std::string& code) {
    chosenCode = code;
    if (!GameConfig::isWeb()) activate(code);
}

void setLanguageContent(TextTable table) {
    activeTable = std::move(table);
    activeCode.clear();
}

void chooseLanguage(const std::string& code) {
    setLanguageType(code);
    // Another code leaves the remembered language as it was.
    if (code == chinese || code == english) remember(code);
    if (GameConfig::isWeb()) activate(code);
}

const TextTable& packagedTable(std::string_view code) {
    static std::map<std::string, TextTable> tables;
    // An empty table is entered for a new code, so each file is read at most once, and a failed
    // read stays cached as empty. References handed out earlier stay valid, as a std::map does not
    // move its entries.
    const auto [entry, isNew] = tables.try_emplace(std::string(code));
    if (isNew && code == english) entry->second = readTable("lang/en.json");
    if (isNew && code == chinese) entry->second = readTable("lang/cn.json");
    return entry->second;
}

Signal<const std::string&>& textMissing() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace LocalManager

std::string tr(int id) { return tr(std::to_string(id)); }

std::string tr(const std::string& key) {
    auto text = activeTable ? find(*activeTable, key) : std::nullopt;
    // A table handed in has no code and so never counts as Chinese, whatever language was
    // remembered.
    const bool speaksChinese =
        activeTable ? activeCode == LocalManager::chinese : rememberedCode() == LocalManager::chinese;
    if (!text && !activeTable && speaksChinese) text = find(LocalManager::packagedTable(LocalManager::chinese), key);
    if (!text && speaksChinese) text = find(chineseFeatures(), key);
    // With English active, a row that only the Chinese table holds is missed in the active table
    // and again in the English one, then found in the second round.
    for (const auto code : {LocalManager::english, LocalManager::chinese}) {
        if (!text) text = find(LocalManager::packagedTable(code), key);
    }
    // Raised on every such request, not once per key; the caller then gets an empty text.
    if (!text) LocalManager::textMissing().emit(key);
    return text.value_or("");
}
