#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "platform/device/Backends.h"

namespace {

class Playback final : public Backend::Playback {
public:
    Playback(std::span<const u8> mp3, double volume, std::function<void()> ended) {
        bytes_.setData(reinterpret_cast<const char*>(mp3.data()), int(mp3.size()));
        bytes_.open(QIODevice::ReadOnly);
        setVolume(volume);
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                         [ended](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) ended();
                         });
        player_.setSourceDevice(&bytes_, QUrl("sound.mp3"));
        player_.play();
    }

    void setVolume(double volume) override { output_.setVolume(float(volume)); }

private:
    QBuffer bytes_;
    QAudioOutput output_;
    QMediaPlayer player_;
    QObject context_;  // goes first, and with it the connection
};

struct Audio final : Backend::Audio {
    std::unique_ptr<Backend::Playback> play(std::span<const u8> mp3, double volume,
                                            std::function<void()> ended) override {
        if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
        return std::make_unique<Playback>(mp3, volume, std::move(ended));
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT Backend::Audio* createBackend() { return new Audio; }
