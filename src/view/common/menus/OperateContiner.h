#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"

class TextField;

/// A row of the menu.
class OperateItem final : public Sprite, public IComponentTouch {
public:
    OperateItem();
    ~OperateItem() override;

    /// The row that a tap reports, which the list sets at each fill.
    void setIndex(int index) { index_ = index; }
    void showLabel(const std::string& text);
    void setEnable(bool enabled);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    Callback<void(int row)> callBack;

private:
    void build() override;
    int index_ = 0;
    bool enabled_ = true;
    Ref<TextField> label_;
};

/// The one small menu. Any press closes it; the row that was pressed still gets its tap.
class OperateContiner final : public Sprite {
public:
    static OperateContiner* getInstance() { return singleton<OperateContiner>(); }

    /// Opens at a stage point. A row without an entry in `enabled` is enabled.
    void show(Point at, const std::vector<std::string>& labels, const Callback<void(int row)>& onRow,
              const std::vector<bool>& enabled = {});
    void hide() { removeFromParent(); }

    Weak<Sprite> continer;  // the layer; without one nothing shows

private:
    void build() override;
    Ref<OperateItem> makeRow() { return make<OperateItem>(); }
    void fillRow(OperateItem& row, int index);

    std::vector<std::string> labels_;
    std::vector<bool> enabled_;
    Callback<void(int row)> onRow_;
    Ref<RowList<OperateItem>> rows_;
};
