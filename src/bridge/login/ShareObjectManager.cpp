/*
 * Keeps three records, "login", "server" and "user", in one `RecordStore`, and the password apart
 * from them in the keychain. `read` and `write` open the store anew for each access, so no state
 * is held between calls. Keychain results arrive by callback, and the login record's name leads to
 * the password's key. The name therefore has to be read before the record is changed or deleted.
 */
#include "bridge/login/ShareObjectManager.h"

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/device/Keychain.h"
#include "platform/io/RecordStore.h"
#include "shell/LogManager.h"

namespace ShareObjectManager {
namespace {

using Record = RecordStore::Record;

// It also begins each keychain key, so another name would lose sight of both the saved records and
// the saved passwords.
const std::string storeName = "tamlo_qd";

// Saving and loading both walk these two tables, so a new `ServerData` field is remembered only if
// it is added here. `isHot` and `isDefault` are not in them and come back false.
constexpr std::pair<const char*, std::string ServerData::*> serverTexts[] = {
    {"ip", &ServerData::ip}, {"lang", &ServerData::lang}, {"name", &ServerData::name}, {"domain", &ServerData::domain}};
constexpr std::pair<const char*, int ServerData::*> serverNumbers[] = {
    {"port", &ServerData::port},
    {"isuseudid", &ServerData::isuseudid},
    {"debug", &ServerData::debug},
    {"saveres", &ServerData::saveres},
    {"showVip", &ServerData::showVip},
    {"pingshenSec", &ServerData::pingshenSec},
    {"pingshenLogin", &ServerData::pingshenLogin},
};

std::string passwordKey(const std::string& accountName) { return storeName + "/" + accountName; }

/// The first time that no keychain answers, the log tells why; the saved login then asks for its password again.
void noteTrouble(const std::string& trouble) {
    static bool told = false;
    // An empty text means no trouble and must be tested first, or a success would use up the one
    // message.
    if (trouble.empty() || std::exchange(told, true)) return;
    logDebug("No keychain answered, so the password is neither kept nor read: " + trouble);
}

const Callback<void(const std::string&)> taken{forever, &noteTrouble};

// Gives a copy, so later changes to it reach the store only through `write`.
std::optional<Record> read(const std::string& name) {
    const RecordStore store(storeName);
    const auto found = store.records.find(name);
    return found == store.records.end() ? std::nullopt : std::optional(found->second);
}

/// An empty record is deleted.
void write(const std::string& name, const Record& record) {
    RecordStore store(storeName);
    store.records[name] = record;
    if (record.empty()) store.records.erase(name);
    if (!store.flush()) logDebug("Could not save the record", name);
}

/// Earlier versions kept the password in the record itself: the first read moves it out.
std::optional<Record> readLogin() {
    auto login = read("login");
    if (login && login->contains("p")) {
        // The password is handed over before "p" is erased, and the record is then saved without
        // it, so this happens once for each old record.
        Keychain::write(passwordKey((*login)["n"]), login->at("p"), taken);
        login->erase("p");
        write("login", *login);
    }
    return login;
}

}  // namespace

void saveShareObject(const std::string& name, const std::string& password) {
    Record login = readLogin().value_or(Record());
    // Runs while "n" still holds the earlier name. Without it, the password of an account that is
    // no longer saved would stay in the keychain.
    if (login.contains("n") && login["n"] != name) Keychain::erase(passwordKey(login["n"]), taken);
    login["n"] = name;
    login["keepName"] = "1";
    Keychain::write(passwordKey(name), password, taken);
    write("login", login);
}

void deleteShareObject() {
    // Goes first because the key is made from the saved name, which is gone once the record is
    // deleted.
    if (const auto login = getLoginShareObject()) Keychain::erase(passwordKey(login->name), taken);
    write("login", {});
}

std::optional<SavedLogin> getLoginShareObject() {
    auto login = readLogin();
    if (!login) return {};
    return SavedLogin{(*login)["n"], toInt((*login)["keepName"]) == 1, toInt((*login)["auto"]) == 1};
}

void getPassword(Callback<void(const std::string&)> answer) {
    if (const auto login = getLoginShareObject()) {
        Keychain::read(passwordKey(login->name), {forever, [answer](const Keychain::Answer& found) {
                                                      // Trouble and a missing password look the same to
                                                      // the caller: both give the empty text.
                                                      noteTrouble(found.trouble);
                                                      answer(found.secret.value_or(""));
                                                  }});
    } else {
        // Posted instead of called at once, so that the caller gets its answer later in this case
        // too.
        Clock::post({forever, [answer] { answer(""); }});
    }
}

void saveServerShareObject() {
    if (!ServerListParser::defaultServer) return;
    const ServerData& server = *ServerListParser::defaultServer;
    Record record;
    for (const auto& [key, field] : serverTexts) record[key] = server.*field;
    for (const auto& [key, field] : serverNumbers) record[key] = std::to_string(server.*field);
    write("server", record);
}

std::optional<ServerData> getServerShareObject() {
    auto record = read("server");
    if (!record) return {};
    ServerData server;
    // A key that the record lacks is added to the copy as an empty text, so a record with missing
    // keys can still be read.
    for (const auto& [key, field] : serverTexts) server.*field = (*record)[key];
    for (const auto& [key, field] : serverNumbers) server.*field = toInt((*record)[key]);
    return server;
}

void saveUserName(const std::string& name, const std::string& domain) {
    // The empty record makes `write` delete the entry.
    write("user", name.empty() ? Record() : Record{{"username", name}, {"domain", domain}});
}

std::optional<SavedUser> getUserName() {
    auto user = read("user");
    if (!user) return {};
    return SavedUser{(*user)["username"], (*user)["domain"]};
}

}  // namespace ShareObjectManager
