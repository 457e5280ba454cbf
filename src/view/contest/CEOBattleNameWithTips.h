#pragma once

#include <optional>

#include "platform/Geometry.h"
#include "platform/display/Sprite.h"
#include "shell/Long.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextUtils.h"

class TextField;

/// A contestant's name, which asks the server for the player's tooltip when it is pressed. Every window of the contest
/// shows its players with it, in both trees. The name is a player's own, so it is escaped here; what surrounds it is
/// the caller's mark-up.
class CEOBattleNameWithTips final : public Sprite, public ITips {
public:
    struct Look {
        int noneText;  // for a place without a player
    };
    struct Options {
        bool isTop16Name = false;  // an empty place of the bracket shows nothing rather than "None"
        int size = 13;
        Color color = 0xFFFFFF;
        Align align = Align::Left;
        double width = 0;    // wraps and grows down when set
        double height = 0;   // with a width, a fixed box, the letters made smaller to fit
        bool wraps = false;  // in the fixed box
        bool bold = false;
    };
    /// How the name is set: mark-up before and after it, and the colour and size of the escaped name.
    struct Dress {
        std::string before, after;
        std::optional<Color> color;
        int size = 0;
    };

    explicit CEOBattleNameWithTips(const Options& options) : options_(options) {}

    void setData(Long id, std::string_view name) { setData(id, name, Dress()); }
    void setData(Long id, std::string_view name, const Dress& dress);
    /// Shows the mark-up as it stands, without the tooltip.
    void setHtmlText(std::string_view markup);
    /// Zero when it names nobody.
    Long uuid() const { return uuid_; }
    TextField* field() const { return field_; }

    void showTips(Event& event) override;

private:
    void build() override;

    const Options options_;
    Ref<TextField> field_;
    Long uuid_;
    bool tips_ = false;
};
