#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/friends/VisitedSecretary.h"

class GameImage;
class NineSlice;
class ProgressBar;
class TextField;
class TipsTextField;

/// A slot of what a visited secretary wears, with the item's tip.
class WebFriendEquipItem final : public Sprite, public ITips {
public:
    explicit WebFriendEquipItem(const char* background) : background_(background) {}

    void setItem(const WornItem* item);
    bool filled() const { return item_.has_value(); }
    void showTips(Event& event) override;

private:
    void build() override;

    const char* const background_;
    Ref<GameImage> icon_;
    std::optional<WornItem> item_;
};

/// The certificate of a visited secretary, and its tip.
class VisitedDesignation final : public Sprite, public ITips {
public:
    explicit VisitedDesignation(int textSize, bool captioned) : textSize_(textSize), captioned_(captioned) {}

    void setData(int titleId, const std::string& tip);
    void showTips(Event& event) override;

private:
    void build() override;

    const int textSize_;
    const bool captioned_;  // the tablet writes "Title:" before it
    Ref<TextField> caption_;
    Ref<GameImage> picture_;
    std::string tip_;
};

/// The detail of one visited secretary: the picture, the name, the three abilities, the level and skill, the six
/// slots and the certificate.
class WebFriendCheckInfo final : public Sprite {
public:
    struct Look {
        Point body;
        std::string (*bodyPath)(int photoId);
        const char* namePlate;
        Rect name;    // and its plate
        Point lines;  // the first of the five lines
        double lineStep, lineWidth;
        std::optional<Rect> exp;  // the tablet's experience bar
        Point slots;
        Point slotStep;  // to the next column and to the next row
        const char* slotBackgrounds[6];
        Point designation;
        bool captionedDesignation;
        int textSize;
    };
    static const Look& look();

    void setData(const VisitedSecretary& secretary, const std::vector<WornItem>& worn);
    /// Hides the certificate until the reply for the secretary shown.
    void hideDesignation();
    void setSecKaoZhengInfo(int titleId, const std::string& tip);
    const std::vector<Ref<WebFriendEquipItem>>& slots() const { return slots_; }
    VisitedDesignation* designation() const { return designation_; }
    TextField* name() const { return name_; }
    NineSlice* namePlate() const { return namePlate_; }
    ProgressBar* exp() const { return exp_; }

private:
    void build() override;

    Ref<GameImage> body_;
    Ref<NineSlice> namePlate_;
    Ref<TextField> name_;
    std::vector<Ref<TipsTextField>> lines_;
    Ref<ProgressBar> exp_;
    std::vector<Ref<WebFriendEquipItem>> slots_;
    Ref<VisitedDesignation> designation_;
};
