// The client's frames on its screens, its start and its memory. Each tree, and each start, runs in a process of its
// own, because the application starts once in a process; this program starts itself for each and writes the report.

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "Bench.h"
#include "app/Options.h"
#include "app/Wiring.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/display/PictureDecoder.h"
#include "platform/io/Files.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "standin/scripts/LoginScript.h"
#include "view/common/frame/MaskLoading.h"

namespace {

// Printed to stderr, with exit code 2, when the arguments fit none of these forms. The options are
// matched by position, so --runs and --starts must both be given, in this order.
constexpr const char* usage = R"(Usage: brevo-frames [--runs N --starts N]
                                     measures both trees 3 times and starts each 5 times, and writes the report
       brevo-frames --tree TREE      the figures of one tree, as lines
       brevo-frames --start TREE     one start to a usable login screen
       brevo-frames --found-soul TREE en|cn
                                     the first found soul's line in that language, with long names
)";

// Each name goes to the child process as its argument and is also the key of its results, so a
// tree added here appears in every table.
constexpr const char* trees[] = {"android", "ipad"};
constexpr const char* languages[] = {"en", "cn"};
// A screen's first opening, and an update of a screen, take no frame longer than one at 60 Hz.
constexpr double openingBudget = 1000.0 / 60, startBudget = 100, memoryBudget = 110;  // ms, ms, MiB

/// The most that the 99th percentile of a recording's frames may take, in bare full-screen blits of the same run: a
/// drag moves what is already painted, so it has the least.
double p99BudgetInBlits(const std::string& frames) { return frames == "map dragged" ? 5 : 10; }

