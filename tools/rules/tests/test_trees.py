"""The tree is asked only through a picker of a look() function, and its questions are included where they may be."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import includes  # noqa: E402
import looks  # noqa: E402

SCREEN = pathlib.PurePath("src/view/feature/Shared.cpp")


def picker_lines(text):
    return [line for _, line, _ in looks.faults_of({SCREEN: text})]


class PickersOnlyInLooks(unittest.TestCase):
    TABLES = "constexpr Look phoneLook{.width = 2}, tabletLook{.width = 1};\n"
    CASES = [
        # (what, the code after the tables, the lines that fail)
        ("a look() function", "const Look& look() { return pickByTree(phoneLook, tabletLook); }", []),
        ("a function named after its table", "const Look& tabletLook() { return pickByTablet(ipad, web); }", []),
        ("a function of a table's field", "const Look webLook{.width = [] { return pickByTablet(200, 160); }};", []),
        ("a twin's constructor that hands its base its table",
         "WebMap::WebMap() : MapBase(pickByTablet(ipadLook, webLook)) { ins = this; }", []),
        ("a look() that picks values, which the code could ask", "int phoneLook() { return pickByTree(1, 0); }\n"
                                                                  'const char* nameLook() { return pickByTree("a", "b"); }',
         [2, 3]),
        ("a member function", "void Shared::build() {\n  x = pickByTree(1, 2);\n}", [3]),
        ("a constant of the file, made before the platform is known", "const int side = pickByTree(80, 50);", [2]),
        ("a macro", "#define SIDE pickByTree(80, 50)\nvoid Shared::build() { x = SIDE; }", [2]),
        ("a lambda in a function", "void Shared::build() { auto side = [] { return pickByDevice(1, 2, 3, 4); }; }",
         [2]),
        ("a twin's constructor's body", "WebMap::WebMap() : MapBase(webLook) { x = pickByTablet(1, 2); }", [2]),
        ("the pickers' door", "const Look& look() { return *static_cast<const Look*>(Pick::running(a, b, c, d)); }",
         [2]),
        ("a comment", "// x = pickByTree(1, 2);", []),
    ]

    def test_each_case(self):
        for what, code, lines in self.CASES:
            with self.subTest(what):
                self.assertEqual(picker_lines(self.TABLES + code), lines)

    def test_a_kept_table_refuses_a_temporary(self):
        kept = "class Row : public Sprite {\npublic:\n  explicit Row(const Look& look);\n  const Look& look_;\n};\n"
        self.assertEqual(picker_lines(kept), [1])
        self.assertEqual(picker_lines(kept.replace("};", "  Row(Look&&) = delete;\n};")), [])


class TheTreeByWhatItIncludes(unittest.TestCase):
    def faults(self, path, text):
        return [line for _, line, _ in includes.tree_faults({path: text})]

    def test_where_the_questions_may_be_included(self):
        for path in ("app/HudWiring.cpp", "app/Feature.h", "shell/StageManager.cpp", "resource/PathProxy.cpp",
                     "bridge/login/LoginManager.cpp", "components/Pick.cpp"):
            with self.subTest(path=path):
                self.assertEqual(self.faults(path, '#include "shell/Tree.h"\n'), [])

    def test_elsewhere_by_any_path_they_are_not(self):
        for path in ("view/common/tips/TipsPanel.cpp", "view/hud/Hud.h", "components/TapBar.cpp",
                     "model/GuideModelLocator.cpp", "handler/ItemHandler.cpp", "shell/GameConfig.h",
                     "utils/TextStyle.h", "components/Pick.h"):
            for header in ("shell/Tree.h", "../../shell/Tree.h"):
                with self.subTest(path=path, header=header):
                    self.assertEqual(self.faults(path, f'#include "platform/Clock.h"\n#include "{header}"\n'), [2])

    def test_nor_are_they_declared_again(self):
        again = "namespace GameConfig {\nextern std::string platform;\nbool isPhone();\n}\n"
        self.assertEqual(self.faults("view/feature/Shared.cpp", again), [1])
        self.assertEqual(self.faults("view/feature/Shared.cpp", "namespace GameType {}\n"), [1])
        self.assertEqual(self.faults("view/feature/Shared.cpp", "using namespace GameConfig;\n"), [])
        self.assertEqual(self.faults("shell/Tree.h", again), [])


if __name__ == "__main__":
    unittest.main()
