/*
 * Sets the two volumes, the mute and the colour switch, and applies each sound change as it is
 * made. The handlers write through changeLevels, which first keeps a snapshot of the last settled
 * levels; store drops the snapshot, and didClose goes back to it if there still is one. A save
 * must therefore run before the close. The colour switch is not part of the levels: its box alone
 * holds the choice until it is stored.
 */
#include "view/settings/GameSoundSetPanel.h"

#include "components/CheckBox.h"
#include "components/SliderBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "resource/SoundManager.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

// The headings are plain fields and the boxes' labels the check box's own, on both trees.
constexpr SoundSetPanelBase::Look phoneLook{.firstHeading = {44, 104, 432, 40},
                                            .rowStep = 114,
                                            .controlX = 72,
                                            .boxY = 46,
                                            .sliderY = 60,
                                            .sliderPlaces = 180,
                                            .sliderLength = 160};
constexpr SoundSetPanelBase::Look tabletLook{.firstHeading = {44, 82, 226, 40},
                                             .rowStep = 68,
                                             .controlX = 276,
                                             .boxY = 6,
                                             .sliderY = 14,
                                             .sliderPlaces = 97,
                                             .sliderLength = 117};

// The groove is longer than the slider's track by grooveEnd on both sides: 160 + 2 * 12 = 184 on
// the phone.
constexpr double grooveHeight = 22, grooveEnd = 12;

// The off flags are set first, so playMusic is called only after the music has been switched back
// on.
void silence(bool mute) {
    SoundManager::setAudioOff(mute);
    SoundManager::setMusicOff(mute);
    mute ? SoundManager::stopMusic() : SoundManager::playMusic();
}

// Dividing by 100.0 keeps the fraction; an integer division would turn 35 into 0 instead of 0.35.
double volumeOf(int percent) { return percent / 100.0; }
// Rounds before the conversion, as 0.29 * 100 comes to slightly less than 29 in floating point and
// would be cut to 28. The clamp keeps the result within the sliders' range of 0 to 100.
int percentOf(double volume) { return toInt(std::round(std::clamp(volume, 0.0, 1.0) * 100)); }

}  // namespace

void SoundSetPanelBase::initPanel() {
    initPage(5937);  // Settings
    addGround(true);
    muteBox_ = addBox(addHeading(0, tr(535) + ":"), 156, {this, &SoundSetPanelBase::toggleMute});    // Sound, Sound Off
    musicSlider_ = addSlider(addHeading(1, tr(534) + ":"), {this, &SoundSetPanelBase::slideMusic});  // Music
    effectsSlider_ = addSlider(addHeading(2, tr(533) + ":"), {this, &SoundSetPanelBase::slideEffects});  // Sound Effect
    colorBox_ = addBox(addHeading(3, tr(5941)), 5942, {});  // Quality:, Color decides quality
    addButtons({this, &SoundSetPanelBase::returnDefaultSet}, {this, &SoundSetPanelBase::saveChanged});

    // Taken from the sound manager's present state and written straight to levels_, so that no
    // snapshot arises before the player changes something.
    levels_ = {percentOf(SoundManager::musicVolume()), percentOf(SoundManager::audioVolume()), SoundConfig::isMute};
    showLevels();
    colorBox_->setSelected(SoundManager::isOpenMapColor == 1);
}

double SoundSetPanelBase::addHeading(int row, const std::string& text) {
    // On the tablet, row 2 lies at y = 82 + 2 * 68 = 218.
    const Rect box = look_.firstHeading.moved({0, row * look_.rowStep});
    addLabel(this, text, box);
    return box.y;
}

Ref<CheckBox> SoundSetPanelBase::addBox(double y, int labelId, Callback<> onTap) {
    const auto box = add(CheckBox::create({.radio = false}, std::move(onTap)), {look_.controlX, y + look_.boxY});
    box->setLabel(tr(labelId));
    return box;
}

Ref<SliderBar> SoundSetPanelBase::addSlider(double y, Callback<void(int)> onSlide) {
    const Point place{look_.controlX + grooveEnd, y + look_.sliderY};
    // The groove is centred 5 pixels below the slider's y, so its top lies at place.y + 5 - 11, 6
    // pixels above that y.
    addFrame(this, "volumeGroove",
             {look_.controlX, place.y + 5 - grooveHeight / 2, look_.sliderLength + 2 * grooveEnd, grooveHeight});
    const auto slider = add(make<SliderBar>(look_.sliderPlaces, look_.sliderLength, std::move(onSlide)), place);
    slider->setRange(0, fullVolume);
    return slider;
}

SoundSetPanelBase::Levels& SoundSetPanelBase::changeLevels() {
    // Only the first unsaved change takes a snapshot. If music goes from 80 to 60 and then to 30,
    // the snapshot still says 80. A handler must come through here before it writes a level, or
    // the old value is lost.
    if (!snapshot_) snapshot_ = levels_;
    return levels_;
}

void SoundSetPanelBase::slideMusic(int value) {
    changeLevels().music = value;
    SoundManager::setMusicVolume(volumeOf(value));
}

void SoundSetPanelBase::slideEffects(int value) {
    changeLevels().effects = value;
    SoundManager::setAudioVolume(volumeOf(value));
}

void SoundSetPanelBase::toggleMute() {
    changeLevels().mute = muteBox_->selected();
    silence(levels_.mute);
}

void SoundSetPanelBase::showLevels() {
    musicSlider_->setCurrentPosition(levels_.music);
    effectsSlider_->setCurrentPosition(levels_.effects);
    muteBox_->setSelected(levels_.mute);
}

// Brings the stored levels, the controls and the sound itself into line. It writes levels_
// directly, since going back is not a change to be undone later.
void SoundSetPanelBase::restore(const Levels& levels) {
    levels_ = levels;
    showLevels();
    SoundManager::setMusicVolume(volumeOf(levels.music));
    SoundManager::setAudioVolume(volumeOf(levels.effects));
    silence(levels.mute);
}

void SoundSetPanelBase::saveChanged() {
    store();
    SoundManager::isOpenMapColor = colorBox_->selected();
}

void SoundSetPanelBase::returnDefaultSet() {
    // An empty Levels has its members' defaults: both volumes at 100 and the mute off.
    restore({});
    colorBox_->setSelected(false);
    // Stores at once, which also drops any snapshot, so that a close does not undo the default
    // levels.
    store();
}

void SoundSetPanelBase::store() {
    snapshot_.reset();
    // The result decides only whether success is announced; both messages to the server go out
    // either way.
    const bool written = SoundConfig::setSoundSet(volumeOf(levels_.music), volumeOf(levels_.effects), levels_.mute);
    CommonCGMessage::CG_SOUND_CONFIG(levels_.mute);
    CommonCGMessage::CG_BRANCH_QUALITY_CONFIG(colorBox_->selected());
    if (written) PromptInfo::showContent(tr(269));  // Successful
}

void SoundSetPanelBase::didClose() {
    SettingsPage::didClose();
    // After Save this already reads the new value, because saveChanged sets it before the page
    // closes. Otherwise it undoes an unsaved tick.
    colorBox_->setSelected(SoundManager::isOpenMapColor == 1);
    // The snapshot stays set afterwards. It then equals levels_, so it still holds the right
    // values for the next unsaved change.
    if (snapshot_) restore(*snapshot_);
}

GameSoundSetPanel::GameSoundSetPanel() : SoundSetPanelBase(phoneLook) {}
WebGameSoundSetPanel::WebGameSoundSetPanel() : SoundSetPanelBase(tabletLook) {}
