"""The rule of the layout tables and the rule of handlers judge the question of the tree, not its spelling."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import handlers  # noqa: E402
import looks  # noqa: E402

# A class that the wiring registers for both trees, in a file of the screens.
WIRING = "add.face<Shared, void>(FaceType::A); add.face<void, Shared>(FaceType::B);"
SCREEN = pathlib.PurePath("src/view/feature/Shared.cpp")


def layout_faults(body, free=""):
    """What the layout rule finds in a member of `Shared`, beside the free functions of its file."""
    text = f"namespace {{\n{free}\n}}\nclass Shared : public Sprite {{ void build() override; }};\n" \
           f"void Shared::build() {{\n{body}\n}}\n"
    return list(looks.faults_of({SCREEN: text}, [WIRING]))


class TheTreeInEverySpelling(unittest.TestCase):
    ASKS = [
        "if (GameConfig::isPhone()) x = 1;",
        "if (isIpad()) x = 1;",
        "const bool web = GameConfig::isWeb();",
        "if (GameConfig::platform == GameType::IPAD) x = 1;",
        "if (GameConfig::platform != GameType::ANDROID && GameConfig::platform != GameType::IPHONE) x = 1;",
        'if (platform == "web") x = 1;',
        'if ("ipad" == GameConfig::platform) x = 1;',
        "x = tree(GameConfig::platform);",
        "if (!isAndroid() && !isIphone()) x = 1;",
        "x = GameConfig::isAndroid() ? 1 : GameConfig::isIphone() ? 2 : 3;",
        "if (isAndroid()) return; if (GameConfig::platform == GameType::IPHONE) x = 2;",
    ]
    PASSES = [
        "x = GameConfig::isAndroid() ? scale : 1;",  # only Android scales
        "x = GameConfig::isIphone() ? 6 : 4;",  # the iPhone's own stage
        "if (GameConfig::platform == GameType::ANDROID) x = 1;",
        'if (GameConfig::gameplatform == GameType::IPAD) x = 1;',  # the store's channel, not the platform
        '// isPhone() in a comment\nx = 1;',
        'x = load("platform/Clock.h");',
        "x = other.platform == 1;",
        "x = StageManager::isIphone5() && !GameConfig::isAndroid();",
    ]

    def test_each_spelling_of_the_question_fails(self):
        for body in self.ASKS:
            with self.subTest(body=body):
                self.assertTrue(layout_faults(body))

    def test_a_question_of_the_device_passes(self):
        for body in self.PASSES:
            with self.subTest(body=body):
                self.assertEqual(layout_faults(body), [])

    def test_a_free_function_that_the_class_calls_asks_for_it(self):
        free = "int side() { return GameConfig::isPhone() ? 80 : 50; }\nint size() { return side() * 2; }"
        faults = layout_faults("x = size();", free)
        self.assertEqual([line for _, line, _ in faults], [2])
        self.assertIn("through side()", faults[0][2])

    def test_a_free_function_that_no_such_class_calls_and_a_look_function_pass(self):
        self.assertEqual(layout_faults("x = 1;", "int side() { return GameConfig::isPhone() ? 80 : 50; }"), [])
        free = "const Look& look() { return GameConfig::isPhone() ? phone : tablet; }"
        self.assertEqual(layout_faults("x = look().width;", free), [])


class HandlersReachTheTree(unittest.TestCase):
    SCREENS = {pathlib.PurePath("src/view/feature/Window.cpp"): (
        "namespace { bool mine() { return GameConfig::platform == GameType::IPAD; } }\n"
        "void Window::openFor(int x) { if (!mine()) return; show(x); }\n"
        "void Window::open(int x) { show(x); }\n")}

    def faults(self, handler):
        asking = handlers.statics_asking(self.SCREENS)
        return list(handlers.faults_of(handlers.blanked(handler), handler, asking))

    def test_through_a_screens_static_or_in_any_spelling(self):
        for handler in ["void H::GC_A(const A& a) { Window::openFor(a.x); }",
                        "void H::GC_A(const A& a) { if (GameConfig::platform != GameType::WEB) Window::open(a.x); }",
                        "void H::GC_A(const A& a) { if (!isAndroid() && !isIphone()) Window::open(a.x); }"]:
            with self.subTest(handler=handler):
                self.assertEqual({line for line, _ in self.faults(handler)}, {1})

    def test_a_static_that_asks_nothing_passes(self):
        self.assertEqual(self.faults('#include "platform/Clock.h"\nvoid H::GC_A(const A& a) { Window::open(a.x); }'),
                         [])


if __name__ == "__main__":
    unittest.main()
