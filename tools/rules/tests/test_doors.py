"""The rule of the named doors, where the compiler does not hold them: a door is a contract's, with its one body in its
feature's wiring."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import doors  # noqa: E402

BASE = "class NamedDoor {\n    friend struct BagDoor;\n};\n"
CONTRACT = """#pragma once

/// The door of the bag's window (`app/BagWiring.cpp`).
struct BagDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_BAG_EQUIP_UPGRADE;
    /// The window as it is; the bag.
    enum class Way { AsItIs, Bag };
    static void open(Way way, const Opening& opening = {});
};
"""
BODY = "void BagDoor::open(Way page, const Opening& opening) {\n    enter(opening, [](const Doorway&) {});\n}\n"


def faults(**changed):
    files = {doors.BASE: BASE, "src/view/contracts/IBagPanel.h": CONTRACT, "src/app/BagWiring.cpp": BODY}
    files.update({path.replace("__", "/").replace("_", "."): text for path, text in changed.items()})
    return [(path, line) for path, line, _ in doors.faults_of(files)]


def with_files(files):
    every = {doors.BASE: BASE, "src/view/contracts/IBagPanel.h": CONTRACT, "src/app/BagWiring.cpp": BODY, **files}
    return [(path, line) for path, line, _ in doors.faults_of(every)]


class ADoorIsAFeatures(unittest.TestCase):
    def test_the_door_its_body_and_its_callers_pass(self):
        self.assertEqual(with_files({"src/view/bag/BagItem.cpp": "void f() { BagDoor::open(BagDoor::Way::Bag); }\n",
                                     "src/app/HudWiring.cpp": "{.open = [](const Opening& o) { BagDoor::open("
                                                              "BagDoor::Way::Bag, o); }},\n"}), [])

    def test_a_struct_derived_from_the_base_outside_the_contracts_fails(self):
        for path in ("src/view/bag/BagItem.cpp", "src/app/BagWiring.h", "tests/journeys/bag/BagTest.cpp"):
            for text in ("struct BackDoor : NamedDoor {\n};\n", "class BackDoor final : public NamedDoor {};\n",
                         "namespace {\nstruct BagDoor : protected NamedDoor {\n    static void go();\n};\n}\n"):
                with self.subTest(path=path, text=text):
                    self.assertIn(path, [where for where, _ in with_files({path: text})])

    def test_a_struct_of_a_doors_name_outside_the_contracts_fails(self):
        self.assertEqual(with_files({"src/view/bag/BagItem.cpp": "\nstruct BagDoor {\n    static void go();\n};\n"}),
                         [("src/view/bag/BagItem.cpp", 2)])

    def test_a_door_that_the_base_does_not_name_or_that_declares_more_fails(self):
        other = CONTRACT.replace("BagDoor", "MallDoor").replace("BagWiring", "MallWiring")
        self.assertEqual(with_files({"src/view/contracts/IMallPanel.h": other,
                                     "src/app/MallWiring.cpp": BODY.replace("BagDoor", "MallDoor")}),
                         [("src/view/contracts/IMallPanel.h", 4)])
        more = CONTRACT.replace("    static void open", "    static void sneak();\n    static void open")
        self.assertEqual(with_files({"src/view/contracts/IBagPanel.h": more}), [("src/view/contracts/IBagPanel.h", 4)])
        nameless = CONTRACT.replace(" (`app/BagWiring.cpp`)", "")
        self.assertIn(("src/view/contracts/IBagPanel.h", 4),
                      with_files({"src/view/contracts/IBagPanel.h": nameless}))

    def test_a_body_outside_its_wiring_or_a_second_one_fails(self):
        for path in ("src/view/bag/BagItem.cpp", "src/app/ChipsWiring.cpp", "tests/journeys/bag/BagTest.cpp"):
            for text in ("\n" + BODY, "\nvoid ::BagDoor :: open(BagDoor::Way, const Opening&)\n{\n}\n"):
                with self.subTest(path=path, text=text):
                    self.assertEqual(with_files({path: text}), [(path, 2)])
        self.assertEqual(with_files({"src/app/BagWiring.cpp": BODY + "\n" + BODY}), [("src/app/BagWiring.cpp", 5)])
        self.assertEqual(with_files({"src/app/BagWiring.cpp": "void f() { BagDoor::open(BagDoor::Way::Bag); }\n"}),
                         [("src/view/contracts/IBagPanel.h", 1)])


if __name__ == "__main__":
    unittest.main()
