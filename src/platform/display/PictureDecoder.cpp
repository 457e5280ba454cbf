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
    QImage source;
    QSize size;
    bool flipX, flipY;
};

/// What a thread decodes or scales. The main thread reads the results only once `finished` is set.
struct Task {
    std::vector<u8> bytes;
    std::optional<Cells> cells;
    std::optional<Scaling> scaling;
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

QThreadPool& threads() {
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, mostThreads));
        return true;
    }();
    (void)sized;
    return pool;
}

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

void work(Task& task) {
    const s64 began = threadNanoseconds();
    if (task.soon) {
        task.soon->decodeUnlessBegun();
        task.soon = nullptr;
        spentNanoseconds += threadNanoseconds() - began;
        task.finished.store(true, std::memory_order_release);
        return wakeMainThread();
    }
    QImage whole = task.scaling ? Pixels::scaled(task.scaling->source, task.scaling->size, task.scaling->flipX,
                                                 task.scaling->flipY)
                                : Pixels::decode(task.bytes);
    task.picture = !whole.isNull();
    if (task.picture) {
        if (task.cells) {
            task.results = Pixels::cutRow(whole, task.cells->width, task.cells->height, task.cells->trimAlpha);
        } else {
            task.results.push_back(std::move(whole));
        }
    }
    task.bytes = {};
    task.scaling.reset();
    spentNanoseconds += threadNanoseconds() - began;
    task.finished.store(true, std::memory_order_release);
    wakeMainThread();
}

void request(std::shared_ptr<Task> task, Answer done) {
    requests().push_back({task, std::move(done), std::make_unique<Platform::Busy>()});
    if (task->bytes.empty() && !task->scaling && !task->soon) {
        task->finished = true;
        return wakeMainThread();
    }
    threads().start([task] { work(*task); });
}

}  // namespace

void decode(std::vector<u8> bytes, Callback<void(Image*)> done) {
    auto task = std::make_shared<Task>();
    task->bytes = std::move(bytes);
    request(task, std::move(done));
}

void decodeCells(std::vector<u8> bytes, Cells cells, Callback<void(const std::vector<Ref<Image>>*)> done) {
    auto task = std::make_shared<Task>();
    task->bytes = std::move(bytes);
    task->cells = cells;
    request(task, std::move(done));
}

void scale(const Image& source, int width, int height, bool flipX, bool flipY, Callback<void(Image*)> done) {
    auto task = std::make_shared<Task>();
    if (Image::isSaneSize(width, height) && width > 0 && height > 0 && source.width() > 0 && source.height() > 0)
        task->scaling = Scaling{source.pixels(), QSize(width, height), flipX, flipY};
    request(task, std::move(done));
}

void decodeSoon(std::shared_ptr<Pixels::Decoding> pixels, Callback<> done) {
    auto task = std::make_shared<Task>();
    task->soon = std::move(pixels);
    request(task, Callback<void(Image*)>{done.owner(), [done](Image*) { done(); }});
}

double processorMilliseconds() { return double(spentNanoseconds.load()) / 1e6; }

}  // namespace PictureDecoder
