#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Bench.h"
#include "components/Scroller.h"
#include "components/talk/TalkShow.h"
#include "handler/ArenaHandler.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
#include "net/base/Frame.h"
#include "net/base/WireBytes.h"
#include "net/message/s2c/ArenaGCMessage.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "net/message/s2c/EmployeeGCMessage.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "platform/Loop.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "utils/StringUtil.h"
#include "view/arena/DuiShouList.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"

namespace {

constexpr int second = 24;  // frames
constexpr int longStaff = 60, hugeStaff = 10000;
constexpr const char* employeesLink = "36";

Point middle() { return {StageManager::stageWidth() / 2, StageManager::stageHeight() / 2}; }

/// The visible scroller below the node whose content reaches furthest beyond its view.
Scroller* longestList(Player& player) {
    Scroller* longest = nullptr;
    for (Scroller* one : player.all<Scroller>()) {
        if (one->verticalScroll() && (!longest || one->viewport()->height() > longest->viewport()->height()))
            longest = one;
    }
    if (!longest) throw std::runtime_error("No list scrolls");
    return longest;
}

/// The employee list with so many employees, flung three times and left to glide each time.
void flingTheStaffList(Bench& bench, const std::string& name, int count) {
    Player& player = bench.player();
    LinkManager::link(employeesLink);
    player.wait(1s);
    std::vector<Ref<EmployeeModel>> staff;
    for (int i = 0; i < count; ++i) {
        const auto& one = staff.emplace_back(make<EmployeeModel>());
        one->eid = Long(u64(5000 + i));
        one->ename = fmt::format("Clerk {}", i + 1);
        one->eimgid = i % 20 + 1;
        one->enature = i % 7 + 1;
    }
    // One message holds at most a few hundred employees; a longer staff goes straight into the model.
    if (count <= longStaff) {
        player.receive(gc::GC_EMPLOYEE_LIST{staff});
    } else {
        EmployeeModelLocator::edit(ModelWriter())->setEmployeeList(staff);
    }
    player.wait(1s);
    Scroller* list = longestList(player);
    const Point start = list->stageBounds().center() + Point{0, list->height() / 4};
    bench.frames(name, [&] {
        for (int fling = 0; fling < 3; ++fling) {
            bench.drag(start, {0, -45}, 4);
            player.waitFrames(2 * second);
        }
    });
    PanelManager::getInstance()->closeCurrentPanel();
    player.wait(1s);
}

/// Moves on frame by frame until the condition holds; throws after a game minute.
void waitFor(Player& player, const std::function<bool()>& done) {
    for (int frames = 0; !done(); ++frames) {
        if (frames > 60 * second) throw std::runtime_error("Waited a minute in vain");
        player.waitFrames(1);
    }
}

void printOpening(const std::string& screen, const Object* built, const Figures& frames, double decoded,
                  const std::vector<std::string>& failures) {
    fmt::print("opened\t{}\t{}\t{}\t{:.3f}\t{:.3f}\t{}\t{}\n", GameConfig::platform, screen,
               built ? className(*built) : "nothing", frames.max, decoded, failures.size(),
               failures.empty() ? "" : failures.front());
}

/// From the report to the result window, which is then closed by a touch beside its buttons. The frames up to the face,
/// which include loading it, count as its first opening.
void watchAGroupBattle(Bench& bench) {
    Player& player = bench.player();
    FaceManager& faces = *FaceManager::getInstance();
    const auto key = FaceType::FACE_GROUP_BATTLE;
    const auto result = [] { return ScreenProbe::panelToRead(PanelType::GROUP_BATTLE_RESULT); };
    const Figures opening = bench.frames(fmt::format("opening face {}", int(key)), [&] {
        player.receive(BattleReports::groupReport({}, int(faces.currentShowFaceType())));
        waitFor(player, [&] { return faces.currentShowFaceType() == key; });
    });
    printOpening(fmt::format("face {}", int(key)), ScreenProbe::faceToRead(key), opening, bench.meter().decoded(), {});
    bench.frames("group battle", [&] {
        waitFor(player, [] { return PanelManager::getInstance()->shows(PanelType::GROUP_BATTLE_RESULT); });
    });
    player.tapAt(result()->localToGlobal({20, 20}));
    player.wait(1s);
}

/// `BREVO_BENCH_OPENINGS` limits the first openings to the screens that it lists, as "face 1013,panel 114", and the
/// run to them; without it every screen opens.
bool chosen(const std::string& screen) {
    const char* only = std::getenv("BREVO_BENCH_OPENINGS");
    if (!only || !*only) return true;
    const std::string list = std::string(",") + only + ",";
    return list.find("," + screen + ",") != std::string::npos;
}

/// `BREVO_BENCH_PERF` names the control pipe of `perf record --control fifo:PATH -D -1`, which records each chosen
/// opening alone.
void tellPerf(const char* command) {
    const char* pipe = std::getenv("BREVO_BENCH_PERF");
    if (!pipe || !*pipe) return;
    std::ofstream(pipe) << command << '\n' << std::flush;
}

/// Opens a screen as an event of its own, then lets it run for two seconds; the first such opening in the process.
void openFirstTime(Bench& bench, const std::string& kind, int key, const std::function<const Object*()>& open) {
    if (!chosen(fmt::format("{} {}", kind, key))) return;
    const Object* screen = nullptr;
    std::vector<std::string> failures;
    Object listener;
    Loop::failed().connect(&listener, [&](const std::string& what) { failures.push_back(what); });
    tellPerf("enable");
    const Figures figures = bench.frames(fmt::format("opening {} {}", kind, key), [&] {
        Loop::run([&] { screen = open(); });
        bench.player().waitFrames(2 * second);
        // Downloads come one round trip a frame: a long loading is followed to its end.
        waitFor(bench.player(), [&] { return bench.player().server().http.answersDue() == 0; });
    });
    tellPerf("disable");
    printOpening(fmt::format("{} {}", kind, key), screen, figures, bench.meter().decoded(), failures);
}

void openEveryScreen(Bench& bench) {
    FaceManager& faces = *FaceManager::getInstance();
    PanelManager& panels = *PanelManager::getInstance();
    const FaceType home = faces.currentShowFaceType();
    for (const FaceType key : faces.registeredFaces()) {
        if (faces.isFaceHadInited(key) || !chosen(fmt::format("face {}", int(key)))) continue;
        openFirstTime(bench, "face", int(key), [&] {
            Doors::open(key, Opening::asHeld());
            return ScreenProbe::faceToRead(key);
        });
        Doors::open(home, Opening::asHeld(Opening::Move::JumpBack));
        bench.player().wait(1s);
    }
    for (const PanelType key : panels.registeredPanels()) {
        if (!chosen(fmt::format("panel {}", int(key)))) continue;
        openFirstTime(bench, "panel", int(key),
                      [&] { return ScreenProbe::shown<const BasePanel>(key, Opening::asHeld()).get(); });
        panels.closeCurrentPanel();
        bench.player().wait(1s);
    }
    for (const PanelType key : panels.registeredPrompts()) {
        if (!chosen(fmt::format("prompt {}", int(key)))) continue;
        openFirstTime(bench, "prompt", int(key), [&] { return ScreenProbe::showPrompt<const BasePanel>(key).get(); });
        panels.closePromptPanel();
        bench.player().wait(1s);
    }
}

/// A message of that many characters, of words as the server's messages have them.
std::string wireText(std::size_t length) {
    static constexpr const char* words[] = {"Golden",  "Dragon",  "Trading", "Company",  "of",       "the",
                                            "Eastern", "Harbour", "Grand",   "Merchant", "Holdings", "Prosperity"};
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i) text += std::string(words[i * 7 % std::size(words)]) + " ";
    text.resize(length);
    return text;
}

