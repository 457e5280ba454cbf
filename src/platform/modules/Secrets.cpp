#include <qt6keychain/keychain.h>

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

struct Secrets final : Backend::Secrets {
    void read(const std::string& key, std::function<void(std::optional<std::string>)> answer) override {
        auto* job = makeJob<QKeychain::ReadPasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, answer] {
            answer(job->error() == QKeychain::NoError ? std::optional(job->textData().toStdString()) : std::nullopt);
        });
        job->start();
    }

    void write(const std::string& key, const std::string& secret) override {
        auto* job = makeJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(QString::fromStdString(secret));
        job->start();
    }

    void erase(const std::string& key) override { makeJob<QKeychain::DeletePasswordJob>(key)->start(); }
};

}  // namespace

extern "C" Q_DECL_EXPORT Backend::Secrets* createBackend() { return new Secrets; }
