#include "shell/StageManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "shell/DeviceQuestions.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"

namespace StageManager {
namespace {

constexpr Size iphoneSize{640, 960}, iphone5Size{640, 1136};
constexpr Size ipadSize{1024, 768}, ipad3Size{2048, 1536};
constexpr double ipad3Scale = DeviceQuestions::retinaIpadScale;
constexpr int deviceFrameRate = 24, webFrameRate = 30;

Weak<Sprite> currentRoot;
Size logicalSize{1000, 600};
bool iphone5 = false, ipad3 = false;

}  // namespace

void init(Sprite* root) {
    currentRoot = root;
    const Size screen = stage()->screenSize();
    iphone5 = screen == iphone5Size;
    ipad3 = screen == ipad3Size || screen == Size{ipad3Size.height, ipad3Size.width};

    Clock::setFrameRate(GameConfig::isWeb() ? webFrameRate : deviceFrameRate);
    if (GameConfig::isIphone()) {
        logicalSize = iphone5 ? iphone5Size : iphoneSize;
        if (!iphone5) stage()->setExactFit(logicalSize);
    } else if (GameConfig::isIpad()) {
        logicalSize = ipadSize;
        // The root is scaled down, so the area that fills the screen is as much smaller.
        if (ipad3) {
            stage()->setExactFit(Size{ipadSize.width * ipad3Scale, ipadSize.height * ipad3Scale});
        } else if (screen != ipadSize && screen.width > 0 && screen.height > 0) {
            // A screen of another size, as a desktop window may be, shows the whole stage as large as it fits, in
            // the middle of an area of the screen's shape.
            const double shape = screen.width / screen.height;
            const Size area{std::max(ipadSize.width, ipadSize.height * shape),
                            std::max(ipadSize.height, ipadSize.width / shape)};
            stage()->setExactFit(area);
            stage()->setOrigin(
                {-std::floor((area.width - ipadSize.width) / 2), -std::floor((area.height - ipadSize.height) / 2)});
        }
    }

    const Size clip = iphone5 ? iphone5Size : ipad3 ? ipad3Size : logicalSize;
    root->setClipRect(Rect{0, 0, clip.width, clip.height});
    if (ipad3) root->setScale(ipad3Scale);
}

Stage* stage() { return Stage::instance(); }
Sprite* root() { return currentRoot; }
void setStageWidHei(int width, int height) { logicalSize = {double(width), double(height)}; }
double stageWidth() { return logicalSize.width; }
double stageHeight() { return logicalSize.height; }

}  // namespace StageManager

bool DeviceQuestions::scalesToDevice() { return GameConfig::isAndroid(); }
bool DeviceQuestions::isIphone5() { return StageManager::iphone5; }
bool DeviceQuestions::isIpad3_4() { return StageManager::ipad3; }
