#pragma once

#include "components/RadioItemGroup.h"
#include "net/message/data/SecretaryData.h"
#include "platform/display/Sprite.h"
#include "utils/TextUtils.h"

class Button;
class CheckBox;
class GameImage;

/// What the cultivation screens of both trees show and do: one secretary's attributes, the server's proposal for new
/// additions, the modes, and Cultivate, Save and Cancel.
class CultivationSheet final : public Sprite {
public:
    struct Look {
        Rect name, picture;
        std::string (*picturePath)(int photoId);
        int nameSize, attributeSize;
        Rect table;  // three columns: the attributes' names, their values and the proposal
        Rect modes;  // two by two
        Label mode, cost;
        Point costOffset;  // from a mode's box
        const char* buttonSkin;
        Point cultivate, save, cancel, effect;
    };

    explicit CultivationSheet(const Look& look);

    void setData(const SecretaryData& secretary);
    void dispose();

    Ref<Button> peiyangButton, tihuanButton;  // Cultivate and Save
    Signal<> proposalDrawn;

private:
    void build() override;
    void addTable();
    void addModes();
    bool isShown(Long secretaryId) const;
    void showModes();
    void onProposal();
    void drawProposal();
    void setProposing(bool proposing);
    void cultivate();
    void save();
    void dropProposal();

    Look look_;
    std::optional<SecretaryData> secretary_;
    Ref<GameImage> picture_;
    Ref<TextField> name_, values_, proposal_;
    Ref<Sprite> headings_;
    Ref<Button> cancelButton_;
    std::vector<Ref<CheckBox>> boxes_;
    std::vector<Ref<TextField>> costs_;
    RadioItemGroup group_;
};
