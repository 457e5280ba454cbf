/*
 * Passes one tutorial step as a single run of fields spread over several calls, so moving a field
 * within or between them changes the format.
 */
#include "net/message/data/GuideStepInfoData.h"

void GuideStepInfoData::wire(Wire& io) {
    io(maskColorInt, maskAlpha);
    io(guideText, guideTextResource, textPosX, textPosY, textMode, textShow);
    io(guideText2, guideText2Resource, text2PosX, text2PosY, text2Mode, text2Show);
    io(secShow, secPosX, secPosY);
    io(highlite1Shape, highlite1PosX, highlite1PosY, highlite1Width, highlite1Height, highlite1Radius,
       highlite1BorderColor, highlite1BorderThickness);
    // Each goes through `Highlite::wire` as six values, without the shape and radius that the
    // first area has.
    io(highlite2, highlite3, highlite4, highlite5);
    io(arrow1PosX, arrow1PosY, arrow1Show, arrow2PosX, arrow2PosY, arrow2Show, arrow3PosX, arrow3PosY, arrow3Show);
    io(operationalShape, operationalPosX, operationalPosY, operationalWidth, operationalHeight, operationalRadius,
       operationalBorderColor, operationalBorderThickness);
    io(event, controlName, movie, autoCommit);
}
