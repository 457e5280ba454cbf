"""No screen tells the tree or the device by the stage's shape, in whatever spelling; the layout reads the stage's
size."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import shapes  # noqa: E402

HEAD = '#include <algorithm>\n#include "shell/StageManager.h"\n\nvoid Screen::build() {\n'


def fault_lines(code, path="view/feature/Screen.cpp"):
    return [line - 4 for _, line, _ in shapes.faults_of({path: HEAD + code + "\n}\n"})]


class TheStagesShape(unittest.TestCase):
    TOLD = [
        # (what, the code of a screen's function, whose first line is 1)
        ("the width against the height", "if (StageManager::stageWidth() > StageManager::stageHeight()) wide();"),
        ("the other way round, and unqualified", "const bool tall = stageHeight() >= stageWidth();"),
        ("equal sides", "return StageManager::stageWidth() == StageManager::stageHeight();"),
        ("a ratio", "if (StageManager::stageWidth() / StageManager::stageHeight() > 1.2) wide();"),
        ("a difference", "if (0 < StageManager::stageHeight() - StageManager::stageWidth()) tall();"),
        ("the larger side", "if (std::max(StageManager::stageWidth(), StageManager::stageHeight()) == "
                            "StageManager::stageWidth()) wide();"),
        ("names that hold the sides", "const double w = StageManager::stageWidth();\n"
                                      "const double h = StageManager::stageHeight();\nif (w > h) wide();"),
        ("a name worked out from a side", "const double across = StageManager::stageWidth() / 640;\n"
                                          "const auto down = toInt(StageManager::stageHeight());\n"
                                          "if (across * 960 < down) tall();"),
        ("two names in one declaration", "const double w = StageManager::stageWidth(), h = StageManager::stageHeight();"
                                         "\nreturn w != h;"),
        ("the stage's size", "const Size stage = StageManager::stage()->size();\nif (stage.width > stage.height) wide();"),
        ("the screen's size", "if (Stage::instance()->screenSize().width < Stage::instance()->screenSize().height) {}"),
        ("a point of both", "const Point corner{StageManager::stageWidth(), StageManager::stageHeight()};\n"
                            "if (corner.x > corner.y) wide();"),
        ("in a choice", "setX(StageManager::stageWidth() > StageManager::stageHeight() ? 10 : 20);"),
        ("over lines", "const bool wide =\n    StageManager::stageWidth()\n    > StageManager::stageHeight();"),
        ("a ratio in a name", "const double shape = StageManager::stageHeight() / StageManager::stageWidth();\n"
                              "if (shape > 1) tall();"),
        ("a name given later", "double w = 0;\nw = StageManager::stageWidth();\nif (w > StageManager::stageHeight()) {}"),
        ("a name given in braces", "const double w{StageManager::stageWidth()};\nreturn w < StageManager::stageHeight();"),
        ("the stage by reference", "const auto& stage = *StageManager::stage();\n"
                                   "if (stage.screenSize().width > stage.screenSize().height) wide();"),
        ("the screen's size in a name", "const Size screen = Stage::instance()->screenSize();\n"
                                        "if (screen.height > screen.width) tall();"),
        ("names bound at once", "const auto [w, h] = std::pair{StageManager::stageWidth(), StageManager::stageHeight()};"
                                "\nif (w > h) wide();"),
        ("a comparison's function", "if (std::isgreater(StageManager::stageWidth(), StageManager::stageHeight())) {}"),
        ("a comparison's object", "return std::ranges::less{}(StageManager::stageWidth(), StageManager::stageHeight());"),
        ("the spaceship", "if ((StageManager::stageWidth() <=> StageManager::stageHeight()) > 0) wide();"),
    ]
    LAID_OUT = [
        ("a corner", "const Point corner{StageManager::stageWidth(), StageManager::stageHeight()};\nplace(corner);"),
        ("a rectangle", "graphics().drawRect(0, 0, StageManager::stageWidth() / scale, StageManager::stageHeight());"),
        ("a side against a size of its own", "if (point.x + width > StageManager::stageWidth()) flip();"),
        ("the height against the canvas", "if (deviceLook().scalesCanvas && StageManager::stageHeight() > 960) {\n"
                                          "  setSize(StageManager::stageWidth(), StageManager::stageHeight());\n}"),
        ("each side in its own comparison",
         "const bool inside = x < StageManager::stageWidth() && y < StageManager::stageHeight();"),
        ("a side chosen by a comparison of something else",
         "const double side = flipped > 0 ? StageManager::stageWidth() : StageManager::stageHeight();"),
        ("the sides as a template's arguments", "const std::vector<Ref<Sprite>> rows = make(StageManager::stageWidth(),"
                                                " StageManager::stageHeight());"),
        ("a spare height", "const double spare = std::max(0.0, StageManager::stageHeight() - 960 * scale);\n"
                           "setY(StageManager::stageWidth() / 2 + spare);"),
        ("a rectangle in a name", "const Rect box{0, 0, StageManager::stageWidth(), StageManager::stageHeight()};\n"
                                  "if (box.width > 10) grow();"),
        ("a name worked out from a name", "const double half = StageManager::stageWidth() / 2;\n"
                                          "const double fit = half * StageManager::stageHeight();\nif (x < fit) a();"),
        ("a comparison's function of one side", "if (std::isless(x, StageManager::stageWidth())) a();\n"
                                                "setY(StageManager::stageHeight());"),
        ("in a comment", "// if (StageManager::stageWidth() > StageManager::stageHeight())"),
    ]

    def test_each_spelling_that_tells_the_shape_fails(self):
        for what, code in self.TOLD:
            with self.subTest(what):
                self.assertEqual(fault_lines(code), [code.count("\n") + 1])

    def test_a_layout_by_the_stages_size_passes(self):
        for what, code in self.LAID_OUT:
            with self.subTest(what):
                self.assertEqual(fault_lines(code), [])

    def test_only_the_folders_that_never_ask_the_tree_are_held(self):
        told = "if (StageManager::stageWidth() > StageManager::stageHeight()) wide();"
        for path, lines in (("components/Tab.cpp", [1]), ("model/Map.cpp", [1]), ("handler/MapHandler.cpp", [1]),
                            ("app/Start.cpp", []), ("shell/StageManager.cpp", [])):
            with self.subTest(path):
                self.assertEqual(fault_lines(told, path), lines)


if __name__ == "__main__":
    unittest.main()
