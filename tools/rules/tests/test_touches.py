"""No handler waits for a touch on a picture: a picture takes none, and a touch on it is its parent's."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import touches  # noqa: E402

PLATFORM = {
    "platform/display/Node.h": "class Node : public Object {};",
    "platform/display/Shape.h": "class Shape : public Node {};",
    "platform/display/Sprite.h": "class Sprite : public Shape {\n    Sprite() { setTouchable(true); }\n};",
    "platform/display/Bitmap.h": "class Bitmap : public Node {};\nclass NineSlice : public Node {};",
    "platform/text/TextField.h": "class TextField : public Node {};",
    "platform/text/TextField.cpp": "TextField::TextField() { setTouchable(true); }",
    "components/GameImage.h": "class GameImage : public Bitmap {};",
    "components/TouchPicture.h": "class TouchPicture final : public GameImage, public IComponentTouch {};",
    "components/TouchPicture.cpp": "TouchPicture::TouchPicture() { setTouchable(true); }",
    "components/Button.h": "class Button : public Sprite {};",
}
HEADER = ("class Row final : public Sprite {\n    Ref<GameImage> icon_;\n    Ref<TouchPicture> pack_;\n"
          "    Ref<Button> buy_;\n    Ref<TextField> name_;\n    NineSlice* ground_ = nullptr;\n};\n")


def fault_lines(code):
    files = dict(PLATFORM)
    files["view/feature/Row.h"] = HEADER
    files["view/feature/Row.cpp"] = "void Row::touchOnItem(Event& event) {\n" + code + "\n}\n"
    return [line - 1 for path, line, _ in touches.faults_of(files) if path == "view/feature/Row.cpp"]


class ATouchOnAPicture(unittest.TestCase):
    CAUGHT = [
        ("its target against the picture", "if (event.target.get() != icon_.get()) return;"),
        ("without the gets", "if (event.target == icon_) show();"),
        ("the picture first, through a pointer", "if (ground_ == event->target) show();"),
    ]
    PASSED = [
        ("a sprite", "if (event.target.get() != buy_.get()) return;"),
        ("a text field", "if (event.target == name_) return;"),
        ("a picture that takes its touches", "if (event.target.get() == pack_.get()) show();"),
        ("a picture that is not compared with the target", "if (icon_.get() == other) show();"),
    ]

    def test_is_caught(self):
        for what, code in self.CAUGHT:
            with self.subTest(what):
                self.assertEqual(fault_lines(code), [1], what)

    def test_of_a_derived_picture_is_caught(self):
        files = dict(PLATFORM)
        files["view/feature/Glow.h"] = "class Glow final : public Bitmap {};"
        files["view/feature/Row.h"] = "class Row final : public Sprite {\n    Ref<Glow> shadow_;\n};\n"
        files["view/feature/Row.cpp"] = "void Row::press(Event& event) {\n    if (event.target == shadow_) show();\n}\n"
        self.assertEqual([line for path, line, _ in touches.faults_of(files) if path.endswith("Row.cpp")], [2])

    def test_passes(self):
        for what, code in self.PASSED:
            with self.subTest(what):
                self.assertEqual(fault_lines(code), [], what)


if __name__ == "__main__":
    unittest.main()
