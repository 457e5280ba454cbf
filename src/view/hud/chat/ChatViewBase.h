#pragma once

#include "components/DeviceLook.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextStyle.h"
#include "view/hud/chat/ChatLog.h"
#include "view/hud/chat/IChatContent.h"

class Button;
class ChatInput;
class Scroller;
class TextField;

/// What the phone's stretched view and the tablet's box share: the lines of one channel over an input bar.
class ChatViewBase : public Sprite, public IChatContent, public IComponentTouch {
public:
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}

    /// Prepares a whisper.
    virtual void setToSiLiao(const std::string& name) = 0;

    struct Look {
        Rect list;
        double linesWidth, leading, letterSpacing;
        int linesSize;
        const char *barPicture, *channelSkin, *sendSkin;
        Point bar, channel, send;
        double barAlpha;
        TextStyle::TextSize channelSize;
        Rect input;
        const char* inputFrame = nullptr;  // drawn behind the input when set, over `inputBox`
        Rect inputBox;
        TextStyle::TextSize inputSize;
        int mostCharacters;
        Rect noChamber;
        int noChamberSize;
    };

protected:
    void addParts(const Look& look);
    /// Makes the links of a field work.
    void followLinks(TextField* field);
    /// Shows or hides the red note; showing it drops the chamber's lines.
    void checkChamber();
    void askWhisperName();

    /// Lays out the lines of the shown channel.
    virtual void showLines() = 0;
    virtual void send() = 0;
    /// The player has named someone in the prompt.
    virtual void whisperNameEntered(const std::string& name) = 0;

    ChatLog log_;
    ChatChannel channel_ = ChatChannel::World;  // the one that is shown
    Ref<Scroller> scroller_;
    Ref<TextField> lines_, noChamber_;
    Ref<ChatInput> input_;
    Ref<Button> channelButton_;
};
