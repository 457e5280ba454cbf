/*
 * Plays the main and daily quests from two constant tables. Arrival at the holdings builds both
 * lists anew and pushes them; later requests find a quest by its id or uuid, check its stage,
 * change it and push the result. A quest's stage is kept solely in its three button flags, which
 * setStage() writes and findDaily() reads back. Both kinds of quest pay out through reward().
 */
#include <fmt/format.h>
#include <algorithm>

#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/QuestGCMessage.h"
#include "platform/Clock.h"
#include "shell/constants/ConstantType.h"
#include "standin/Script.h"

namespace {

constexpr int dailyChances = 10;
constexpr int giftTemplate = 9500, giftRarity = 3, giftCatalogue = 15;
constexpr double workTime = 5000;  // milliseconds from accepting a daily quest until it is done

enum class Stage { Offered, UnderWay, Done };

struct Sample {
    const char *title[2], *goal[2];  // English, Chinese
    Stage stage;
};

// The order here is the order of handing in. The first must start as Done, because a later one
// becomes Done only when the quest ahead of it is handed in.
constexpr Sample mainSamples[] = {
    {{"First Profits", "第一桶金"}, {"Collect the company's revenue", "领取一次公司收益"}, Stage::Done},
    {{"Room to Grow", "扩大经营"}, {"Raise a branch to level 35", "将一家分公司升到35级"}, Stage::UnderWay},
    {{"A Right Hand", "得力助手"}, {"Hire another secretary", "再招募一名秘书"}, Stage::UnderWay},
    {{"Market Leader", "行业领袖"}, {"Beat the Old Town Traders", "击败老城区商会"}, Stage::Offered},
};
constexpr Sample dailySamples[] = {
    {{"Morning Round", "晨间巡视"}, {"Visit three of your branches", "巡视三家分公司"}, Stage::Offered},
    {{"Staff Training", "员工培训"}, {"Train a secretary once", "培训一次秘书"}, Stage::Offered},
    {{"Good Neighbours", "睦邻友好"}, {"Help a friend's company", "帮助一位好友的公司"}, Stage::UnderWay},
};

// Leaves exactly one of the three buttons enabled. findDaily() depends on that to tell the stage,
// so the flags should not be set one by one elsewhere.
void setStage(QuestData& quest, Stage stage) {
    quest.acceptBtnEnable = stage == Stage::Offered;
    quest.cancelBtnEnable = stage == Stage::UnderWay;
    quest.finishBtnEnable = stage == Stage::Done;
}

/// Handing in a main quest finishes the next one; a daily quest finishes itself a little after it was accepted.
class QuestScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Holdings, {this, &QuestScript::enter});
        server.on(MessageType::CG_GET_ITEM_INFO_TIPS, [this](Request& request) {
            if (request.read<s32>() == giftTemplate) server.push(gc::GC_GET_ITEM_INFO_TIPS{gift()});
        });
        server.on(MessageType::CG_FINISH_QUEST, [this](Request& request) { finishMain(request.read<s32>()); });
        server.on(MessageType::CG_ACCEPT_DAILY_QUEST,
                  [this](Request& request) { accept(request.read<std::string>()); });
        server.on(MessageType::CG_GIVEUP_DAILY_QUEST,
                  [this](Request& request) { move(request.read<std::string>(), Stage::UnderWay, Stage::Offered); });
        server.on(MessageType::CG_FINISH_DAILY_QUEST,
                  [this](Request& request) { finishDaily(request.read<std::string>()); });
    }

    void enter() {
        main_.clear();
        daily_.clear();
        // The size is read before the quest is added, hence the + 1: the first quest gets number
        // 1.
        for (const Sample& sample : mainSamples) main_.push_back(questOf(sample, int(main_.size()) + 1));
        for (const Sample& sample : dailySamples) {
            daily_.push_back(questOf(sample, int(daily_.size()) + 1));
            // Here the quest is already in the list, so the size is its number: the uuids are
            // "d1", "d2" and "d3". Daily requests name a quest by this uuid, main ones by
            // `questId`.
            daily_.back()->uuid = fmt::format("d{}", daily_.size());
        }
        server.push(gc::GC_COMMON_QUEST_LIST{main_});
        pushDaily();
    }

    // The number scales the rewards: quest 1 brings 5000 gold, 5 power and 40 honor, quest 2
    // brings 10000, 0 and 80, as `number % 2` gives the power to odd numbers only.
    Ref<QuestData> questOf(const Sample& sample, int number) const {
        const auto quest = make<QuestData>();
        quest->questId = number;
        quest->questTitle = server.text(sample.title[0], sample.title[1]);
        quest->simpleDesc = server.text(sample.goal[0], sample.goal[1]);
        // Built from `simpleDesc`, which therefore has to be set first.
        quest->desc = fmt::format("{} <a href='event:2'><u><font color='#2fa84a'>{}</font></u></a>", quest->simpleDesc,
                                  server.text("(Go)", "(前往)"));
        quest->info = server.text("A company that keeps moving keeps earning.", "公司不断发展，收益才会源源不断。");
        quest->moneyType = ConstantType::MONEY_TYPE_JIN_BI;
        quest->moneyAmount = 5000 * number;
        quest->prestigeBonus = number % 2 * 5;
        quest->reputationBonus = 40 * number;
        const auto item = gift();
        quest->itemBonus = {{item->name, s16(number), item->rarity, item->icon, item->templateId, ""}};
        setStage(*quest, sample.stage);
        return quest;
    }

    Ref<CommonItem> gift() const {
        const auto item = make<CommonItem>();
        item->templateId = giftTemplate;
        item->name = server.text("Quest Gift", "任务礼物");
        item->desc = server.text("A small thanks for a job well done.", "出色完成任务的小小谢礼。");
        item->icon = "503";
        item->rarity = giftRarity;
        item->itemCatalogue = giftCatalogue;
        return item;
    }

    void pushDaily() { server.push(gc::GC_DAILY_QUEST_LIST{1, doneToday_, dailyChances, daily_}); }

    void reward(const QuestData& quest) {
        server.add(&SamplePlayer::gold, quest.moneyAmount);
        server.add(&SamplePlayer::power, quest.prestigeBonus);
        server.add(&SamplePlayer::honor, quest.reputationBonus);
        server.push(gc::GC_FINISH_QUEST{});
    }

    // Only a quest whose finish button is enabled can be handed in, so unknown ids and repeated
    // requests pay nothing.
    void finishMain(int questId) {
        const auto found = std::ranges::find_if(
            main_, [&](QuestData* quest) { return quest->questId == questId && quest->finishBtnEnable; });
        if (found == main_.end()) return;
        // Paid before the erase, which makes `found` invalid.
        reward(**found);
        main_.erase(found);
        server.push(gc::GC_REMOVE_QUEST{questId});
        // After the last quest there is no front() to finish, so an empty list is sent in place of
        // an update.
        if (main_.empty()) return server.push(gc::GC_COMMON_QUEST_LIST{});
        setStage(*main_.front(), Stage::Done);
        server.push(gc::GC_QUEST_UPDATE{main_.front()});
    }

    // Null when the uuid is unknown or the quest is in another stage. Callers use this as their
    // guard against requests that come twice or out of turn.
    Ref<QuestData> findDaily(const std::string& uuid, Stage stage) const {
        for (QuestData* quest : daily_) {
            const Stage own = quest->finishBtnEnable   ? Stage::Done
                              : quest->cancelBtnEnable ? Stage::UnderWay
                                                       : Stage::Offered;
            if (quest->uuid == uuid && own == stage) return quest;
        }
        return nullptr;
    }

    void move(const std::string& uuid, Stage from, Stage to) {
        const auto quest = findDaily(uuid, from);
        if (!quest) return;
        setStage(*quest, to);
        server.push(gc::GC_UPDATE_DAILY_QUEST{quest});
    }

    // The timer goes through the same stage check: if the quest was given up and is still on offer
    // when the time is up, move() finds nothing under way and leaves it alone.
    void accept(const std::string& uuid) {
        move(uuid, Stage::Offered, Stage::UnderWay);
        // `uuid` is captured by value, since the reference ends with the request long before the
        // timer runs.
        Clock::setTimeout(workTime, {this, [this, uuid] { move(uuid, Stage::UnderWay, Stage::Done); }});
    }

    void finishDaily(const std::string& uuid) {
        const auto quest = findDaily(uuid, Stage::Done);
        if (!quest) return;
        reward(*quest);
        // The quest goes back on offer and can be accepted again.
        setStage(*quest, Stage::Offered);
        // Stops at the daily number: 9 becomes 10, and 10 stays 10. The sum is an int, hence the
        // cast back.
        doneToday_ = s16(std::min(doneToday_ + 1, dailyChances));
        // The count of quests done is part of the list message, so the whole list goes out and not
        // just the one quest.
        pushDaily();
    }

    std::vector<Ref<QuestData>> main_, daily_;
    s16 doneToday_ = 0;
};

const Script::Registration<QuestScript> registration;

}  // namespace
