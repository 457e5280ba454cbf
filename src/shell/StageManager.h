#pragma once

class Sprite;
class Stage;

/// The logical stage that every screen lays out against.
namespace StageManager {

/// Applies the platform's frame rate, size and scaling.
void init(Sprite* root);
Stage* stage();
Sprite* root();

void setStageWidHei(int width, int height);
double stageWidth();
double stageHeight();

/// Has no work to do: what nothing holds is freed at the end of every event.
inline void SystemGC() {}

}  // namespace StageManager
