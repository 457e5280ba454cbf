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

    def test_a_look_function_that_the_class_calls_passes(self):
        free = "const Look& look() { return GameConfig::isPhone() ? phone : tablet; }"
        self.assertEqual(layout_faults("x = look().width;", free), [])


class WhatNoBuilderShows(unittest.TestCase):
    """A class of the screens that is not known to be of one tree alone is built by both, and a free function of the
    screens is judged by the trees of the classes that reach it."""
    WIRING = "add.face<PhoneFace, void>(FaceType::A);"
    ASKS = "GameConfig::isPhone() ? 1 : 2"
    TELLS_THE_WEB = "GameConfig::platform == GameType::WEB ? 1 : 2"
    WEB_HUNT = "class WebHunt final : public Hunt { public: WebHunt(); };\n"
    CASES = [
        # (what, the file, the lines that fail)
        ("a class that no row builds", f"class Mask : public Sprite {{ void build() override; }};\n"
                                       f"void Mask::build() {{ x = {ASKS}; }}", [2]),
        ("its free function", f"namespace {{ int side() {{ return {ASKS}; }} }}\n"
                              "class Mask : public Sprite { void build() override { x = side(); } };", [1]),
        ("a free function that no class calls", f"namespace {{ int side() {{ return {ASKS}; }} }}\n"
                                                "int place() { return side(); }", [1]),
        ("a step of a namespace", f"void Prompts::show() {{ x = {ASKS}; }}", [1]),
        ("a tap of a row", f"namespace {{ void tap() {{ x = {ASKS}; }}\n"
                           "constexpr Row rows[] = {{1, tap}}; }", [1]),
        ("a tablet's function that asks for the phone", f"namespace {{ bool flies() {{ return {ASKS}; }}\n"
                                                        "const Look webLook{.flies = &flies}; }\n"
                                                        f"{WEB_HUNT}WebHunt::WebHunt() : Hunt(webLook) {{}}", [1]),
        ("a look() function", f"namespace {{ const Look& look() {{ return {ASKS} ? phone : tablet; }} }}\n"
                              "class Mask : public Sprite { void build() override { x = look().width; } };", []),
        ("what a Web class and a class of no known tree make",
         f"class Slots : public Object {{ void refresh() {{ x = {TELLS_THE_WEB}; }} }};\n"
         "class WebBar final : public Bar { const Ref<Slots> slots_ = make<Slots>(); };\n"
         "class HomeBar final : public Bar { const Ref<Slots> slots_ = make<Slots>(); };", [1]),
        ("what a Web class and its base make",
         f"class Slots : public Object {{ void refresh() {{ x = {TELLS_THE_WEB}; }} }};\n"
         "class WebBar final : public Bar { const Ref<Slots> slots_ = make<Slots>(); };\n"
         "class Bar : public Sprite { const Ref<Slots> slots_ = make<Slots>(); };", []),
        ("the phone's scene that a tablet's twin derives from",
         "class World : public IScene { void show() override; };\nclass IpadWorld final : public World {};\n"
         f"void World::show() {{ x = {TELLS_THE_WEB}; }}\nvoid wire() {{ registerTwins<World, IpadWorld>(1); }}", [3]),
        ("the phone's class alone", f"namespace {{ int side() {{ return {ASKS}; }} }}\n"
                                    "class PhoneFace : public Face { void initFace() override { x = side(); } };",
         []),
        ("the web, told from the iPad by a Web class's table",
         f"namespace {{ bool flies() {{ return {TELLS_THE_WEB}; }}\n"
         f"const Look webLook{{.flies = &flies}}; }}\n{WEB_HUNT}WebHunt::WebHunt() : Hunt(webLook) {{}}", []),
        ("by a Web class's initialiser", f"namespace {{ const Kind& kind() {{ return {TELLS_THE_WEB} ? a : b; }} }}\n"
                                         "class WebMap final : public MapBase { public: WebMap(); };\n"
                                         "WebMap::WebMap() : MapBase(kind()) {}", []),
        ("the maker of the running tree's twin",
         "template <class B, class P, class T> Ref<B> makeTwin() { return isPhone() ? make<P>() : make<T>(); }", []),
        ("a public entry point of a class that no row builds",
         f"class Mask : public Sprite {{ public: static int open(); }};\nint Mask::open() {{ return {ASKS}; }}", []),
    ]

    def test_each_case(self):
        caller = pathlib.PurePath("src/view/other/Caller.cpp")
        for what, text, lines in self.CASES:
            with self.subTest(what):
                files = {SCREEN: text, caller: "void Caller::go() { x = Mask::open(); }"}
                faults = [(path, line) for path, line, _ in looks.faults_of(files, [self.WIRING])]
                self.assertEqual(faults, [(SCREEN, line) for line in lines])

    def test_outside_the_screens_no_free_function_is_judged(self):
        shell = pathlib.PurePath("src/shell/Fit.cpp")
        self.assertEqual(list(looks.faults_of({shell: f"int side() {{ return {self.ASKS}; }}"})), [])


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
