#pragma once

#include "view/settings/SettingsWindow.h"

class CheckBox;
class SliderBar;

/// The volumes, which the device keeps, and the sound-off and colour switches, which the server keeps. Changes are
/// heard at once, and a close without Save takes them back.
class SoundSetPanelBase : public SettingsPage {
public:
    struct Look {
        Rect firstHeading;
        double rowStep;
        double controlX, boxY, sliderY;     // the last two from the top of a heading
        double sliderPlaces, sliderLength;  // the knob's places along its track, and the track
    };

protected:
    void didClose() override;
    explicit SoundSetPanelBase(Look&&) = delete;
    explicit SoundSetPanelBase(const Look& look) : SettingsPage(PanelType::PANEL_GAME_SOUND_SET), look_(look) {}

private:
    static constexpr int fullVolume = 100;
    struct Levels {
        int music = fullVolume, effects = fullVolume;
        bool mute = false;
    };

    void initPanel() final;
    /// Gives the y of the row.
    double addHeading(int row, const std::string& text);
    Ref<CheckBox> addBox(double y, int labelId, Callback<> onTap);
    Ref<SliderBar> addSlider(double y, Callback<void(int)> onSlide);

    void slideMusic(int value);
    void slideEffects(int value);
    void toggleMute();
    /// The levels, about to be changed by the player.
    Levels& changeLevels();
    void showLevels();
    void restore(const Levels& levels);
    void saveChanged();
    void returnDefaultSet();
    void store();

    const Look& look_;
    Levels levels_;
    std::optional<Levels> snapshot_;  // from before the first change that is not saved
    Ref<CheckBox> muteBox_, colorBox_;
    Ref<SliderBar> musicSlider_, effectsSlider_;
};

class GameSoundSetPanel final : public SoundSetPanelBase {
public:
    GameSoundSetPanel();
};

class WebGameSoundSetPanel final : public SoundSetPanelBase {
public:
    WebGameSoundSetPanel();
};
