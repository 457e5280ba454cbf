#pragma once

class Sprite;
class Stage;

/// The logical stage that every screen lays out against.
namespace StageManager {

inline constexpr int IPHONE5_W = 640, IPHONE5_H = 1136;
inline constexpr int IPAD3_4_W = 2048, IPAD3_4_H = 1536;
/// The scale of the root on such a screen.
inline constexpr double IPad3_4_scale = 0.488;

/// Applies the platform's frame rate, size and scaling.
void init(Sprite* root);
Stage* stage();
Sprite* root();

void setStageWidHei(int width, int height);
double stageWidth();
double stageHeight();
bool isIpad3_4();

/// Has no work to do: what nothing holds is freed at the end of every event.
inline void SystemGC() {}

}  // namespace StageManager