/// A player's name of that many Chinese characters, which cost the most to lay out.
std::string wireName(std::size_t length) { return StringUtil::repeat("商会", int(length / 2)); }

constexpr std::size_t longName = 600, longMessage = 3000;
constexpr int contestRows = 8;

/// The player's matches of the contest, against opponents of such names.
std::vector<CeoWarMyReportListInfoData> matches(std::size_t nameLength) {
    std::vector<CeoWarMyReportListInfoData> all;
    for (int i = 0; i < contestRows; ++i) {
        all.push_back({.warType = 1,
                       .stage = i < 4 ? 4 : 6,
                       .stageStep = i + 1,
                       .opponentUUId = Long(u64(7000 + i)),
                       .opponentName = fmt::format("{} ", i) + wireName(nameLength),
                       .reportIdList = {{Long(u64(900 + i)), 1}, {Long(u64(950 + i)), -1}, {Long(u64(990 + i)), 1}}});
    }
    return all;
}

/// The longest frame of the steps, which update a screen.
void printUpdate(Bench& bench, const std::string& name, const std::function<void()>& steps) {
    bench.meter().start();
    steps();
    fmt::print("updated\t{}\t{}\t{:.3f}\n", GameConfig::platform, name, Figures::of(bench.meter().stop()).max);
    std::fflush(stdout);
}

