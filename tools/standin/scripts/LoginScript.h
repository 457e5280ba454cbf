#pragma once

#include <set>

#include "net/message/data/RoleData.h"
#include "standin/Script.h"

/// config.xml, the account service, and the road from the login request to `GC_ENTER_SCENE`. Any account gets in, with
/// any password but "wrong".
class LoginScript final : public Script {
public:
    static inline const std::string wrongPassword = "wrong";
    static inline const std::string newcomer = "newcomer";    // has no role at first, like an account just registered
    static inline const std::string merged = "merged";        // has two roles
    static inline const std::string taken = "taken_name";     // can be neither registered nor a role's name
    static inline const Long secondRoleId{1002};              // the second role of `merged`
    static inline const std::string patron = "patron";        // plays the rewards of recharging
    static inline const std::string traveller = "traveller";  // plays the maps, the dice and the contest
    static inline const std::string regular = "regular";      // signs in each day, reads the news and collects

    using Script::Script;

    /// Fills a folder with a package that leads here: links to the files of the built one, and its own
    /// init/constConfig.xml.
    void layOutPackage(const std::string& folder) const;
    std::string configXml() const;
    /// The account that logged in last.
    const std::string& account() const { return account_; }

    Language defaultLanguage = Language::English;
    std::string channel = "kesmigame";
    std::string channelCode = "791001201";
    std::string versionBlock;  // further elements of config.xml's `version`

private:
    using Http = LoopbackHttpServer;

    void build() override;
    void addRoutes();
    Http::Response registerAccount(const Http::Request& request);
    void logIn(const std::string& account);
    void pushRoles();
    void pushTemplates();
    void createRole(const std::string& name);
    void enter(Long roleId);

    std::string account_;
    std::set<std::string> withoutRole_{newcomer};
    std::vector<RoleInfoData> offered_;
    std::size_t namesGiven_ = 0;
};
