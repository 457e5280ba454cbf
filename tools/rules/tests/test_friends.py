"""A friend that src names for the tests alone, as the frame's probe and the device's measure, is defined only in
tests/support, in whatever spelling."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import friends  # noqa: E402

FRAME = "class PanelManager {\n    friend class ScreenProbe;\n    friend class Doorway;\n};\n"
DEVICE = "class DeviceScale {\n    friend struct ::MeasuredDevice;\n};\n"
PROBE = "class ScreenProbe final {\npublic:\n    static void open();\n};\n"
MEASURE = "struct MeasuredDevice {\n    static void measure();\n};\n"


def fault_lines(code, path="src/view/bag/BagPanel.cpp"):
    files = {"src/view/common/frame/PanelManager.h": FRAME, "src/shell/GameConfig.h": DEVICE,
             "tests/support/ScreenProbe.h": PROBE, "tests/support/MeasuredDevice.h": MEASURE,
             "src/view/common/frame/Doorway.h": "class Doorway {\n};\n", path: code}
    return [(where, line) for where, line, _ in friends.faults_of(files)]


class TheTestsFriends(unittest.TestCase):
    DEFINED = [
        # (what, a file of src that defines one of the tests' friends on its line 2)
        ("the probe", "// A probe of its own.\nclass ScreenProbe {\n};\n"),
        ("the probe, final and derived", "\nclass ScreenProbe final : public Object {\n};\n"),
        ("the device as a struct", "\nstruct MeasuredDevice {\n    static void enlarge();\n};\n"),
        ("the device named from the global namespace, with an attribute",
         "\nstruct [[maybe_unused]] ::MeasuredDevice {\n};\n"),
    ]

    def test_a_definition_in_src_fails(self):
        for what, code in self.DEFINED:
            with self.subTest(what):
                self.assertEqual(fault_lines(code), [("src/view/bag/BagPanel.cpp", 2)])

    def test_what_passes(self):
        for what, code, path in [
            ("a declaration", "class ScreenProbe;\nstruct MeasuredDevice;\n", "src/view/bag/BagPanel.cpp"),
            ("the name in a comment or a text", "// class ScreenProbe {};\nconst char* t = \"struct MeasuredDevice {\";\n",
             "src/view/bag/BagPanel.cpp"),
            ("a longer name", "class ScreenProbeRow {\n};\n", "src/view/bag/BagPanel.cpp"),
            ("the frame's own friend, which src defines", "class Doorway {\n};\n", "src/view/bag/BagPanel.cpp"),
            ("the tests' own definition", PROBE, "tests/support/ScreenProbe.h"),
        ]:
            with self.subTest(what):
                self.assertEqual(fault_lines(code, path), [])


if __name__ == "__main__":
    unittest.main()
