#include "standin/scripts/LoginScript.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "shell/constants/MessageKinds.h"

namespace {

const Long passportId{880001};
constexpr int secretaryPhotos[] = {101, 102, 103};

constexpr std::pair<const char*, const char*> secretaryNames[] = {{"Ivy", "小薇"}, {"Grace", "雅琪"}, {"Nina", "妮娜"}};
constexpr std::pair<const char*, const char*> randomNames[] = {
    {"Morgan", "陈远航"}, {"Riley", "林晓峰"}, {"Jordan", "苏明月"}, {"Casey", "周天成"}};

constexpr const char* constConfig = R"(<config>
  <serverurl>
    <configurl_prefix configurl_prefix="{0}/config/{{0}}/"/>
    <resource_prefix resource_prefix="{1}"/>
    <account_prefix account_prefix="{0}"/>
    <clientversion clientversion="1.2.0"/>
    <gameplatform gameplatform="{2}"/>
  </serverurl>
</config>
)";

constexpr const char* serverEntry =
    R"(<url ip="127.0.0.1" port="{}" name="{}" lan="{}" domain="{}.brevo.example" def="{:d}" ishot="{:d}" )"
    R"(debug="1" showvip="1" pingshensec="1" pingshenlogin="1" isuseudid="1" saveres="0"/>)";

constexpr const char* config = R"(<config>
  <fvalue>{0}</fvalue>
  <serverurl>{1}</serverurl>
  <noPassServerurl>{1}</noPassServerurl>
  <version><fbloginurl1>{2}</fbloginurl1>{3}</version>
</config>
)";

constexpr const char* facebookPage = R"(<!doctype html><meta charset="utf-8"><title>Log in</title>
<p style="font: 28px sans-serif; text-align: center; margin-top: 4em"><a href="/fb/done?cookie=sample">Log in as a sample player</a>)";

const Script::Registration<LoginScript> registration;

}  // namespace

void LoginScript::layOutPackage(const std::string& folder) const {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(Platform::programFolder() + "/package")) {
        const fs::path link = fs::path(folder) / entry.path().filename();
        if (link.filename() == "init") continue;
        fs::remove(link);
        fs::create_symlink(entry.path(), link);
    }
    const ByteArray settings(fmt::format(constConfig, server.http.url(""), server.resourceUrl(), channel));
    if (!Folder(folder).write("init/constConfig.xml", settings.bytes()))
        throw std::runtime_error("Cannot write " + folder);
}

std::string LoginScript::configXml() const {
    const auto entry = [this](Language language, const char* name, const char* code, const char* label) {
        return fmt::format(serverEntry, server.gamePort(language), name, code, label, language == defaultLanguage,
                           language == Language::Chinese);
    };
    const std::string list =
        entry(Language::English, "Harbour City", "EN", "s1") + entry(Language::Chinese, "东方明珠", "CN", "s2");
    return fmt::format(config, channelCode, list, server.http.url("/fb/login"), versionBlock);
}

void LoginScript::build() {
    addRoutes();
    server.on(MessageType::CG_PLAYER_LOGIN, [this](Request& request) {
        const auto [account, password] = request.read<std::string, std::string>();
        if (password != wrongPassword) return logIn(account);
        const std::string reason = server.text("Wrong account or password", "账号或密码错误");
        server.push(gc::GC_LOGIN_FAILED{reason});
        server.push(gc::GC_SYSTEM_MESSAGE{reason, 0, ServerPushMessageType::ERROR_MESSAGE});
    });
    server.on(MessageType::CG_PLAYER_COOKIE_LOGIN, [this](Request& request) { logIn(request.read<std::string>()); });
    server.on(MessageType::CG_ROLE_TEMPLATE, {this, &LoginScript::pushTemplates});
    server.on(MessageType::CG_ROLE_RANDOM_NAME, [this] {
        const auto [english, chinese] = randomNames[namesGiven_++ % std::size(randomNames)];
        server.push(gc::GC_ROLE_RANDOM_NAME{server.text(english, chinese)});
    });
    server.on(MessageType::CG_CREATE_ROLE, [this](Request& request) { createRole(request.read<std::string>()); });
    server.on(MessageType::CG_PLAYER_ENTER, [this](Request& request) { enter(request.read<Long>()); });
    server.onEnter(Arrival::Scene, [this] {
        server.push(gc::GC_PASSPORT_ID{passportId});
        server.push(gc::GC_ENTER_SCENE{});
    });
}

void LoginScript::addRoutes() {
    server.http.route("/config/", {this, [this] { return Http::Response{configXml()}; }});
    server.http.serve("/fb/", {.body = facebookPage, .headers = "Content-Type: text/html\r\n"});
    server.http.route("/user/verify", {this, [](const Http::Request& request) {
                                           const bool free = request.query.at("name") != taken;
                                           return Http::Response{free ? R"(({"valid":"Y"}))" : R"(({"valid":"N"}))"};
                                       }});
    server.http.route("/user/lpRegister", {this, &LoginScript::registerAccount});
}

LoginScript::Http::Response LoginScript::registerAccount(const Http::Request& request) {
    const std::string& name = request.query.at("name");
    if (name == taken) return {R"(({"result":"false","error_info":"This account exists already"}))"};
    withoutRole_.insert(name);
    return {R"(({"result":"true"}))"};
}

void LoginScript::logIn(const std::string& account) {
    account_ = account;
    server.push(gc::GC_LOGIN_SUCCESS{});
    pushRoles();
}

void LoginScript::pushRoles() {
    const SamplePlayer first;
    offered_ = {{server.player.id, server.player.name}};
    if (withoutRole_.contains(account_)) offered_.clear();
    if (account_ == merged) offered_ = {{first.id, first.name}, {secondRoleId, server.text("Blake", "白鹏")}};
    server.push(gc::GC_ROLE_LIST{offered_});
    if (offered_.size() < 2) return;

    gc::GC_ROLE_DETAIL_INFO details;
    for (std::size_t i = 0; i < offered_.size(); ++i) {
        RoleDetailInfoData& role = details.roles.emplace_back();
        role.uuid = offered_[i].roleUUID;
        role.name = offered_[i].name;
        role.level = first.level;
        role.secretaryName = server.text(secretaryNames[i].first, secretaryNames[i].second);
        role.secretaryTemplateId = role.secretaryPhotoId = secretaryPhotos[i];
        role.secretaryNature = 3;
    }
    server.push(details);
}

void LoginScript::pushTemplates() {
    gc::GC_ROLE_TEMPLATE choices{.professions = {{1, server.text("Retail", "零售业")}}};
    for (std::size_t i = 0; i < std::size(secretaryPhotos); ++i) {
        const auto secretary = choices.templates.emplace_back(make<SecretaryData>());
        secretary->templateId = secretary->secretaryPhotoId = secretaryPhotos[i];
        secretary->name = server.text(secretaryNames[i].first, secretaryNames[i].second);
    }
    server.push(choices);
}

void LoginScript::createRole(const std::string& name) {
    if (name == taken) return server.push(gc::GC_FAILED_MSG{1, server.text("This name is taken", "该名字已被使用")});
    server.player.name = name;
    withoutRole_.erase(account_);
    pushRoles();
}

void LoginScript::enter(Long roleId) {
    const auto role = std::ranges::find(offered_, roleId, &RoleInfoData::roleUUID);
    if (role == offered_.end()) return;
    server.player.id = role->roleUUID;
    server.player.name = role->name;
    server.push(gc::GC_SCENE_INFO{});
}
