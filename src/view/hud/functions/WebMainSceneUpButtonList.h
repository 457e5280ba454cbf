#pragma once

#include <deque>

#include "view/hud/PrizeSlots.h"
#include "view/hud/functions/WebFunctionList.h"

class Tween;

/// The tablet's upper list: a grid that fills each row from the right, first with the functions by rising number and
/// then with the rewards that wait.
class WebMainSceneUpButtonList final : public WebFunctionList {
public:
    struct Grid {
        int conWidth, gapsWidth, gapsHeight;  // the width of the grid, and the size of a cell
    };
    static inline Weak<WebMainSceneUpButtonList> ins;

    explicit WebMainSceneUpButtonList(const Grid& grid);

    void showUpMainButton();
    IPrizeButton* onLinePresent() const { return prizes_->button(Prize::Online); }
    IPrizeButton* checkInPresent() const { return prizes_->button(Prize::LoginPack); }

private:
    void build() override;
    bool isCurrent() const override { return ins.get() == this; }
    Point cellPlace(int cell) const override;
    void insert(const OpenedFuncInfoData* function, bool direct) override;
    void delOneButton(const OpenedFuncInfoData& function);
    void makeRoom(int cellsGained);
    void endMoves();

    Point presentPlace(int position) const;
    void setPresentBtnsPos();
    void pointAtNegotiation();

    const Grid grid_;
    const Ref<PrizeSlots> prizes_ = make<PrizeSlots>();
    Ref<Tween> moves_;   // until the running moves end
    bool busy_ = false;  // function buttons are among them
    std::deque<std::pair<Ref<const OpenedFuncInfoData>, bool>> waiting_;
};
