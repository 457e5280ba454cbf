#include "platform/Platform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QThreadPool>
#include <QTimer>

#include "platform/Clock.h"
#include "platform/Loop.h"

namespace Platform {
namespace {

int awaitingClock = 0;

/// Every `Busy` that lives, oldest first; only the main thread makes and ends them. It lives as long as the process,
/// since a static queue of work may end its own at exit, after the statics made later than it.
std::vector<const Busy*>& busyOnes() {
    static auto* const all = new std::vector<const Busy*>;
    return *all;
}

/// What is busy and not queued behind other work.
int outstanding() {
    return int(std::ranges::count_if(busyOnes(), [](const Busy* busy) { return !busy->queued(); }));
}

}  // namespace

Busy::Busy(std::string what) : Busy(std::move(what), {}) {}
Busy::Busy(std::string what, Callback<bool()> queued) : what_(std::move(what)), queued_(std::move(queued)) {
    busyOnes().push_back(this);
}
Busy::~Busy() { std::erase(busyOnes(), this); }
AwaitsClock::AwaitsClock() { ++awaitingClock; }
AwaitsClock::~AwaitsClock() { --awaitingClock; }

void start(Display display) {
    if (QCoreApplication::instance()) return;
#if defined(__GLIBC__)
    // Pictures are large and come and go, on the decoder's threads too. By default the allocator raises its threshold
    // for mapping a block of its own to the largest block freed so far, so that later pictures fill its heaps, whose
    // pages it keeps when they are freed: tens of MiB that nothing uses. At a fixed threshold every picture of more
    // than 256 KiB has pages of its own, which go back to the system with it.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    if (display == Display::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web view is loaded late, but needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("brevo");
    static char name[] = "brevo";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    new QApplication(count, arguments);  // lives as long as the process, like the singletons that use it
    // Reading the system's font configuration takes several milliseconds, which the first text laid out would wait
    // for; the database is shared and locked, so a thread of the pool reads it while the main thread goes on.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void awaitStartWork() { QThreadPool::globalInstance()->waitForDone(); }

std::string programFolder() {
    // The package is looked for before the toolkit starts, which needs a display.
    const QString program =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QFile::symLinkTarget("/proc/self/exe");
    return QFileInfo(program).absolutePath().toStdString();
}

int run() {
    QElapsedTimer elapsed;
    elapsed.start();
    const std::int64_t origin = Clock::now();
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm, &QTimer::timeout, [&] { Clock::jumpTo(origin + elapsed.elapsed()); });
    // Any event may have started a timer, so the alarm is set each time the loop is about to sleep.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &alarm, [&] {
        alarm.start(int(std::max<std::int64_t>(0, Clock::nextDue() - origin - elapsed.elapsed())));
    });
    Loop::setEventPrologue({forever, [origin, elapsed] { Clock::catchUp(origin + elapsed.elapsed()); }});
    // The window shows as the loop begins, so its first frame does not wait a frame's length.
    Clock::bringNextFrameForward();
    alarm.start(0);
    return QApplication::exec();
}

void quit(int exitCode) { QCoreApplication::exit(exitCode); }

void pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::jumpTo(Clock::now());
}

bool pumpUntil(const std::function<bool()>& condition, int realMilliseconds) {
    QElapsedTimer waited;
    waited.start();
    // After a round with nothing to do, the thread sleeps until something comes (a decoded picture, bytes on a socket)
    // or a while has passed. Polling every source again each fraction of a millisecond cost a wait for the decoder's
    // threads nearly a quarter of the time that they took. The while is a millisecond, and twice as long after each
    // round that found nothing, up to 16: whatever can end the wait wakes the thread, and a wait that nothing ends (a
    // download that the network layer holds back behind answers that wait for the game's clock) polled each
    // millisecond until its patience ran out, a tenth of a second of the thread's time.
    constexpr int longestNap = 16;
    int napLength = 0;  // none yet
    QTimer nap;
    nap.setSingleShot(true);
    nap.setTimerType(Qt::PreciseTimer);
    for (auto afterNap = Loop::eventCount(); !condition();) {
        if (waited.elapsed() > realMilliseconds) return false;
        const auto before = Loop::eventCount();
        pump();
        if (Loop::eventCount() != before) continue;
        // Anything that happened since the last nap starts the naps short again.
        napLength = before == afterNap && napLength > 0 ? std::min(longestNap, 2 * napLength) : 1;
        nap.start(napLength);
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
        afterNap = Loop::eventCount();
    }
    return true;
}

bool settle(int realMilliseconds) {
    // Bytes on a loopback socket take a round to leave and another to be noticed.
    constexpr int quietRoundsNeeded = 3;
    const auto quiet = [] {
        const auto before = Loop::eventCount();
        for (int round = 0; round < quietRoundsNeeded; ++round) pump();
        return outstanding() <= awaitingClock && Loop::eventCount() == before;
    };
    return pumpUntil(quiet, realMilliseconds);
}

std::string busyWork() {
    std::string lines;
    for (const Busy* busy : busyOnes()) lines += busy->what() + (busy->queued() ? " (queued)\n" : "\n");
    if (awaitingClock > 0) lines += std::to_string(awaitingClock) + " answers due at a moment of the clock\n";
    return lines;
}

}  // namespace Platform
