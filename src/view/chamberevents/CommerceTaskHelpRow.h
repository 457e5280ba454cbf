#pragma once

#include <optional>
#include <variant>

#include "net/message/data/ChamberEventData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class ButtonWithTips;
class CommerceTaskStar;
class TextField;

/// A member of the quest help window: whom the player may ask for a refresh, or whose quest the player may refresh.
class CommerceTaskHelpRow final : public Sprite, public IComponentTouch {
public:
    using Member = std::variant<RequestRefrashInfoData, HelpRefrashInfoData>;

    struct Look {
        int textSize;
        int questSize;                      // of the quest's type; its state's word takes the row's size
        int figureSize;                     // of the count and the time of the wait
        double name, quest, count, button;  // where the columns start
        double questWidth, height;
        const char* buttonSkin;
        bool questTypeSpaced;  // the state after a blank, in the type's own letters
        bool turnsItsPage;     // a swipe that starts on the row, its button too, turns the page that it lies on
    };

    explicit CommerceTaskHelpRow(const Look& look) : look_(look) {}
    explicit CommerceTaskHelpRow(Look&&) = delete;

    /// None hides the row.
    void setData(const std::optional<Member>& member);
    const std::optional<Member>& getData() const { return data_; }
    /// The member's id as text; empty without a member.
    std::string roleId() const;
    void setTimeLabel(std::string_view text);
    /// A disabled button explains itself when pressed.
    void setBtnActive(bool active);
    /// The button, or else the time of the wait.
    void setBtnVis(bool visible);
    bool showsTime() const;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return !look_.turnsItsPage; }

    Ref<ButtonWithTips> helpBtn;

private:
    void build() override;
    void tapped();

    const Look& look_;
    std::optional<Member> data_;
    Ref<TextField> name_, quest_, count_, time_;
    Ref<CommerceTaskStar> star_;
};
