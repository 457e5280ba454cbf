#pragma once

#include <optional>
#include <vector>

#include "net/message/data/SecretaryData.h"
#include "platform/display/Sprite.h"

class DropDownMenu;
class GameImage;
class TextField;

/// One column of the secretary choice: a drop-down of the player's hired secretaries, leaving out the other column's
/// pick, and the chosen one's head, name, level, skill and stats.
class SelectItem final : public Sprite {
public:
    struct Look {
        double width;
        const char *headFrame, *menuHead, *menuEntry;  // no menu skins: the drop-down's own
        Rect head;
        int textSize;
        int menuTextSize;  // 0: the drop-down's own
        double lineHeight;
        int levelText;  // "Lv " or "Lv", followed by the level
    };
    SelectItem(const Look&&, bool, Callback<void(Long)>) = delete;
    SelectItem(const Look& look, bool main, Callback<void(Long)> changed)
        : look_(look), main_(main), mChangeFn(std::move(changed)) {}

    /// Shows the secretary of the id. An id that the player's secretaries lack shows none, and is sent back as it
    /// came unless the player picks another.
    void setSecData(Long id);
    /// Offers every hired secretary but the other column's pick.
    void resetSecList(Long otherPick);
    /// What the close sends: the pick, else an id that the server named and the player lacks, else 0.
    Long getSecId() const;

    Ref<DropDownMenu> mCombobox;
    Ref<TextField> info, name, level, skill, negotiation, refute, confidence;
    std::vector<Long> mSecList;

private:
    void build() override;
    void picked(int row);
    void redraw();

    const Look& look_;
    bool main_;
    Callback<void(Long)> mChangeFn;
    Ref<const SecretaryData> mSecData;
    std::optional<Long> unknown_;  // the server's id, which no hired secretary has
    Ref<GameImage> head_;
};
