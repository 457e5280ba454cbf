/*
 * A guide already recorded as opened sends nothing when checked, while an unrecorded id goes out
 * as one four-byte request.
 */
#include "model/GuideModelLocator.h"
#include "model/ModelWriter.h"
#include "support/Connection.h"

using ModelRequests = Connected;

TEST_F(ModelRequests, OnlyAnUnfinishedGuideIsAskedFor) {
    auto* guide = GuideModelLocator::edit(ModelWriter());
    guide->addHasOpenFunc(12);
    guide->checkAndSendGuide(12);
    guide->checkAndSendGuide(13);
    EXPECT_EQ(sent(), frames({{MessageType::CG_GET_SHOW_GUIDE, "0000000D"}}));
}
