/*
 * Answers the settings menu, the spending confirmations, the notice board and two configuration
 * values, with messages built from the constant tables or from the request itself. The state kept
 * between requests is unasked_: the CG_SET_CONSUME_CONFIRM handler writes it and pushSpendings
 * reads it back. The two agree on a kind of spending by its number, which is its row in the table
 * plus one.
 */
#include <fmt/format.h>

#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/s2c/AnnouncementGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/SettingsGCMessage.h"
#include "standin/Script.h"

namespace {

constexpr const char* site = "https://example.com/brevo/";

struct Text {
    const char *english, *chinese;
};

// Row order is part of what the client sees: row 0 goes out as type 1 and row 5 as type 6, and
// unasked_ is keyed by the same numbers. A row inserted in the middle would shift the types after
// it.
constexpr Text spendings[] = {
    {"Ending a cool-down", "清除冷却时间"}, {"Buying stamina", "购买体力"},
    {"Speed collection", "加急领取收益"},   {"Training a secretary", "培养秘书"},
    {"Resetting a stage", "重置精英关卡"},  {"Adding arena tries", "增加竞技场次数"},
};

// Title first, then content, which may carry font markup that is passed on as it stands. A
// notice's position also decides the number in its link.
constexpr std::pair<Text, Text> notices[] = {
    {{"Grand opening", "盛大开业"},
     {"Welcome, boss! Log in every day this week for a gift.", "欢迎各位老板！本周每日登录即可领取礼包。"}},
    {{"Double revenue weekend", "周末双倍收益"},
     {"Every branch earns <font color='#298202'>twice as much</font> on Saturday and Sunday.",
      "周六、周日所有分公司<font color='#298202'>收益翻倍</font>。"}},
    {{"New secretaries", "新秘书登场"}, {"Three new faces are waiting to be hired.", "三位新秘书正等待您的招募。"}},
    {{"Maintenance", "停服维护"},
     {"The server rests on Tuesday from 04:00 to 05:00.", "服务器将于周二04:00至05:00维护。"}},
    {{"Keep your account safe", "账号安全提示"},
     {"Our staff will never ask for your password.", "工作人员绝不会向您索要密码。"}},
};

/// The settings menu, the choices that its pages send, and the notice board.
class SettingsScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.on(MessageType::CG_SETTINGS_OPEN_PANEL, {this, &SettingsScript::pushMenu});
        server.on(MessageType::CG_PAY_SHOW, {this, &SettingsScript::pushSpendings});
        server.on(MessageType::CG_ANNOUNCEMENT_PANNEL, {this, &SettingsScript::pushNotices});
        // The value goes straight back to the client and is not kept here.
        server.on(MessageType::CG_SOUND_CONFIG,
                  [this](Request& request) { server.push(gc::GC_SOUND_CONFIG{request.read<s32>()}); });
        server.on(MessageType::CG_BRANCH_QUALITY_CONFIG,
                  [this](Request& request) { server.push(gc::GC_BRANCH_QUALITY_CONFIG{request.read<s32>()}); });
        server.on(MessageType::CG_SET_CONSUME_CONFIRM, [this](Request& request) {
            // Stored inverted, so that a kind without a choice, which the map reads as false, is
            // still asked about. A choice with isShow off stores true, and pushSpendings then
            // sends false for it.
            for (const auto& choice : request.read<std::vector<CommonCGMessage::ConsumeConfirm>>())
                unasked_[choice.consumeType] = !choice.isShow;
        });
    }

    std::string text(const Text& text) const { return server.text(text.english, text.chinese); }

    void pushMenu() {
        // The texts go in as arguments rather than in the format string, so braces in them would
        // not be read as placeholders.
        const std::string faq = fmt::format(
            "{}<a href=\"{}help\"><u><font color='#1a6fc4'>{}</font></u></a>",
            server.text(
                "<b>How do I earn gold?</b><br>Collect your company's revenue, and upgrade its branches to raise "
                "it.<br><br>"
                "<b>How do I get stamina back?</b><br>It returns with time, and some quests give a little.<br><br>"
                "<b>Is my progress saved?</b><br>Yes, with your account.<br><br>",
                "<b>如何获得金币？</b><br>领取公司收益，升级分公司可以提高收益。<br><br>"
                "<b>如何恢复体力？</b><br>体力会随时间恢复，部分任务也会奖励体力。<br><br>"
                "<b>游戏进度会保存吗？</b><br>会，进度随账号保存。<br><br>"),
            site, server.text("More answers", "更多解答"));
        server.push(gc::GC_SETTINGS_PANEL{{
            {1, server.text("Sound", "声音设置"), 1, 1, "", ""},
            {2, server.text("Spending Tips", "消费提示"), 1, 1, "", ""},
            {6, server.text("FAQ", "常见问题"), 1, 1, faq, ""},
            {7, server.text("Forum", "官方论坛"), 1, 1, "", std::string(site) + "forum"},
            {3, server.text("Link Account", "绑定账号"), 1, 0, "", ""},
        }});
    }

    void pushSpendings() {
        gc::GC_PAY_SHOW list;
        for (const Text& name : spendings) {
            // Counted before the push: the third row finds two entries in the list and gets type
            // 3.
            const int type = int(list.confirmations.size()) + 1;
            list.confirmations.push_back({type, !unasked_[type], text(name)});
        }
        server.push(list);
    }

    void pushNotices() {
        gc::GC_ANNOUNCEMENT_PANNEL board;
        for (const auto& [title, content] : notices) {
            // The size is read before the new entry goes in, so the first notice links to number
            // 1, not 0.
            board.announcements.push_back(
                {text(title), text(content), fmt::format("{}news/{}", site, board.announcements.size() + 1)});
        }
        server.push(board);
    }

    std::map<int, bool> unasked_;  // by kind of spending
};

const Script::Registration<SettingsScript> registration;

}  // namespace
