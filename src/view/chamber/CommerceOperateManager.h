#pragma once

#include "net/message/data/ChamberData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/menus/PlayerDetails.h"

class Bitmap;
class TextField;
template <class Row>
class RowList;

/// An entry of the member menu: a tap sends its function back to the server.
class CommerceOperateItem final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    CommerceOperateItem();

    void setData(const CommerceMemberFuncInfoData& function);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    void build() override;

    Ref<TextField> label_;
    Ref<Bitmap> highlight_;
    Long memberId_;
    s32 typeId_ = 0;
};

/// The menu's entries over a dark rounded frame.
class WebOperateList final : public Sprite {
public:
    void setData(const std::vector<CommerceMemberFuncInfoData>& functions);
    double bgWidth() const;

private:
    void build() override;
    void fillItem(CommerceOperateItem& item, int index);

    Ref<RowList<CommerceOperateItem>> items_;
    std::vector<CommerceMemberFuncInfoData> functions_;
};

/// The menu of what may be done to a member of the own chamber, in both trees, at the point of the tap. Any press
/// closes it.
class CommerceOperateManager final : public Object {
public:
    static CommerceOperateManager* getInstance() { return singleton<CommerceOperateManager>(); }

    /// At a stage point, where the finger is. A function may bring the member's details window, which then goes
    /// `wayBack` as it closes.
    void showOperate(const std::vector<CommerceMemberFuncInfoData>& functions, Point at,
                     PlayerDetails::WayBack wayBack);
    void hideList();
    /// What a tapped function does.
    void choose(Long memberId, s32 typeId);

    Weak<Sprite> continer;  // the layer; without one nothing shows

private:
    Ref<WebOperateList> operateSprite_;
    PlayerDetails::WayBack wayBack_;
};
