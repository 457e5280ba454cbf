#pragma once

#include "net/message/data/RelationData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class TextField;

/// A player of the friend list or of the blacklist: the head, the name and, on the phone, the level and a chat button
/// that serves only an online friend. A tap asks for the player menu; on the tablet a double tap on a friend, and on
/// the phone the chat button, asks for the chat.
class FriendItem final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    struct Look {
        const char* background;
        const char* marker;  // the tablet's bar under a chosen or pointed row; none on the phone
        Point head;
        Rect name, level;  // a level box without width shows no level
        Point chat;        // the chat button, where `chatSkin` names one
        const char* chatSkin;
        int textSize;
        // Heads: the tablet has a picture of its own for the offline ones, the phone greys the online one.
        const char *vipOnline, *vipOffline, *normalOnline, *normalOffline;
    };
    static const Look& look();

    using Tapped = Callback<void(FriendItem& row, Event& event)>;
    FriendItem(Tapped tapped, Callback<void(FriendItem& row)> chat);

    void setData(const RelationInfoData* record, bool selected);
    const RelationInfoData* record() const { return record_; }
    bool isFriend() const { return record_ && record_->relationType == 1; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void mouseOver(Event&) override;
    void mouseOut(Event&) override;

private:
    void build() override;
    void mark(bool shown);

    const Tapped tapped_;
    const Callback<void(FriendItem&)> chat_;
    Ref<const RelationInfoData> record_;
    Ref<Bitmap> background_, marker_;
    Ref<Bitmap> head_;
    Ref<TextField> name_, level_;
    Ref<Button> chatButton_;
    bool selected_ = false;
};
