#pragma once

#include "net/message/data/PrizeData.h"
#include "platform/display/Sprite.h"

class Button;
class InputText;
class TextField;

/// A row of the mall's packs: a chest, its name and Pick, which asks for it each time it is tapped. Both trees make it,
/// each at its own size. In redeem mode it is the tablet's redeem row instead: the redeem line in place of the chest,
/// the name and Pick.
class PresentItem final : public Sprite {
public:
    /// The redeem line: "Enter code:", the code field and OK.
    struct RedeemLook {
        Rect codeCaption;
        const char* fieldGround;
        Rect codeField;
        const char* okSkin;
        Point okPlace;
        int textSize;
        Color ink, fieldInk;
    };
    struct Look {
        Size size;
        const char *ground, *chest, *pickSkin;
        Point chestPlace, pickPlace;
        Rect name;
        int textSize;
        Color nameInk;
    };
    static const Look& look();
    static const RedeemLook& redeemLook();
    /// Adds the redeem line to `parent`, and hands back its code field. OK sends the code as typed, if there is any,
    /// and empties the field.
    static Ref<InputText> addRedeemLine(Sprite* parent);

    explicit PresentItem(bool redeem = false) : redeems_(redeem) {}
    void setData(const UserPrizeInfoData& record);
    int uniqueId() const { return record_.uniqueId; }
    bool redeems() const { return redeems_; }
    /// Null on a pack's row.
    InputText* codeField() const { return code_; }
    /// Null on the redeem row.
    Ref<Button> pickBtn;

private:
    void build() override;
    void pick();

    const bool redeems_;
    UserPrizeInfoData record_;
    Ref<TextField> name_;
    Ref<InputText> code_;
};
