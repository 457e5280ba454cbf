#include "model/CEOBattleModel.h"
#include "model/GuideModelLocator.h"
#include "platform/text/TextField.h"
#include "support/Connection.h"

using ModelRequests = Connected;

TEST_F(ModelRequests, OnlyAnUnfinishedGuideIsAskedFor) {
    auto* guide = GuideModelLocator::getInstance();
    guide->addHasOpenFunc(12);
    guide->checkAndSendGuide(12);
    guide->checkAndSendGuide(13);
    EXPECT_EQ(sent(), frames({{MessageType::CG_GET_SHOW_GUIDE, "0000000D"}}));
}

TEST_F(ModelRequests, ContestLinksAskForTheirReportsAndBrokenOnesForNothing) {
    CEOBattleModel::setBattleData({.warType = 2, .stageStep = 1});
    const auto field = make<TextField>();
    CEOBattleModel::addTxtLink(field);
    for (const char* link : {"TEXT_LINK_LOOK_GAME_MC,100000002,13", "TEXT_LINK_LOOK_REPROT,1,0",
                             "TEXT_LINK_LOOK_GAME_MC", "", "other,1,2"}) {
        field->linkActivated.emit(link);
    }
    CEOBattleModel::removeTxtLink(field);
    field->linkActivated.emit("TEXT_LINK_LOOK_REPROT,1,0");
    EXPECT_EQ(sent(), frames({{10013, "00000001 00000002 00000000"}, {10011, "00000002 00000001 00000000"}}));
    EXPECT_EQ(CEOBattleModel::battleType, 13);
}
