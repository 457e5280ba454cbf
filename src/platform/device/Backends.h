#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/Geometry.h"

class QImage;
class QWidget;

/// What the device offers beyond a screen and a network. The real backends live in modules that are loaded on first
/// use, so that start-up never pays for their libraries; tests put in their own. A backend may call back at any time,
/// even inside a call, but never once it is destroyed.
namespace Backend {

struct Playback {
    virtual ~Playback() = default;
    virtual void setVolume(double volume) = 0;
    /// More of an MP3 that was not whole when it began.
    virtual void append(std::span<const u8> bytes, bool last) = 0;
};

struct Audio {
    virtual ~Audio() = default;
    /// Null without a sound device.
    virtual std::unique_ptr<Playback> play(std::span<const u8> mp3, bool whole, double volume,
                                           std::function<void()> ended) = 0;
};

struct Motion {
    virtual ~Motion() = default;
    /// Readings are in g.
    virtual void start(std::function<void(double x, double y, double z)> reading) = 0;
    virtual void stop() = 0;
};

/// Each call answers once. `trouble` tells why no keychain answered, and is empty when one did: with the secret, or
/// without it when it has no such entry.
struct Secrets {
    using Read = std::function<void(std::optional<std::string> secret, std::string trouble)>;
    using Done = std::function<void(std::string trouble)>;
    virtual ~Secrets() = default;
    virtual void read(const std::string& key, Read answer) = 0;
    virtual void write(const std::string& key, const std::string& secret, Done done) = 0;
    virtual void erase(const std::string& key, Done done) = 0;
};

struct Page {
    struct Listener {
        std::function<void(const std::string& address)> moved;
        std::function<void(bool succeeded)> finished;
        std::function<void()> focusLost;
    };
    virtual ~Page() = default;
    virtual void load(const std::string& address) = 0;
    /// Over that part of the window; hidden without an area.
    virtual void place(std::optional<Rect> area) = 0;
    /// Leaves the picture as it is when the page cannot be drawn.
    virtual void drawInto(QImage&) {}
};

struct Web {
    virtual ~Web() = default;
    virtual std::unique_ptr<Page> openPage(QWidget* window, Page::Listener listener) = 0;
};

/// Null where the module or its libraries are missing.
void* loadModule(const char* name);

/// The backend of one kind, or none. `replace` it before its first use.
template <class Kind>
class Slot {
public:
    explicit Slot(const char* module) : module_(module) {}

    Kind* get() {
        if (!backend_) backend_ = static_cast<Kind*>(loadModule(module_));
        return *backend_;
    }
    /// The caller keeps the backend alive.
    void replace(Kind* backend) { backend_ = backend; }
    /// Undoes a `replace` made before the first use: the next use loads the module.
    void restore() { backend_.reset(); }

private:
    const char* module_;
    std::optional<Kind*> backend_;
};

inline Slot<Audio> audio("brevo_audio");
inline Slot<Motion> motion("brevo_motion");
inline Slot<Secrets> secrets("brevo_secrets");
inline Slot<Web> web("brevo_web");

/// Hands an address to the system's browser; unset, the real one.
inline std::function<bool(const std::string& address)> browser;

}  // namespace Backend
