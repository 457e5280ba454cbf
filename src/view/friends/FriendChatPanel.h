#pragma once

#include "model/FriendModelLocator.h"
#include "view/common/lists/RowList.h"

class GameImage;
class InputText;
class TextField;

/// The private chat with one partner, whom `OperateManager::friendChaterMsg` names at each `setData`: the partner's
/// logo, name and level, four buttons that act on the partner, the lines exchanged since the game started and a field
/// to write the next one. The player's own line is shown when the server sends it back.
class FriendChatBase : public Sprite {
public:
    struct Look {
        const char *background, *ground;  // the window's picture, the dark ground of the texts
        Rect groundBox;
        Point close;
        const char* closeSkin;
        Rect logo;
        Rect partner;
        Point buttons;     // the first of the four
        Point buttonStep;  // to the next
        Size buttonSize;
        RowLook history;  // one row a line, tall enough for a wrapped line
        Point historyPlace;
        Rect input;
        const char* inputGround;
        bool multilineInput;
        Rect hint;
        const char* hintId;
        Point send;
        const char* sendSkin;  // a picture, or none for a button labelled "Send"
        int textSize, entrySize;
        bool (*followsNewLines)();
    };
    static constexpr int mostCharacters = 30;

    FriendChatBase(Callback<> close, const Look& look) : close_(std::move(close)), look_(look) {}
    FriendChatBase(Callback<>, Look&&) = delete;

    void setData();
    /// Sends the line written, unless it is empty or only a line break.
    void clickSend();
    /// Hides the chat and lets the window show its list.
    void close();

    const RelationPanelInfo& partner() const { return partner_; }
    InputText* input() const { return input_; }
    RowList<TextField>* history() const { return history_; }

private:
    void build() override;
    void addButtons();
    void lineFiled(Long partner);
    void showMsg();
    Ref<TextField> makeEntry();
    void fillEntry(TextField& entry, int index);
    std::string markup(const FriendModelLocator::ChatLine& line) const;

    const Callback<> close_;
    const Look& look_;
    RelationPanelInfo partner_;
    Ref<GameImage> logo_;
    Ref<TextField> partnerName_;
    Ref<RowList<TextField>> history_;
    Ref<InputText> input_;
};

class FriendChatPanel final : public FriendChatBase {
public:
    explicit FriendChatPanel(Callback<> close);
};

class WebFriendChatPanel final : public FriendChatBase {
public:
    explicit WebFriendChatPanel(Callback<> close);
};
