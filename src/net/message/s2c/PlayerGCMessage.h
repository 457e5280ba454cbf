/*
 * Decodes the messages around login, role choice and role creation, along with error texts and
 * data for the channel platform. Some bodies are empty, and their arrival is the whole message.
 * The others pass their fields to Wire in sending order, and unused fields are listed too because
 * they take up room in the stream. Nothing here checks values or acts on them; that is left to the
 * code that receives the decoded structs.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/RoleData.h"
#include "net/message/data/SecretaryData.h"

namespace gc {

struct GC_LOGIN_SUCCESS : EmptyBody {};

struct GC_LOGIN_FAILED {
    std::string reason;
    void wire(Wire& io) { io(reason); }
};

struct GC_ROLE_LIST {
    std::vector<RoleInfoData> roles;
    // It stays 0 by default even when roles is empty, so check it against the size before
    // indexing.
    s32 selectedIndex = 0;
    void wire(Wire& io) { io(roles, selectedIndex); }
};

/// The choices of role creation.
struct GC_ROLE_TEMPLATE {
    std::vector<Ref<SecretaryData>> templates;
    std::vector<TradeTypeData> professions;
    // The templates use a layout of their own, chosen by wireTemplate, while the professions use
    // their type's default one.
    void wire(Wire& io) { io(each(templates, &SecretaryData::wireTemplate), professions); }
};

struct GC_ROLE_RANDOM_NAME {
    std::string name;
    void wire(Wire& io) { io(name); }
};

struct GC_FAILED_MSG {
    // An s16 here but an s32 in GC_NOTIFY_EXCEPTION; the two bodies look alike but cannot share a
    // struct.
    s16 code = 0;
    std::string text;
    void wire(Wire& io) { io(code, text); }
};

struct GC_SCENE_INFO : EmptyBody {};

struct GC_ENTER_SCENE : EmptyBody {};

struct GC_NOTIFY_EXCEPTION {
    s32 code = 0;
    std::string text;
    void wire(Wire& io) { io(code, text); }
};

struct GC_BROWSER_URL {
    std::string url;
    void wire(Wire& io) { io(url); }
};

struct GC_PASSPORT_ID {
    // The numeric form of the id; GC_PASSPORT_ID_STR carries a string in its place.
    Long passportId;
    void wire(Wire& io) { io(passportId); }
};

struct GC_BAND_IOS_QUICK_LOGIN_ACCOUNT {
    s32 unusedValue = 0;
    std::string unusedText;
    void wire(Wire& io) { io(unusedValue, unusedText); }
};

struct GC_IS_NEED_BAND_QUICK_LOGIN_ACCOUNT {
    s32 unusedValue = 0;
    void wire(Wire& io) { io(unusedValue); }
};

/// The roles of an account on merged servers.
struct GC_ROLE_DETAIL_INFO {
    std::vector<RoleDetailInfoData> roles;
    void wire(Wire& io) { io(roles); }
};

struct GC_LOCAL_EXAM {
    std::string surveyUrl;
    std::string unusedText1, unusedText2;
    void wire(Wire& io) { io(surveyUrl, unusedText1, unusedText2); }
};

/// A text for the channel platform's report function.
struct GC_REPORT_USER_ACTION_INFO {
    std::string action;
    void wire(Wire& io) { io(action); }
};

/// The cookie for the next platform login. A secret: never log it.
struct GC_COOKIE_VALUE {
    std::string cookie;
    void wire(Wire& io) { io(cookie); }
};

/// The account id as text, which the client keeps without parsing it.
struct GC_PASSPORT_ID_STR {
    std::string passportId;
    void wire(Wire& io) { io(passportId); }
};

}  // namespace gc

GC_DECODER(PlayerGCMessage, GC_LOGIN_SUCCESS, GC_LOGIN_FAILED, GC_ROLE_LIST, GC_ROLE_TEMPLATE, GC_ROLE_RANDOM_NAME,
           GC_FAILED_MSG, GC_SCENE_INFO, GC_ENTER_SCENE, GC_NOTIFY_EXCEPTION, GC_BROWSER_URL, GC_PASSPORT_ID,
           GC_BAND_IOS_QUICK_LOGIN_ACCOUNT, GC_IS_NEED_BAND_QUICK_LOGIN_ACCOUNT, GC_ROLE_DETAIL_INFO, GC_LOCAL_EXAM,
           GC_REPORT_USER_ACTION_INFO, GC_COOKIE_VALUE, GC_PASSPORT_ID_STR);