/// A folder of its own for the application's storage, removed at the end.
class Storage {
public:
    // mkdtemp writes the unique ending over the six X's in the string's own buffer, so that buffer
    // must be writable; folder_ keeps the finished path. The application's storage points there
    // from now on, which is why a Storage is made before the Bench or Player that uses it.
    Storage() {
        std::string folder = std::filesystem::temp_directory_path() / "brevo-bench-XXXXXX";
        folder_ = mkdtemp(folder.data());
        Files::storage() = Folder(folder_);
    }
    // A copy would remove the folder when it goes, while the first object still uses it.
    Storage(const Storage&) = delete;
    ~Storage() { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

// The declaration order matters: locals go in reverse, so the Bench is gone before Storage removes
// the folder beneath it. The figures leave as tab-separated lines on stdout, which TreeRuns::add
// reads in the reporting process.
int measureTree(const std::string& tree) {
    Platform::start(Platform::Display::Offscreen);
    Storage storage;
    // The same seed in every run gives the same random numbers, so that the runs of a tree can be
    // compared.
    Random::seed(1);
    Bench bench(tree);
    bench.player().wait(3s);
    // All scenarios share one process and one player, so each starts from what the one before
    // left. The memory figure comes second in the full list, before lists, battles and other
    // screens are opened, and so stands for the home screen.
    for (const Scenario& scenario : scenarios()) scenario.run(bench);
    Object::collect();
    return 0;
}

/// The first found soul's line of a process, after the login and three seconds on the home screen.
int measureTheFirstFoundSoulLine(const std::string& tree, const std::string& language) {
    Platform::start(Platform::Display::Offscreen);
    Storage storage;
    Random::seed(1);
    // Any language but "cn" counts as English, here and in the texts of the line.
    Bench bench(tree, language == "cn" ? Language::Chinese : Language::English);
    bench.player().wait(3s);
    const Figures line = ::showTheFirstFoundSoulLine(bench, language == "cn" ? Language::Chinese : Language::English);
    fmt::print("found soul\t{}\t{}\t{:.3f}\n", tree, language, line.max);
    Object::collect();
    return 0;
}

/// Prints the moment at which the login scene first shows a login button with no mask over it.
int start(const std::string& tree) {
    Platform::start(Platform::Display::Offscreen);
    Storage storage;
    const double serverBegan = steadyMilliseconds(), serverCpu = processMilliseconds();
    Player player(tree);
    Options options{.platform = tree, .package = Files::storage().root() + "/package"};
    player.loginScript().layOutPackage(options.package);
    const double serverTime = steadyMilliseconds() - serverBegan,
                 serverProcessorTime = processMilliseconds() - serverCpu;
    options.useFolders();
    launchGame(options);
    Object watcher;
    // Painting comes before the check, so the printed moment includes the painting of the frame
    // that first shows the button. The handler refers to locals of this function, which last
    // because Platform::run returns only after the quit below.
    Clock::frameEnded().connect(&watcher, [&] {
        Stage::instance()->paint();
        if (MaskLoading::inShowing() || !player.named(GameConfig::isPhone() ? "gameLoginButton" : "ipadAcountLoginbtn"))
            return;
        // The second field after the tree is the server's wall time, and the first is the bare
        // clock reading, not a duration: this process does not know when its parent launched it,
        // so report() subtracts both the launch and the server's share. The processor time has the
        // server's share taken off already.
        fmt::print("start\t{}\t{:.3f}\t{:.3f}\t{:.3f}\n", tree, steadyMilliseconds(), serverTime,
                   processMilliseconds() - serverProcessorTime);
        std::fflush(stdout);
        Platform::quit();
    });
    return Platform::run();
}

/// The lines that a run of this program with these options printed.
std::vector<std::vector<std::string>> runSelf(const std::string& options) {
    // popen hands the command to a shell; exec replaces that shell with the program, so pclose
    // gets the program's own exit status. The quotes keep a path with spaces in one piece, while
    // the options are left for the shell to split.
    const std::string command =
        fmt::format("exec '{}' {}", std::filesystem::read_symlink("/proc/self/exe").string(), options);
    std::vector<std::vector<std::string>> lines;
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("Cannot run " + command);
    char buffer[4096];
    // A printed line must stay below 4096 bytes with its newline, because fgets hands over a
    // longer one in pieces and each piece would count as a line.
    while (std::fgets(buffer, sizeof buffer, output)) {
        std::istringstream line(buffer);
        auto& fields = lines.emplace_back();
        // The newline stays on until the line is split: an "opened" line without failures ends in
        // a tab and a newline, and only that newline makes getline yield the last, empty field. It
        // is then cut off the last field.
        for (std::string field; std::getline(line, field, '\t');) fields.push_back(field);
        if (!fields.empty() && fields.back().ends_with('\n')) fields.back().pop_back();
    }
    // A failed run is only reported here; the lines that it printed before failing still count.
    if (pclose(output) != 0) fmt::print(stderr, "brevo-frames: {} failed\n", options);
    return lines;
}

const char* verdict(bool met) { return met ? "met" : "**MISSED**"; }

double median(const std::vector<double>& values) { return Figures::of(values).median; }
double worst(const std::vector<double>& values) { return Figures::of(values).max; }

/// The figures of the runs of one tree, by what was measured; each run adds one value to each list.
struct TreeRuns {
    struct Frames {
        // Kept as printed, and overwritten by each run, so the report shows those of the last one.
        std::string count, pixels;
        std::vector<double> median, p99, max;
        std::vector<double> medianBlits, p99Blits;  // each run's figure over its own blit
    };
    struct Opening {
        std::string screen;
        std::vector<double> longest, decoded;
        // Empty as long as no run failed. A later run without failures does not clear it, so one
        // bad run in three is enough to miss the budget.
        std::string failure;
    };
    // The maps sort by name; these lists keep the order in which the names first came, which is
    // the order of the table's rows.
    std::vector<std::string> order;
    std::map<std::string, Frames> frames;
    std::vector<std::string> openingOrder;
    std::map<std::string, Opening> openings;
    std::vector<std::string> updateOrder;
    std::map<std::string, std::vector<double>> updates;  // the longest frame of each run
    struct Screen {
        std::string screen, slowest;
        std::vector<double> longest;
    };
    std::vector<std::string> screenOrder;
    std::map<std::string, Screen> screens;  // updated with long texts by their feature's messages
    std::vector<double> blit, resident;

    // The first field tells the kind of line, the second the tree, which the caller knows already;
    // other kinds are ignored. A line with too few fields, or with text in place of a number,
    // throws and ends the whole report.
    void add(const std::vector<std::string>& line) {
        // Openings are left out here because each also prints an "opened" line, which carries the
        // longest frame together with the class and the failures.
        if (line.at(0) == "frames" && !line.at(2).starts_with("opening ")) {
            if (!frames.contains(line.at(2))) order.push_back(line.at(2));
            Frames& one = frames[line.at(2)];
            one.count = line.at(3);
            one.pixels = line.at(8);
            one.median.push_back(std::stod(line.at(4)));
            one.p99.push_back(std::stod(line.at(5)));
            one.max.push_back(std::stod(line.at(6)));
            // Dividing by the blit of the same run takes out much of the machine's speed at that
            // time: a median of 1.2 ms with a blit of 0.4 ms counts as 3 blits.
            const double blit = std::stod(line.at(7));
            one.medianBlits.push_back(one.median.back() / blit);
            one.p99Blits.push_back(one.p99.back() / blit);
        } else if (line.at(0) == "blit") {
            blit.push_back(std::stod(line.at(2)));
        } else if (line.at(0) == "opened") {
            if (!openings.contains(line.at(2))) openingOrder.push_back(line.at(2));
            Opening& one = openings[line.at(2)];
            one.screen = line.at(3);
            one.longest.push_back(std::stod(line.at(4)));
            one.decoded.push_back(std::stod(line.at(5)));
            if (line.at(6) != "0") one.failure = line.at(7);
        } else if (line.at(0) == "updated") {
            if (!updates.contains(line.at(2))) updateOrder.push_back(line.at(2));
            updates[line.at(2)].push_back(std::stod(line.at(3)));
        } else if (line.at(0) == "screen") {
            if (!screens.contains(line.at(2))) screenOrder.push_back(line.at(2));
            Screen& one = screens[line.at(2)];
            one.screen = line.at(3);
            // Added before the comparison, so that the first run always sets the slowest message.
            // With 12.1, 15.3 and 14.0 ms, the second run's message replaces the first's and the
            // third changes nothing.
            one.longest.push_back(std::stod(line.at(4)));
            // The message of the run that took longest.
            if (one.longest.back() == worst(one.longest)) one.slowest = line.at(5);
        } else if (line.at(0) == "memory") {
            resident.push_back(std::stod(line.at(2)));
        }
    }
};

// The children run one after another, since runSelf reads each to its end, so they do not compete
// for the processor. The runs of the trees all finish before the first table; those for the found
// soul and the starts take place while their own tables are written. The result is the exit code:
// 0 when every budget is met, otherwise 1.
int report(int runs, int starts) {
    bool allMet = true;
    std::map<std::string, TreeRuns> results;
    for (const char* tree : trees) {
        for (int run = 0; run < runs; ++run) {
            for (const auto& line : runSelf(fmt::format("--tree {}", tree))) results[tree].add(line);
        }
    }
    fmt::print(
        "Medians of {} runs a tree; processor time of the whole process; a frame over the blit of its own run.\n\n"
        "| tree | frames of | count | median ms | p99 ms | max ms | median / blit | p99 / blit | "
        "median pixels painted | p99 within |\n| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | --- |\n",
        runs);
    for (const char* tree : trees) {
        const TreeRuns& measured = results[tree];
        for (const std::string& name : measured.order) {
            const auto& one = measured.frames.at(name);
            // The median of each run's ratio, not the ratio of two medians. Ratios of 6, 11 and 8
            // give 8, which meets the usual 10 but would miss the 5 of "map dragged".
            const double p99Blits = median(one.p99Blits), budget = p99BudgetInBlits(name);
            // A missed budget only clears the flag, so that the remaining rows and tables are
            // still measured and printed.
            allMet &= p99Blits <= budget;
            fmt::print("| {} | {} | {} | {:.2f} | {:.2f} | {:.2f} | {:.1f} | {:.1f} | {} | {} blits: {} |\n", tree,
                       name, one.count, median(one.median), median(one.p99), median(one.max), median(one.medianBlits),
                       p99Blits, one.pixels, budget, verdict(p99Blits <= budget));
        }
    }
    fmt::print("\nOne bare full-screen blit (720 x 1280, opaque), median of the runs:");
    for (const char* tree : trees) fmt::print(" {} {:.3f} ms;", tree, median(results[tree].blit));
    fmt::print(
        "\n\n| tree | first opening of | class | longest frame ms, median of runs | worst run | decoded off the "
        "frames, "
        "processor ms | failures caught | <= {:.1f} ms |\n| --- | --- | --- | ---: | ---: | ---: | --- | --- |\n",
        openingBudget);
    for (const char* tree : trees) {
        for (const std::string& key : results[tree].openingOrder) {
            const auto& one = results[tree].openings.at(key);
            // The median decides and the worst run is only shown: 15.2, 16.1 and 19.0 ms meet the
            // budget of about 16.7 ms.
            const double longest = median(one.longest);
            // A screen that failed to open was not measured.
            const bool met = longest <= openingBudget && one.failure.empty();
            allMet &= met;
            fmt::print("| {} | {} | {} | {:.1f} | {:.1f} | {:.1f} | {} | {} |\n", tree, key, one.screen, longest,
                       worst(one.longest), median(one.decoded), one.failure.empty() ? "none" : one.failure,
                       verdict(met));
        }
    }
    fmt::print(
        "\n| tree | screen updated with long texts or many records from the server | longest frame ms, median of runs "
        "| worst run | "
        "<= {:.1f} ms |\n| --- | --- | ---: | ---: | --- |\n",
        openingBudget);
    for (const char* tree : trees) {
        for (const std::string& name : results[tree].updateOrder) {
            const auto& longest = results[tree].updates.at(name);
            allMet &= median(longest) <= openingBudget;
            fmt::print("| {} | {} | {:.1f} | {:.1f} | {} |\n", tree, name, median(longest), worst(longest),
                       verdict(median(longest) <= openingBudget));
        }
    }
    fmt::print(
        "\n| tree | screen updated with long texts by its feature's messages | class | longest frame ms, median of "
        "runs "
        "| worst run | slowest message of the worst run | <= {:.1f} ms |\n| --- | --- | --- | ---: | ---: | --- | --- "
        "|\n",
        openingBudget);
    for (const char* tree : trees) {
        for (const std::string& key : results[tree].screenOrder) {
            const auto& one = results[tree].screens.at(key);
            const double longest = median(one.longest);
            allMet &= longest <= openingBudget;
            fmt::print("| {} | {} | {} | {:.1f} | {:.1f} | {} | {} |\n", tree, key, one.screen, longest,
                       worst(one.longest), one.slowest, verdict(longest <= openingBudget));
        }
    }
    fmt::print(
        "\n| tree | language | a found soul's first line, long names: longest frame ms, median of runs | worst run | "
        "<= {:.1f} ms |\n| --- | --- | ---: | ---: | --- |\n",
        openingBudget);
    for (const char* tree : trees) {
        for (const char* language : languages) {
            std::vector<double> longest;
            // Each run needs a new process, because only the first such line in a process is
            // wanted. Whatever else the child prints is skipped.
            for (int run = 0; run < runs; ++run) {
                for (const auto& line : runSelf(fmt::format("--found-soul {} {}", tree, language))) {
                    if (line.at(0) == "found soul") longest.push_back(std::stod(line.at(3)));
                }
            }
            // Without any figure, as when every child failed, the budget counts as missed.
            const bool met = !longest.empty() && median(longest) <= openingBudget;
            allMet &= met;
            fmt::print("| {} | {} | {:.1f} | {:.1f} | {} |\n", tree, language, median(longest), worst(longest),
                       verdict(met));
        }
    }
    fmt::print(
        "\n| tree | resident MiB on the home screen, whole process, median | worst run | <= {:.0f} MiB |\n"
        "| --- | ---: | ---: | --- |\n",
        memoryBudget);
    for (const char* tree : trees) {
        const double resident = median(results[tree].resident);
        allMet &= resident <= memoryBudget;
        fmt::print("| {} | {:.1f} | {:.1f} | {} |\n", tree, resident, worst(results[tree].resident),
                   verdict(resident <= memoryBudget));
    }

    fmt::print(
        "\n| tree | starts | median ms to a usable login | slowest ms | median processor ms | <= {:.0f} ms |\n"
        "| --- | ---: | ---: | ---: | ---: | --- |\n",
        startBudget);
    for (const char* tree : trees) {
        std::vector<double> times, processor;
        for (int i = 0; i < starts; ++i) {
            // Read just before the launch, so the time includes starting the shell and loading the
            // program. It can be set against the child's reading only because both processes read
            // the same steady clock of the machine.
            const double began = steadyMilliseconds();
            for (const auto& line : runSelf(fmt::format("--start {}", tree))) {
                if (line.at(0) != "start") continue;
                // Child's moment, less the launch, less the server's share: launched at 50,000,
                // usable at 50,230 with 150 ms for the server, gives 80 ms, within the 100
                // allowed.
                times.push_back(std::stod(line.at(2)) - began - std::stod(line.at(3)));
                processor.push_back(std::stod(line.at(4)));
            }
        }
        const Figures figures = Figures::of(times);
        // Starts that printed no line are absent from the count and from the median; if none
        // printed one, the budget is missed.
        allMet &= figures.count > 0 && figures.median <= startBudget;
        fmt::print("| {} | {} | {:.0f} | {:.0f} | {:.0f} | {} |\n", tree, figures.count, figures.median, figures.max,
                   median(processor), verdict(figures.count > 0 && figures.median <= startBudget));
    }
    return allMet ? 0 : 1;
}

}  // namespace

// The try covers the whole body, so an exception from any mode ends as one line on stderr and exit
// code 1, the same code as a missed budget.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--tree") {
        // The code is kept so that the wait for the picture decoder comes after the function's
        // Bench and Storage are gone, yet before main returns.
        const int code = measureTree(arguments[1]);
        PictureDecoder::awaitTasks();
        return code;
    }
    if (arguments.size() == 2 && arguments[0] == "--start") return start(arguments[1]);
    if (arguments.size() == 3 && arguments[0] == "--found-soul") {
        const int code = measureTheFirstFoundSoulLine(arguments[1], arguments[2]);
        PictureDecoder::awaitTasks();
        return code;
    }
    if (arguments.empty()) return report(3, 5);
    // A count that is no number makes stoi throw, which ends in the handler below and not in the
    // usage text.
    if (arguments.size() == 4 && arguments[0] == "--runs" && arguments[2] == "--starts")
        return report(std::stoi(arguments[1]), std::stoi(arguments[3]));
    fmt::print(stderr, "{}", usage);
    return 2;
} catch (const std::exception& problem) {
    fmt::print(stderr, "brevo-frames: {}\n", problem.what());
    return 1;
}
