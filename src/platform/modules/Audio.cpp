/*
 * Plays MP3 bytes with QMediaPlayer, from a buffer when the sound is whole or from a growing pipe
 * when more is to come. `play` makes one `Playback` for each sound; the player pulls from the
 * source device while `append` feeds the pipe. The end of the sound, or a failure to play it,
 * comes back through `ended`.
 */
#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>

#include "platform/device/Backends.h"

namespace {

// Makes a copy, so the caller's bytes need not outlive the call.
QByteArray qt(std::span<const u8> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}

/// Bytes that are read while more arrive. The player takes such a device to have ended only once it is destroyed.
class Pipe final : public QIODevice {
public:
    using QIODevice::QIODevice;

    void append(const QByteArray& bytes, bool last) {
        unread_ += bytes;
        closed_ = last;
        // Wakes a reader that had found the pipe empty.
        Q_EMIT readyRead();
        // If the last bytes were empty and all else was read, no further read would come to end
        // the pipe.
        endIfDrained();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return unread_.size(); }

private:
    qint64 readData(char* target, qint64 room) override {
        // An empty pipe yields 0, which tells QIODevice that nothing is there yet; -1 would mean
        // the end.
        const qint64 count = std::min<qint64>(room, unread_.size());
        std::copy_n(unread_.constData(), count, target);
        unread_.remove(0, count);
        endIfDrained();
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    void endIfDrained() {
        // Deferred, because this also runs inside a read, whose callers still use the device.
        if (closed_ && unread_.isEmpty()) deleteLater();
    }

    QByteArray unread_;
    bool closed_ = false;
};

class Playback final : public Backend::Playback {
public:
    Playback(std::span<const u8> mp3, bool whole, double volume, std::function<void()> ended) {
        QIODevice* source = &bytes_;
        if (whole) {
            bytes_.setData(qt(mp3));
        } else {
            // The buffer serves only as the pipe's parent here and is never opened.
            source = pipe_ = new Pipe(&bytes_);
            append(mp3, false);
        }
        // Unbuffered, so that QIODevice holds no bytes of its own and `unread_` is all that is
        // left to read.
        source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setVolume(volume);
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                         [ended](QMediaPlayer::MediaStatus status) {
                             // Invalid media counts as an end too, or the caller would wait
                             // forever for a broken sound.
                             if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) ended();
                         });
        // Nothing is fetched from the URL; its suffix hints at the format.
        player_.setSourceDevice(source, QUrl("sound.mp3"));
        player_.play();
    }

    void setVolume(double volume) override { output_.setVolume(float(volume)); }
    void append(std::span<const u8> bytes, bool last) override {
        // The pointer turns null once the drained pipe has deleted itself, and is null from the
        // start for a whole sound; further bytes are then ignored.
        if (pipe_) pipe_->append(qt(bytes), last);
    }

private:
    QBuffer bytes_;
    QPointer<Pipe> pipe_;  // a child of `bytes_`
    QAudioOutput output_;
    QMediaPlayer player_;
    QObject context_;  // goes first, and with it the connection
};

struct Audio final : Backend::Audio {
    std::unique_ptr<Backend::Playback> play(std::span<const u8> mp3, bool whole, double volume,
                                            std::function<void()> ended) override {
        // Without an output device the caller gets no playback, and `ended` is never called.
        if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
        return std::make_unique<Playback>(mp3, whole, volume, std::move(ended));
    }
};

}  // namespace

// Of the type that the loader calls; the pointer is to the kind of backend that the module makes.
extern "C" Q_DECL_EXPORT void* createBackend() { return static_cast<Backend::Audio*>(new Audio); }
