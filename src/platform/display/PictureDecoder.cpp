#include "platform/display/PictureDecoder.h"

#include <pthread.h>
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include <fmt/format.h>

#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/display/Pixels.h"

namespace PictureDecoder {
namespace {

// A few, since the other cores paint, play sound and run other programs.
constexpr int mostThreads = 3;

s64 nanoseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return s64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/// The processor time of the tasks that have ended, and the clocks of the threads that work on one now, with their
/// time when they began it: a task that is under way counts as far as it has come.
struct Spent {
    std::mutex lock;
    s64 ended = 0;
    std::map<std::thread::id, std::pair<clockid_t, s64>> working;
};

Spent& spent() {
    // Never destroyed: a pool thread may end its task while the process exits.
    static auto* all = new Spent;
    return *all;
}

/// Counts the calling thread's processor time as the decoder's while it lives.
class Counted {
public:
    Counted() {
        clockid_t clock{};
        pthread_getcpuclockid(pthread_self(), &clock);
        const std::scoped_lock locked(spent().lock);
        spent().working[std::this_thread::get_id()] = {clock, nanoseconds(clock)};
    }
    ~Counted() {
        Spent& all = spent();
        const std::scoped_lock locked(all.lock);
        const auto found = all.working.find(std::this_thread::get_id());
        all.ended += nanoseconds(found->second.first) - found->second.second;
        all.working.erase(found);
    }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

struct Scaling {
    QImage source;  // shared with the main thread, which does not change it meanwhile
    QSize size;
    bool flipX, flipY;
};

struct Masking {
    QImage colors, transparency;  // shared with the main thread, which does not change them meanwhile
};

struct Painting {
    QSize size;
    std::function<void(QImage&)> paint;  // touches nothing that the main thread changes meanwhile
};

/// What a thread decodes or scales. The main thread reads the results only once `finished` is set.
struct Task {
    std::vector<u8> bytes;
    std::optional<Cells> cells;
    std::optional<Scaling> scaling;
    std::optional<Masking> masking;
    std::optional<Painting> painting;
    std::shared_ptr<Pixels::Decoding> soon;
    bool picture = false;
    std::vector<QImage> results;
    std::atomic<bool> finished = false;
};

using Answer = std::variant<Callback<void(Image*)>, Callback<void(const std::vector<Ref<Image>>*)>>;

struct Request {
    std::shared_ptr<Task> task;
    Answer answer;
    std::unique_ptr<Platform::Busy> busy;
};

/// Oldest first; only the main thread touches it.
std::deque<Request>& requests() {
    static std::deque<Request> queue;
    return queue;
}

/// The toolkit's own pool: within its threads the toolkit converts and scales on the calling thread, where in another
/// it would hand the work to that pool, whose time would then fall outside the decoder's.
QThreadPool& threads() { return *QThreadPool::globalInstance(); }

int mostRunning() { return std::clamp(QThread::idealThreadCount() - 1, 1, mostThreads); }

/// Tasks that wait for one of the decoder's threads, and how many run; only the main thread touches them.
std::deque<std::shared_ptr<Task>>& waiting() {
    static std::deque<std::shared_ptr<Task>> queue;
    return queue;
}
int running = 0;

void answer(const Request& request) {
    const Task& task = *request.task;
    std::visit(
        [&](const auto& done) {
            using Done = std::decay_t<decltype(done)>;
            if constexpr (std::is_same_v<Done, Callback<void(Image*)>>) {
                const Ref<Image> picture = task.picture ? make<Image>(task.results.front()) : nullptr;
                done(picture.get());
            } else {
                std::vector<Ref<Image>> cells;
                for (const QImage& cell : task.results) cells.push_back(make<Image>(cell));
                done(task.picture ? &cells : nullptr);
            }
        },
        request.answer);
}

/// Answers the finished requests at the head of the queue.
void answerFinished() {
    auto& queue = requests();
    while (!queue.empty() && queue.front().task->finished.load(std::memory_order_acquire)) {
        const Request request = std::move(queue.front());
        queue.pop_front();
        Loop::run([&] { answer(request); });
    }
}

void wakeMainThread() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &answerFinished, Qt::QueuedConnection);
}

void work(Task& task);

QImage painted(const Painting& painting) {
    QImage pixels = Pixels::clear(painting.size);
    painting.paint(pixels);
    return pixels;
}

void startWaiting() {
    while (running < mostRunning() && !waiting().empty()) {
        ++running;
        threads().start([task = std::move(waiting().front())] { work(*task); });
        waiting().pop_front();
    }
}

/// On the main thread, after a task's work.
void workEnded() {
    --running;
    startWaiting();
    answerFinished();
}

void work(Task& task) {
    std::optional<Counted> counted(std::in_place);
    if (task.soon) {
        task.soon->decodeUnlessBegun();
        task.soon = nullptr;
    } else if (QImage whole = task.painting  ? painted(*task.painting)
                              : task.masking ? Pixels::masked(task.masking->colors, task.masking->transparency)
                              : task.scaling ? Pixels::scaled(task.scaling->source, task.scaling->size,
                                                              task.scaling->flipX, task.scaling->flipY)
                                             : Pixels::decode(task.bytes);
               !whole.isNull()) {
        task.picture = true;
        if (task.cells) {
            task.results = Pixels::cutRow(whole, task.cells->width, task.cells->height, task.cells->trimAlpha);
        } else {
            task.results.push_back(std::move(whole));
        }
    }
    task.bytes = {};
    task.scaling.reset();
    task.masking.reset();
    task.painting.reset();
    counted.reset();
    task.finished.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &workEnded, Qt::QueuedConnection);
}

