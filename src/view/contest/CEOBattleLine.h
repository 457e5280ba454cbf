#pragma once

#include "platform/display/Shape.h"

/// The line from a place of the bracket to where it meets its sibling's: across, then down, as its kind (the column)
/// says; a scale of -1 mirrors it. Both trees build it.
class CEOBattleLine final : public Shape {
public:
    struct Look {
        double across1, across2, down2, across4, down4, across8, down8;
        bool fadesIdle;  // grey and blank lines are not drawn
    };

    CEOBattleLine(int kind, int colorKind, double scaleX = 1, double scaleY = 1)
        : kind_(kind), colorKind_(colorKind), mirror_{scaleX, scaleY} {}

    void setLineColorType(int colorKind);
    int colorType() const { return colorKind_; }

private:
    void build() override;
    void draw();

    const int kind_;
    int colorKind_;
    const Point mirror_;
};
