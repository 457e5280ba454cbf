#include "platform/display/PictureDecoder.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <ctime>
#include <deque>
#include <variant>

#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/display/Pixels.h"

namespace PictureDecoder {
namespace {

// A few, since the other cores paint, play sound and run other programs.
constexpr int mostThreads = 3;

std::atomic<s64> spentNanoseconds = 0;

s64 threadNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return s64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

struct Scaling {
    QImage source;  // shared with the main thread, which does not change it meanwhile
    QSize size;
    bool flipX, flipY;
};

/// What a thread decodes or scales. The main thread reads the results only once `finished` is set.
struct Task {
    std::vector<u8> bytes;
    std::optional<Cells> cells;
    std::optional<Scaling> scaling;
    bool picture = false;
    std::vector<QImage> results;
    std::atomic<bool> finished = false;
};

using Answer =
    std::variant<Callback<void(Image*)>, Callback<void(const std::vector<Ref<Image>>*)>, Callback<void(const QImage&)>>;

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
            if constexpr (std::is_same_v<Done, Callback<void(const QImage&)>>) {
                done(task.results.front());
            } else if constexpr (std::is_same_v<Done, Callback<void(Image*)>>) {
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
    const s64 began = threadNanoseconds();
    if (const auto& scaling = task.scaling) {
        task.results.push_back(scaling->source.scaled(scaling->size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .mirrored(scaling->flipX, scaling->flipY));
        task.scaling.reset();
    } else if (QImage whole = Pixels::decode(task.bytes); !whole.isNull()) {
        task.picture = true;
        if (task.cells) {
            task.results = Pixels::cutRow(whole, task.cells->width, task.cells->height, task.cells->trimAlpha);
        } else {
            task.results.push_back(std::move(whole));
        }
    }
    task.bytes = {};
    spentNanoseconds += threadNanoseconds() - began;
    task.finished.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &workEnded, Qt::QueuedConnection);
}

void request(std::shared_ptr<Task> task, Answer done) {
    requests().push_back({task, std::move(done), std::make_unique<Platform::Busy>()});
    if (task->bytes.empty() && !task->scaling) {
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

void scale(const QImage& source, int width, int height, bool flipX, bool flipY, Callback<void(const QImage&)> done) {
    auto task = std::make_shared<Task>();
    task->scaling = Scaling{source, {width, height}, flipX, flipY};
    request(std::move(task), std::move(done));
}

double processorMilliseconds() { return double(spentNanoseconds.load()) / 1e6; }

}  // namespace PictureDecoder
