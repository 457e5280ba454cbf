#pragma once

#include "net/base/Wire.h"

/// A step of the tablet's tutorial. The overlay uses the two talk boxes, the first lit area, `arrow1Show`, the
/// operation area and `autoCommit`.
struct GuideStepInfoData : Object {
    s32 maskColorInt = 0;
    s16 maskAlpha = 0;

    std::string guideText;      // mark-up; no box when empty or "0"
    s16 guideTextResource = 0;  // the box's skin, 1 to 5
    s16 textPosX = 0, textPosY = 0, textMode = 0, textShow = 0;
    std::string guideText2;
    s16 guideText2Resource = 0, text2PosX = 0, text2PosY = 0, text2Mode = 0, text2Show = 0;
    s16 secShow = 0, secPosX = 0, secPosY = 0;

    s16 highlite1Shape = 0;  // 1 a rectangle from the position, 2 a circle around it
    s16 highlite1PosX = 0, highlite1PosY = 0, highlite1Width = 0, highlite1Height = 0, highlite1Radius = 0;
    s32 highlite1BorderColor = 0;
    s16 highlite1BorderThickness = 0;

    struct Highlite {
        s16 posX = 0, posY = 0, width = 0, height = 0;
        s32 borderColor = 0;
        s16 borderThickness = 0;
        void wire(Wire& io) { io(posX, posY, width, height, borderColor, borderThickness); }
    };
    Highlite highlite2, highlite3, highlite4, highlite5;

    s16 arrow1PosX = 0, arrow1PosY = 0, arrow1Show = 0;
    s16 arrow2PosX = 0, arrow2PosY = 0, arrow2Show = 0;
    s16 arrow3PosX = 0, arrow3PosY = 0, arrow3Show = 0;

    s16 operationalShape = 0;  // where the player must tap: 1 the arrow at its centre, 2 at its position
    s16 operationalPosX = 0, operationalPosY = 0, operationalWidth = 0, operationalHeight = 0, operationalRadius = 0;
    s32 operationalBorderColor = 0;
    s16 operationalBorderThickness = 0;  // on Android it selects which coordinates are scaled to the screen

    std::string event, controlName, movie;
    s32 autoCommit = 0;  // 0 a tap advances, 1 whole scene lit, 2 whole scene operable, 3 a tap does not advance

    void wire(Wire& io);
};