/// The window that the first message opens, then filled again by the second, whose frames are measured: the longest
/// is the update's figure. The window is then closed.
template <class Message>
void updateWithLongTexts(Bench& bench, const std::string& name, const Message& first, const Message& second) {
    Player& player = bench.player();
    player.receive(first);
    player.wait(1s);
    printUpdate(bench, name, [&] {
        player.receive(second);
        player.waitFrames(2);
    });
    PanelManager::getInstance()->closeCurrentPanel();
    player.wait(1s);
}

/// Screens updated with texts from the server far longer than their boxes: eight names of 600 characters in each
/// window of the contest's records, with long messages beneath them, and a line of a dialogue (a plot message).
void updateWithLongWireTexts(Bench& bench) {
    using gc::GC_CEOWAR_MY_REPORT_STAGE1, gc::GC_CEOWAR_MY_REPORT_STAGE2;
    updateWithLongTexts(bench, "knockout record", GC_CEOWAR_MY_REPORT_STAGE2{.matches = matches(8), .info = "Top 4"},
                        GC_CEOWAR_MY_REPORT_STAGE2{.matches = matches(longName), .info = wireText(longName)});
    updateWithLongTexts(bench, "preliminary record",
                        GC_CEOWAR_MY_REPORT_STAGE1{.matches = matches(8), .summary = "Won", .detail = "Next round"},
                        GC_CEOWAR_MY_REPORT_STAGE1{
                            .matches = matches(longName), .summary = wireText(longName), .detail = wireText(longName)});

    Player& player = bench.player();
    const auto talk = Stage::instance()->add(make<TalkShow>());
    const auto line = [](std::size_t nameLength, std::size_t wordsLength) {
        return StoryDetailInfoData{.humanName = wireName(nameLength), .storyDetail = wireText(wordsLength)};
    };
    talk->startTalk({line(8, 40)}, {});
    player.wait(1s);
    printUpdate(bench, "dialogue line", [&] {
        Loop::run([&] { talk->startTalk({line(longName, longMessage)}, {}); });
        player.waitFrames(2);
    });
    talk->removeFromParent();
    player.wait(1s);
}

/// An arena ladder of so many opponents, ranked from `firstRank` on.
gc::GC_SHOW_ARENA_PANEL ladder(int count, int firstRank) {
    gc::GC_SHOW_ARENA_PANEL arena{5, 10, 1, 0, {Long(u64(1001)), "Alex", 32, 12, 101, 3}, {}};
    for (int i = 0; i < count; ++i) {
        arena.opponents.push_back(
            {Long(u64(7000 + i)), fmt::format("Rival {}", firstRank + i), 30 + i % 40, firstRank + i, i % 20 + 1});
    }
    return arena;
}

