#pragma once

#include "bridge/login/ShareObjectManager.h"
#include "lang/Texts.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "standin/scripts/LoginScript.h"
#include "support/RecordingExtension.h"
#include "support/game/Player.h"

/// A player before the start of the application, on a device whose kit keeps the log.
struct LoginJourney : testing::TestWithParam<std::string> {
    void openForm() { player.tap(player.named(GameConfig::isPhone() ? "gameLoginButton" : "ipadAcountLoginbtn")); }
    Node* continueButton() {
        return player.named(GameConfig::isPhone() ? "gameContinueButton" : "ipadgameContinuebtn");
    }

    /// The texts of the inputs on the screen.
    std::vector<std::string> typed() {
        std::vector<std::string> texts;
        for (const InputField* field : player.all<InputField>()) texts.push_back(field->text());
        return texts;
    }
    /// The first message since the last look, which has to be of this id.
    Request firstSent(int id) {
        const Frame frame = player.sent().at(0);
        EXPECT_EQ(frame.id, id);
        return Request(frame);
    }
    void loseConnection() {
        player.server().dropConnection();
        player.wait(100ms);
    }
    std::string log() const { return fmt::format("{}", fmt::join(kit->log, "\n")); }

    Ref<RecordingExtension> kit = RecordingExtension::install();
    Player player{GetParam()};
    StandInServer& server = player.server();
};
