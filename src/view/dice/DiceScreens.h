#pragma once

#include <string>

#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"

class Bitmap;
class DiceTable;

/// A dice game on the phones: a face with its own background and the way home, whose game a shake rolls while it
/// shows.
class DiceFace : public BaseFace {
protected:
    void didLeave() override;
    explicit DiceFace(FaceType key) : BaseFace(key) {}
    virtual Ref<DiceTable> makeTable() = 0;
    DiceTable* table() const { return table_; }

private:
    void initFace() override;
    void afterShow() override;

    Ref<Bitmap> background_;
    Ref<DiceTable> table_;
};

/// A dice game on the tablet and the web: a window under its title.
class DicePanel : public BasePanel {
protected:
    void willShow() override;
    void didClose() override;
    DicePanel(PanelType key, bool greetsAsItShows) : BasePanel(key, false), greets_(greetsAsItShows) {}
    virtual std::string title() const = 0;
    virtual Ref<DiceTable> makeTable() = 0;
    DiceTable* table() const { return table_; }

private:
    void initPanel() override;

    bool greets_;
    Ref<DiceTable> table_;
};
