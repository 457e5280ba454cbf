#pragma once

#include <array>
#include <optional>

#include "net/message/data/CarData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class GameImage;
class ProgressBar;
class TextField;
class WebRidePeiYangBtn;
namespace gc {
struct GC_CAR_MODIFY_PANAL;
}

/// One engine part on the ring, with its name and level; a press shows its figures.
class PropItem final : public Sprite, public ITips {
public:
    /// Empty blanks the cell.
    void setData(const CarModifyInfo* part);
    void setGlay(bool lit);
    void showTips(Event& event) override;
    const std::optional<CarModifyInfo>& record() const { return part_; }

private:
    void build() override;

    std::optional<CarModifyInfo> part_;
    Ref<Bitmap> ground_;
    Ref<GameImage> icon_;
    Ref<TextField> name_, level_;
};

/// The red arc that runs clockwise from the top of the ring to the current part.
class Sector final : public Shape {
public:
    explicit Sector(double radius) : radius_(radius) {}
    void drawSector(double degrees);
    double degrees() const { return degrees_; }

private:
    void build() override;

    double radius_, degrees_ = 0;
};

/// The conversion of the car's six engine parts, on the phone's face and in the tablet's window.
class RideChangePropView final : public Sprite {
public:
    static constexpr int PARTS = 6, BONUSES = 6;

    struct Look {
        const char *starPicture, *boxSkin, *convertSkin, *superSkin, *cellGround;
        Rect upperBox, lowerBox, bonusBox;
        std::array<Point, PARTS> cells;
        Point star, sector, name, level, now, next, exp, convert, superConvert, firstBonus, note;
        double radius, textWidth, bonusStep, expWidth, expHeight;
        int textSize, cellTextSize, tipWidth, captionSize;
        double captionWidth;
        const char* captionGround;  // under the conversions' white captions, where the window's paper lies there
        Color levelColor;
        bool placeholders;  // the tablet's bonus lines and note before the first update
    };

    const Look& look() const;
    void clear();

    std::array<Ref<PropItem>, PARTS> cells;
    Ref<Sector> sector;
    std::array<Button*, 2> conversions{};  // Convert, Super Convert

private:
    void build() override;
    void setData(const gc::GC_CAR_MODIFY_PANAL& parts);
    void tap(Button* button);

    Ref<TextField> name_, level_, now_, next_;
    Ref<ProgressBar> exp_;
    std::array<Ref<TextField>, BONUSES> bonuses_;
};
