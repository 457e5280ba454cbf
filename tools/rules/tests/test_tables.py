"""The rule of the tables' form: a table of rows, an array of structs in whatever spelling, names the fields of its
rows, as a look does."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import tables  # noqa: E402

STRUCTS = """
struct Row {
    int id;
    const char* name;
};
namespace Ns { struct Entry { int id = 0; void (*open)(int) = nullptr; }; }
struct Kept { Kept(int id) : id(id) {} int id; };
struct Base { int id; };
struct Derived : Base { int more; };
struct PanelLook { const char* ground; int width; };
template <class T> struct Pair { T a; T b; };
"""


def faults(table, path="view/f/Screen.cpp"):
    texts = {"view/f/Rows.h": STRUCTS, path: table}
    return [(where, line) for where, line, _ in tables.faults_of(texts) if where == path]


class ATableOfRows(unittest.TestCase):
    def test_rows_written_positionally_fail_in_every_spelling(self):
        for table in (
                'constexpr Row rows[] = {{1, "a"}, {2, "b"}};',
                'static constexpr Row rows[2]{{1, "a"}, {2, "b"}};',
                'inline constexpr Row rows[] = {\n    {.id = 1, .name = "a"},\n    {2, "b"}};',
                'const Row rows[] = {{1, "a"}};',
                'static const Row rows[] = {{1, "a"}};',
                'const Row Owner::rows[] = {{1, "a"}};',
                'constexpr Row\n    rows[] = {{1, "a"}};',
                'constexpr std::array<Row, 2> rows{{{1, "a"}, {2, "b"}}};',
                'constexpr std::array<Row, 2> rows = {Row{1, "a"}, Row{2, "b"}};',
                'constexpr std::array<Row, 1> rows{Row(1, "a")};',
                'constexpr std::array rows{Row{1, "a"}, Row{2, "b"}};',
                'constexpr auto rows = std::to_array<Row>({{1, "a"}});',
                'constexpr auto rows = std::to_array({Row{1, "a"}});',
                'constexpr Row rows[][2] = {{{1, "a"}, {2, "b"}}};',
                'constexpr std::array<std::array<Row, 2>, 1> grid{{{{{1, "a"}, {2, "b"}}}}};',
                'constexpr Ns::Entry entries[] = {{1, &open}};',
                'constexpr std::array<PanelLook, 1> looks{{{"ground", 2}}};',
                'constexpr Row names[] = {{0, "bai_se"}, {.id = 1, .name = "lv_se"}};',
                'constexpr Row texts[] = {{"1", "a"}};',
                'void f() {\n    constexpr Row rows[] = {{1, "a"}};\n}',
                'constexpr auto rows = std::array<Row, 1>{{{1, "a"}}};',
                'using Rows = std::array<Row, 2>;\nconstexpr Rows rows{{{1, "a"}, {2, "b"}}};',
                'using Rows = Row[2];\nconstexpr Rows rows = {{1, "a"}, {2, "b"}};',
                'const std::vector<Row> rows{{1, "a"}, {2, "b"}};',
                'constinit Row rows[] = {{1, "a"}};',
                'constexpr Pair<int> pairs[] = {{1, 2}};',
        ):
            with self.subTest(table=table):
                self.assertTrue(faults(table), table)

    def test_the_fault_is_on_the_row(self):
        self.assertEqual(faults('constexpr Row rows[] = {\n    {.id = 1, .name = "a"},\n    {2, "b"},\n};'),
                         [("view/f/Screen.cpp", 3)])

    def test_what_passes(self):
        for table in (
                'constexpr Row rows[] = {{.id = 1, .name = "a"}, {.id = 2}};',
                'constexpr Row rows[] = {{}, {.id = 2}};',
                'constexpr std::array<Row, 2> rows{{{.id = 1}, {.name = "b"}}};',
                'constexpr std::array rows{Row{.id = 1}, Row{.id = 2}};',
                'constexpr Ns::Entry entries[] = {{.id = 1, .open = &open}};',
                # the values of the geometry, the standard library's, numbers, enums, texts
                'constexpr Point places[] = {{1, 2}, {3, 4}};',
                'constexpr std::array<Rect, 2> boxes{{{1, 2, 3, 4}, {5, 6, 7, 8}}};',
                'constexpr std::pair<int, const char*> pairs[] = {{1, "a"}};',
                'constexpr std::array<std::array<int, 2>, 2> numbers{{{1, 2}, {3, 4}}};',
                'constexpr std::array slots{watch, coat, belt};',
                'constexpr Kind kinds[] = {Kind::A, Kind::B};',
                'constexpr const char* names[] = {"a", "b"};',
                # a struct that has a constructor, or a base, cannot name its fields
                'constexpr Kept kept[] = {{1}, {2}};',
                'constexpr Derived derived[] = {{{1}, 2}};',
                # not an array
                'constexpr Row row{.id = 1};',
                'const std::array<Button*, 2> buttons{a.get(), b.get()};',
        ):
            with self.subTest(table=table):
                self.assertEqual(faults(table), [])

    def test_the_doors_the_link_codes_and_the_buttons_name_their_fields_in_every_wiring(self):
        texts = {"view/common/links/Doors.h": "struct Door { ScreenKey key; void (*open)(const Opening&); };"}
        for doors, expected in (("constexpr Door doors[] = {{FaceType::FACE_ZONE_MAP, &openZoneMap}};", 1),
                                ("constexpr Door doors[] = {{.key = FaceType::FACE_ZONE_MAP, .open = &openZoneMap}};",
                                 0)):
            for path in ("app/ZoneMapWiring.cpp", "app/NewWiring.cpp"):
                with self.subTest(path=path, doors=doors):
                    found = [fault for fault in tables.faults_of({**texts, path: doors}) if fault[0] == path]
                    self.assertEqual(len(found), expected)


class ALayoutTable(unittest.TestCase):
    def test_a_look_names_its_fields_and_is_not_built_in_a_call(self):
        self.assertTrue(faults('constexpr PanelLook look{"ground", 2};'))
        self.assertTrue(faults("void layOut(const PanelLook& look);\nvoid f() { layOut({.width = 2}); }"))
        self.assertEqual(faults('constexpr PanelLook look{.ground = "ground", .width = 2};\n'
                                "void layOut(const PanelLook& look);\nvoid f() { layOut(look); }"), [])


if __name__ == "__main__":
    unittest.main()
