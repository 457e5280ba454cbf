"""The rule of the dice games' requests: each goes from its game's view alone."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import senders  # noqa: E402


def faults(path, body):
    return list(senders.faults_of({path: f'#include "net/message/c2s/RushportCGMessage.h"\n{body}\n'}))


class DiceRequestsFromTheirView(unittest.TestCase):
    SENT = [
        "case DONE: return RushportCGMessage::CG_RUSH_PORT_FINISH_TASK();",
        "add(Button::create(tr(69), {this, [](Button*) { RushportCGMessage :: CG_RUSH_PORT_GIVE_UP_TASK(); }}));",
        "if (hasBuy_ != 1) return RushportCGMessage::CG_RUSH_PORT_BUY_LUCKY_DICE(riceType_);",
        "void Prize::tapItem(Event&) { GoodfortuneCGMessage::CG_GET_GOOD_FORTUNE_PRIZE(type_); }",
        "change = Button::create(tr(20183), {this, [](Button*) { FortuneCGMessage::CG_FORTUNE_CHANGE_LUCK(); }});",
    ]

    def test_a_request_sent_from_the_controls_fails(self):
        for body in self.SENT:
            with self.subTest(body=body):
                found = faults("view/dice/WebRuleDeclare.cpp", body)
                self.assertEqual(len(found), 1)
                self.assertEqual(found[0][1], 2)

    def test_each_game_sends_from_its_own_view(self):
        self.assertEqual(faults("view/dice/DiceBoardView.cpp", "RushportCGMessage::CG_RUSH_PORT_ROCK();"), [])
        self.assertEqual(faults("view/dice/TreasuresView.cpp", "GoodfortuneCGMessage::CG_GOOD_FORTUNE_ROCK_DICE();"),
                         [])
        self.assertEqual(len(faults("view/dice/TreasuresView.cpp", "FortuneCGMessage::CG_FORTUNE_ROLL_DICE();")), 1)

    def test_the_include_a_comment_and_another_folder_pass(self):
        self.assertEqual(faults("view/dice/ChuangGuanControls.cpp", "// RushportCGMessage::CG_RUSH_PORT_ROCK()"), [])
        self.assertEqual(faults("view/hud/functions/FunctionTable.cpp", "{48, RushportCGMessage::CG_RUSH_PORT_MAP},"),
                         [])


if __name__ == "__main__":
    unittest.main()
