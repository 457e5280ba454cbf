#include <qt6keychain/keychain.h>

#include "platform/QtStrings.h"
#include "platform/device/Backends.h"

namespace {

/// The job deletes itself when it is done.
template <class Job>
Job* makeJob(const std::string& key) {
    auto* job = new Job("brevo");
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    return job;
}

/// Why the keychain did not answer; a missing entry is an answer.
std::string troubleOf(const QKeychain::Job& job) {
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound) return {};
    const std::string told = job.errorString().toStdString();
    return told.empty() ? "error " + std::to_string(int(job.error())) : told;
}

template <class Job>
void whenDone(Job* job, Backend::Secrets::Done done) {
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done] { done(troubleOf(*job)); });
    job->start();
}

struct Secrets final : Backend::Secrets {
    void read(const std::string& key, Read answer) override {
        auto* job = makeJob<QKeychain::ReadPasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, answer] {
            const bool found = job->error() == QKeychain::NoError;
            answer(found ? std::optional(job->textData().toStdString()) : std::nullopt, troubleOf(*job));
        });
        job->start();
    }

    void write(const std::string& key, const std::string& secret, Done done) override {
        auto* job = makeJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(QtStrings::ofUtf8(secret));
        whenDone(job, std::move(done));
    }

    void erase(const std::string& key, Done done) override {
        whenDone(makeJob<QKeychain::DeletePasswordJob>(key), std::move(done));
    }
};

}  // namespace

// Of the type that the loader calls; the pointer is to the kind of backend that the module makes.
extern "C" Q_DECL_EXPORT void* createBackend() { return static_cast<Backend::Secrets*>(new Secrets); }
