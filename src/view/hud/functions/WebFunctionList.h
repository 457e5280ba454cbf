#pragma once

#include <set>

#include "view/hud/functions/FunctionBar.h"

class WebNewButtonInfo;

/// A list of the tablet HUD. It reveals the newly opened functions of its own range: the window, the flash, the flight
/// of the button and the hint.
class WebFunctionList : public FunctionBar {
public:
    void removeNewButtonInfo();

protected:
    explicit WebFunctionList(Bar bar);
    ~WebFunctionList() override;
    void build() override;

    /// False once a newer HUD has taken over.
    virtual bool isCurrent() const = 0;
    virtual Point cellPlace(int cell) const = 0;
    /// A `direct` insertion has no flight and no hint.
    virtual void insert(const OpenedFuncInfoData* function, bool direct) = 0;

    Point placeOf(int number) const;
    /// Gives the function its cell, and puts its button there if it has one.
    Button* addFunction(const OpenedFuncInfoData* function);
    /// Moves the buttons that are not at their cells, and says whether there were any.
    bool moveToCells(double seconds);
    void flyIn(Button* button, const OpenedFuncInfoData* function, double seconds);
    bool nextIsMine() const;
    void takeNext(bool direct);
    static void announceNext();
    void checkNewButtonInfo(int functionId) override;

    std::set<int> numbers_;  // each has a cell, with or without a button

private:
    void announce();
    void showNewButtonInfo(const OpenedFuncInfoData& function);

    Ref<WebNewButtonInfo> hint_;
};
