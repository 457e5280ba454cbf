#pragma once

#include "bridge/login/ServerListParser.h"
#include "platform/Callback.h"

struct SavedLogin {
    std::string name;
    bool keepName = false, autoLogin = false;
};

/// The role that entered the game last.
struct SavedUser {
    std::string username;  // of the role, not of the account
    std::string domain;
};

/// What the client remembers of the last successful login. The password is kept in the keychain and nowhere else.
namespace ShareObjectManager {

/// Whatever else the record holds stays.
void saveShareObject(const std::string& name, const std::string& password);
void deleteShareObject();
std::optional<SavedLogin> getLoginShareObject();
/// Answers later, because the keychain does; with the empty text when it has no password for the saved login.
void getPassword(Callback<void(const std::string&)> answer);

/// Saves the chosen server, if there is one.
void saveServerShareObject();
std::optional<ServerData> getServerShareObject();

/// An empty name deletes the record.
void saveUserName(const std::string& name, const std::string& domain);
std::optional<SavedUser> getUserName();

}  // namespace ShareObjectManager
