#pragma once

#include "net/message/data/PrizeData.h"
#include "platform/display/Sprite.h"

class Button;
class TextField;

/// A row of the mall's packs: a chest, its name and Pick, which asks for it each time it is tapped. Both trees make it,
/// each at its own size.
class PresentItem final : public Sprite {
public:
    struct Look {
        Size size;
        const char *ground, *chest, *pickSkin;
        Point chestPlace, pickPlace;
        Rect name;
        int textSize;
        Color nameInk;
    };
    static const Look& look();

    void setData(const UserPrizeInfoData& record);
    int uniqueId() const { return record_.uniqueId; }
    Ref<Button> pickBtn;

private:
    void build() override;
    void pick();

    UserPrizeInfoData record_;
    Ref<TextField> name_;
};