/// What the task does, for the report of a wait that did not end.
std::string described(const Task& task) {
    if (task.soon) return "the decoding of a picture that shows";
    if (task.scaling) {
        return fmt::format("a picture scaled to {}x{}", task.scaling->size.width(), task.scaling->size.height());
    }
    if (task.masking) return "a picture under a mask";
    if (task.painting)
        return fmt::format("pixels painted at {}x{}", task.painting->size.width(), task.painting->size.height());
    if (task.cells)
        return fmt::format("the decoding of {} bytes into cells of {}x{}", task.bytes.size(), task.cells->width,
                           task.cells->height);
    return fmt::format("the decoding of a picture of {} bytes", task.bytes.size());
}

void request(std::shared_ptr<Task> task, Answer done) {
    requests().push_back({task, std::move(done), std::make_unique<Platform::Busy>(described(*task))});
    if (task->bytes.empty() && !task->scaling && !task->masking && !task->painting && !task->soon) {
        task->finished = true;
        return wakeMainThread();
    }
    waiting().push_back(std::move(task));
    startWaiting();
}

std::shared_ptr<Task> decoding(std::vector<u8> bytes, std::optional<Cells> cells = {}) {
    auto task = std::make_shared<Task>();
    task->bytes = std::move(bytes);
    task->cells = cells;
    return task;
}

}  // namespace

void decode(std::vector<u8> bytes, Callback<void(Image*)> done) {
    request(decoding(std::move(bytes)), std::move(done));
}

void decodeCells(std::vector<u8> bytes, Cells cells, Callback<void(const std::vector<Ref<Image>>*)> done) {
    request(decoding(std::move(bytes), cells), std::move(done));
}

void scale(const Image& source, int width, int height, bool flipX, bool flipY, Callback<void(Image*)> done) {
    auto task = std::make_shared<Task>();
    if (Image::isSaneSize(width, height) && width > 0 && height > 0 && source.width() > 0 && source.height() > 0)
        task->scaling = Scaling{source.pixels(), QSize(width, height), flipX, flipY};
    request(std::move(task), std::move(done));
}

void paint(QSize size, std::function<void(QImage& pixels)> paint, Callback<void(Image*)> done) {
    auto task = std::make_shared<Task>();
    if (Image::isSaneSize(size.width(), size.height()) && !size.isEmpty())
        task->painting = Painting{size, std::move(paint)};
    request(std::move(task), std::move(done));
}

void mask(const Image& colors, const Image& transparency, Callback<void(Image*)> done) {
    auto task = std::make_shared<Task>();
    if (!colors.rect().empty() && !transparency.rect().empty())
        task->masking = Masking{colors.pixels(), transparency.pixels()};
    request(std::move(task), std::move(done));
}

void decodeSoon(std::shared_ptr<Pixels::Decoding> pixels, Callback<> done) {
    auto task = std::make_shared<Task>();
    task->soon = std::move(pixels);
    request(std::move(task), Callback<void(Image*)>{done.owner(), [done](Image*) { done(); }});
}

void awaitTasks() { threads().waitForDone(); }

double processorMilliseconds() {
    Spent& all = spent();
    const std::scoped_lock locked(all.lock);
    s64 total = all.ended;
    for (const auto& [thread, clock] : all.working) total += nanoseconds(clock.first) - clock.second;
    return double(total) / 1e6;
}

}  // namespace PictureDecoder
