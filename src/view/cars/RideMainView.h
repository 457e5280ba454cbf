#pragma once

#include <array>
#include <optional>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class ButtonWithTips;
class Effect;
class GameImage;
class ProgressBar;
class RideSkillIcon;
class TextField;
namespace gc {
struct GC_CAR_INFO;
struct GC_CAR_INFO_SKILL_PANAL;
struct GC_CAR_TRAIN_CRIT;
struct GC_CAR_UPDATE_STAGE;
}  // namespace gc

/// The car's picture, which shows a tooltip of the server's table when pressed.
class RideImg final : public Sprite, public ITips {
public:
    RideImg(int tipWidth, Rect room) : tipWidth_(tipWidth), room_(room) {}
    void load(const std::string& path);
    void showTips(Event& event) override;
    /// Forgets the picture.
    void clear();

private:
    void build() override;
    void centre();

    int tipWidth_;
    Rect room_;  // in which the picture is centred, in the parent's space
    Ref<GameImage> picture_;
};

/// The captioned training button of the tablet.
class WebRidePeiYangBtn final : public Sprite {
public:
    struct Options {
        int index = 0;
        const char* skin = nullptr;
        std::string caption;
        int tipsWidth = 0;
        Color captionColor = 0x351300;
        int captionSize = 13;
        double captionWidth = 60;
        bool captionWraps = false;            // on a second line, whole words, where one line does not hold it at 0.82
        const char* captionGround = nullptr;  // a frame under the caption, where its ink needs one to read
    };
    WebRidePeiYangBtn(Callback<void(Button*)> onClick, Options options)
        : onClick_(std::move(onClick)), options_(std::move(options)) {}
    void setTipsID(int id);
    Button* button() const;

private:
    void build() override;

    Callback<void(Button*)> onClick_;
    Options options_;
    Ref<ButtonWithTips> button_;
};

/// The car's main screen, on the phone's face and in the tablet's window: the car, its stars and training, its
/// attributes and its skills. It keeps nothing of the car: every figure comes with the server's messages.
class RideMainView final : public Sprite {
public:
    static constexpr int STAR_MAX = 10, ATTRIBUTES = 8, SKILL_ICONS = 4;
    enum Control { LOOKS, SKILLS, GOLD, DIAMOND, SUPER, STAGE_UP };

    struct Look {
        const char *star, *frameSkin, *attributesSkin, *looksSkin, *skillsSkin, *stageUpSkin;
        Color skillsInk;                                                              // of the skills button's label
        Rect frame, pictureRoom, name, level, bonus, skillCount, help, skillCaption;  // the picture centred in its room
        Rect attributesBox;  // under the attribute lines and the bonus line, on which their white, black and green read
        Point firstStar, looks, skills, stageUp, firstTraining, trainingStep, firstAttribute, attributeStep, exp,
            firstSkill, resultAt;
        double starStep, expWidth, attributeWidth;
        int attributeColumns;
        int nameSize, textSize, attributeSize;  // the buttons' labels take the tree's usual size
        std::optional<Color> nameOutline;       // where the name stands on the light face, over the car's frame
        int pictureTipWidth, trainingTipWidth;
        bool trainingCaptions;  // the tablet's, under its buttons
        int skillIcons;         // the strip of icons; 0 counts the skills in a line
        const char* stageUpEffect;
        Point effectAt;
        const char* fullColon;  // between an attribute's name and its value
        const char *addOpen, *addClose;
    };

    const Look& look() const;
    /// Back to the look that it has before the first car, as a new role's screen.
    void clear();

    Ref<Button> looks, skills, stageUp;
    std::array<Ref<Button>, 3> trainings;  // gold, diamond, super
    std::array<Ref<RideSkillIcon>, SKILL_ICONS>& skillIcons() { return icons_; }
    TextField* attribute(int line) const { return attributes_.at(std::size_t(line)); }
    TextField* nameLine() const { return name_; }
    TextField* levelLine() const { return level_; }
    TextField* bonusLine() const { return bonus_; }
    ProgressBar* exp() const { return exp_; }
    Node* picture() const { return picture_; }

private:
    void build() override;
    void addTraining();
    void tap(Button* button);
    void setData(const gc::GC_CAR_INFO& car);
    void setSkillData(const gc::GC_CAR_INFO_SKILL_PANAL& skills);
    void showResultMC(const gc::GC_CAR_TRAIN_CRIT& result);
    void showShengjieEffect(const gc::GC_CAR_UPDATE_STAGE& result);
    void playStageUp();
    void lightStars(int count);
    void showSkillCount(int count);

    Ref<RideImg> picture_;
    Ref<TextField> name_, level_, bonus_, skillCount_, result_;
    Ref<ProgressBar> exp_;
    std::array<Ref<Bitmap>, STAR_MAX> stars_;
    std::array<Ref<TextField>, ATTRIBUTES> attributes_;
    std::array<Ref<RideSkillIcon>, SKILL_ICONS> icons_;
    Ref<Sprite> effectHolder_;
    Ref<Effect> effect_;
};
