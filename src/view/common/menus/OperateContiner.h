#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"

class TextField;

/// A row of the menu.
class OperateItem final : public Sprite, public IComponentTouch {
public:
    explicit OperateItem(int index);
    ~OperateItem() override;

    void showLabel(const std::string& text);
    void setEnable(bool enabled);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    Callback<void(int row)> callBack;

private:
    void build() override;
    const int index_;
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
    Ref<OperateItem> makeRow(int row) { return make<OperateItem>(row); }
    void fillRow(OperateItem& row, int index);

    std::vector<std::string> labels_;
    std::vector<bool> enabled_;
    Callback<void(int row)> onRow_;
    Ref<RowList<OperateItem>> rows_;
};
