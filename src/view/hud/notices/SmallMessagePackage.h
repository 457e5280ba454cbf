#pragma once

#include <deque>

#include "platform/display/Sprite.h"

class SmallMessage;
class Tween;
struct NoticeTipsInfoData;

/// The tray of the server's small messages: a centred row of icons. Those that do not fit wait for a free place.
class SmallMessagePackageBase : public Sprite {
public:
    ~SmallMessagePackageBase() override;

    /// Replaces the row.
    void setData(const std::vector<Ref<const NoticeTipsInfoData>>& notices);
    void addOneMessage(const NoticeTipsInfoData* notice);

    struct Look {
        std::size_t maxShowNum;
        double pitch, width;  // a width of 0 is the stage's, as it is when the row is made
        int linkSize;
    };

protected:
    explicit SmallMessagePackageBase(const Look& look);
    void build() override;

private:
    void addLink();
    void addIcon(const NoticeTipsInfoData* notice);
    void delOneMessage(SmallMessage* icon);
    void clearAll();
    void refresh();
    void admitNext();
    void showLink();
    double rowX() const;
    bool full() const { return icons_.size() >= look_.maxShowNum; }

    const Look look_;
    Ref<Sprite> row_, link_;
    std::vector<Ref<SmallMessage>> icons_;
    std::deque<Ref<const NoticeTipsInfoData>> waiting_;
    Ref<Tween> closingUp_;  // the next message enters at its end
};

class SmallMessagePackage final : public SmallMessagePackageBase {
public:
    SmallMessagePackage();
};

class WebSmallMessagePackage final : public SmallMessagePackageBase {
public:
    WebSmallMessagePackage();
};
