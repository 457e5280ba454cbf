#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Numbers.h"

struct DeviceLook;
class Node;
class Sprite;
class GuideModelLocator;
class brevo_as_android;
struct MeasuredDevice;

/// Marks the pictures that size themselves for the device, which `GameConfig::resetContainer` leaves alone.
class ISelfScaling {
public:
    virtual ~ISelfScaling() = default;
};

/// The settings and run-time switches of the whole client.
namespace GameConfig {

// Which platform runs, and so which tree, is in `shell/Tree.h`; the device's factors are `DeviceScale`'s, and its
// screen against the narrow Android screen of these sizes `NarrowScreen`'s.
inline constexpr int androidWidth = 480, androidHeight = 800;

inline double stamp = 0;       // the time of this frame, in milliseconds since the start
inline double cdSpeed = 1000;  // one step of a cool-down, in milliseconds

// From init/constConfig.xml.
inline std::string clientVersion;  // "local" marks a build that runs from its package
inline std::string gameplatform;   // the distribution channel
inline std::string fb_appId, cb_appId, cb_appSig, af_appKey, tj_appId, tj_appKey, ph_appId, ph_appKey;

// From config.xml and the device.
inline std::string fDefaultValue = "791001201";  // the channel code
inline std::string gameId;

// From the chosen server entry.
inline std::string serverIP;
inline int serverPort = 0;
inline std::string clientLang;
inline int isuseudid = 0;  // 0: the login tells nothing about the device
inline bool debug = true;
inline int saveres = 0;        // 0: no disk cache
inline int showVip = 1;        // 0 hides VIP, top-up and spending
inline int pingshenSec = 1;    // 0: the secretary pictures of `cannotUsedSecretId` are replaced
inline int pingshenLogin = 1;  // 0 hides the account-login texts

inline constexpr std::array cannotUsedSecretId{105, 109};
inline constexpr std::string_view cacheDir = "qdcache/";

// From the channel matching.
inline std::string appid, appkey;         // the key is a secret: never log it
inline std::string otherplatform;         // a second channel, which keeps the publisher's accounts
inline bool otherPlatFormNoUser = false;  // the channel has no accounts of its own

// Pages of the hosting site, for a build that runs in one.
inline std::string web_platform, fengchenmi_jump_url;

// The state of the login and the game world.
inline bool firstEnterGameScene = true;
inline bool loginByOldorNow = false;  // true for a login from the saved record
inline std::string cookieValue;       // from the server; a secret: never log it
inline bool gameSceneInited = false;
inline int MAX_VIP_LEVEL = 0;
inline int DAILY_TASK_SHOW_LEVEL = 0;

/// By how much screens are enlarged: the width's factor where they scale to the device (as only "android" does, see
/// `components/DeviceLook.h`), else 1. A place, a size or a length laid out on the canvas is multiplied or divided by
/// it, and a picture scales by it; it is no number, and compares with none, so that what a scaled canvas makes a
/// screen do is the device's look's (`deviceLook()`), never a question of whether the scale is 1.
class LayoutScale {
public:
    /// What multiplies or divides by a number, by the factor: `32 * scale`, `phoneGoldCounter * scale`.
    template <class T>
    friend constexpr auto operator*(const T& value, LayoutScale scale) -> decltype(value * 1.0) {
        return value * scale.factor_;
    }
    template <class T>
    friend constexpr auto operator*(LayoutScale scale, const T& value) -> decltype(1.0 * value) {
        return scale.factor_ * value;
    }
    template <class T>
    friend constexpr auto operator/(const T& value, LayoutScale scale) -> decltype(value / 1.0) {
        return value / scale.factor_;
    }

    /// Scales a picture by the factor, across and down alike, or across or down alone.
    void scale(Node& picture) const;
    void scaleAcross(Node& picture) const;
    void scaleDown(Node& picture) const;

private:
    explicit constexpr LayoutScale(double factor) : factor_(factor) {}
    friend LayoutScale layoutScale();
    friend struct ::DeviceLook;  // which works out what the scale makes the screens do
    double factor_;
};
LayoutScale layoutScale();

/// The device's own factors from the 640-wide canvas to its screen, across and down: the screen's width against the
/// canvas's on every tree but the iPhone's, whose stage keeps the canvas's width. Start-up sets them once, as it
/// measures the device. They are private: a screen or a widget reads them through the device's look
/// (`deviceLook().widthScale()`), as scales of the layout's kind that compare with no number, and writes them nowhere.
/// Where the canvas scales, the width's factor is the layout's scale.
class DeviceScale {
    friend class ::brevo_as_android;  // which measures the device
    friend struct ::MeasuredDevice;   // the tests' device (`tests/support/MeasuredDevice.h`)
    friend struct ::DeviceLook;
    friend LayoutScale layoutScale();
    friend void resetRect(Node* node);

    static void measured(double across, double down) {
        across_ = across;
        down_ = down;
    }
    static inline double across_ = 1, down_ = 1;
};

/// The device's screen against the narrow Android screen of `androidWidth` x `androidHeight`, across and down. Start-up
/// sets them once, as it measures the device. They are private: their two readers, the device's look
/// (`DeviceLook::narrowScreenRatio`) and the tutorial's model, which fits its steps to the screen, read a copy through
/// `Read`, which writes nothing back.
class NarrowScreen {
public:
    struct Ratios {
        double across, down;
    };
    class Read {
        friend struct ::DeviceLook;
        friend class ::GuideModelLocator;
        static Ratios ratios() { return ratios_; }
    };

private:
    friend class ::brevo_as_android;  // which measures the device
    friend struct ::MeasuredDevice;   // the tests' device (`tests/support/MeasuredDevice.h`)

    static void measured(double across, double down) { ratios_ = {across, down}; }
    static inline Ratios ratios_{1, 1};
};

inline bool getPingShenLogin() { return pingshenLogin == 0; }

/// What `resetRect` adds to the scale, which closes the gaps between neighbours.
inline constexpr double resetOverlap = 0.01;
/// On "android", takes a piece laid out on the 640-wide canvas to the device's size.
void resetRect(Node* node);
/// The same for each child that is neither excluded nor `ISelfScaling`.
void resetContainer(Sprite* container, const std::vector<const Node*>& excluded = {});

}  // namespace GameConfig