/// The arena, built afresh, opened on a ladder of that many opponents that comes as its answer, until its list has been
/// filled, and then given another ladder of the same length: the longest frame of each. A ladder that no message holds
/// goes to the handler, as a message would.
void arenaWithOpponents(Bench& bench, int count) {
    Player& player = bench.player();
    FaceManager& faces = *FaceManager::getInstance();
    const FaceType home = faces.currentShowFaceType();
    faces.disposeFace(FaceType::FACE_JINGJICHANG);
    player.server().silence(MessageType::CG_SHOW_ARENA_PANEL);
    // Made before the frames are measured, as the server makes them.
    const gc::GC_SHOW_ARENA_PANEL atOpening = ladder(count, 1), later = ladder(count, 2);
    const bool fits = encodeBody(later).size() <= Frame::longestBody;
    const auto arrive = [&](const gc::GC_SHOW_ARENA_PANEL& message) {
        if (fits) return player.receive(message);
        Loop::run([&] { ArenaHandler::GC_SHOW_ARENA_PANEL(message); });
    };
    const std::string name = fmt::format("arena, {} opponents", StringUtil::insertDelimiter(std::to_string(count)));
    printUpdate(bench, name + ": first opening", [&] {
        Loop::run([] { Doors::open(FaceType::FACE_JINGJICHANG, Opening::asHeld()); });
        player.waitFrames(second);
        arrive(atOpening);
        // The list's first fill, behind the busy mask, and a second after it.
        waitFor(player, [] {
            if (const auto phone = DuiShouList::ins.lock()) return phone->dataGot();
            const auto tablet = WebDuiShouList::ins.lock();
            return tablet && tablet->pages()->pageCount() > 0 && !MaskLoading::inShowing();
        });
        player.waitFrames(second);
    });
    printUpdate(bench, name + ": update", [&] {
        arrive(later);
        player.waitFrames(second);
    });
    Doors::open(home, Opening::asHeld(Opening::Move::JumpBack));
    player.wait(1s);
}

}  // namespace

Figures showTheFirstFoundSoulLine(Bench& bench, Language language) {
    const std::string name = language == Language::Chinese ? wireName(longName) : wireText(longName);
    // The middle hunter's line stands about the middle of the phone's stage, where the most of its lines fit.
    constexpr s32 hunter = 2, orange = 5;
    return bench.frames("found soul's first line", [&] {
        bench.player().receive(gc::GC_CLICK_HUNTER{name, orange, name, hunter});
        // Until the line has gone, about a second later.
        bench.player().waitFrames(2 * second);
    });
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all{
        {"home still",
         [](Bench& bench) { bench.frames("home still", [&] { bench.player().waitFrames(10 * second); }); }},
        {"home memory", [](Bench&) { fmt::print("memory\t{}\t{:.1f}\n", GameConfig::platform, residentMiB()); }},
        {"map dragged",
         [](Bench& bench) {
             bench.frames("map dragged", [&] {
                 bench.drag(middle(), {-6, -3}, 3 * second);
                 bench.drag(middle(), {6, 3}, 3 * second);
             });
         }},
        {"list flung", [](Bench& bench) { flingTheStaffList(bench, "list flung", longStaff); }},
        {"10,000 rows flung", [](Bench& bench) { flingTheStaffList(bench, "10,000 rows flung", hugeStaff); }},
        {"group battle", watchAGroupBattle},
        {"long wire texts", updateWithLongWireTexts},
        {"first openings", openEveryScreen},
        {"every screen's long texts", updateEveryScreenWithLongTexts},
        {"arena opponents",
         [](Bench& bench) {
             for (const int count : {1000, 10000}) arenaWithOpponents(bench, count);
         }},
    };
    // `BREVO_BENCH_SCENARIOS` limits the run to the scenarios that it names, as "list flung;10,000 rows flung".
    if (const char* named = std::getenv("BREVO_BENCH_SCENARIOS"); named && *named) {
        static const std::vector<Scenario> some = [&] {
            const std::string list = std::string(";") + named + ";";
            std::vector<Scenario> kept;
            std::ranges::copy_if(all, std::back_inserter(kept), [&](const Scenario& one) {
                return list.find(std::string(";") + one.name + ";") != std::string::npos;
            });
            return kept;
        }();
        return some;
    }
    if (!std::getenv("BREVO_BENCH_OPENINGS")) return all;
    static const std::vector<Scenario> limited{
        {"group battle",
         [](Bench& bench) {
             if (chosen("face 1034")) watchAGroupBattle(bench);
         }},
        {"first openings", openEveryScreen},
    };
    return limited;
}
