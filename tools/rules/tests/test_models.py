"""The rule of the models and the screens, where the compiler does not keep a screen from writing a model: a static
field of a model is assigned by no screen; a model holds nothing mutable; no screen casts constness away or reaches
past `getInstance()`."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import models  # noqa: E402

MODEL = """
class FeatureModel final : public Model<FeatureModel> {
public:
    struct Row { int shownRow = 0; };
    void take(int value);
    void chooseShown(bool shown) const { shown_ = shown; }
    static inline std::optional<int> waiting;
    static inline int total = 0;
    static constexpr int online = 1;
    std::optional<Long> shownId;
    mutable int counted = 0;
    Signal<int> changed;
private:
    mutable bool shown_ = false;
};
"""
INCLUDE = '#include "model/FeatureModel.h"\n'


def faults(screen, include=True, kind="assigns"):
    screens = {"src/view/f/Screen.cpp": (INCLUDE if include else "") + screen}
    found = models.faults_of({"model/FeatureModel.h": MODEL}, screens)
    return [(path, line) for path, line, fault in found if kind in fault]


class AStaticFieldOfAModel(unittest.TestCase):
    def test_a_screen_that_assigns_it_fails(self):
        for write in ("FeatureModel::waiting = 3;", "FeatureModel::waiting.emplace(3);", "FeatureModel::total += 1;",
                      "auto task = std::exchange(FeatureModel::waiting, std::nullopt);",
                      "FeatureModel::getInstance()->total = 2;"):
            with self.subTest(write=write):
                self.assertEqual(faults(write), [("src/view/f/Screen.cpp", 2)])

    def test_what_passes(self):
        for screen in ("if (FeatureModel::waiting) draw();",  # the screen only reads
                       "group.online.push_back(record); row.isOnline = FeatureModel::online;",  # a constant
                       "row.shownRow = 2;"):  # a field of a record, not of the model
            with self.subTest(screen=screen):
                self.assertEqual(faults(screen), [])
        self.assertEqual(faults("FeatureModel::waiting = 1;", include=False), [])

    def test_the_fields_of_a_model(self):
        fields = {name: guards for _, name, guards in models.model_fields(MODEL)}
        self.assertEqual(set(fields), {"waiting", "total", "online", "shownId", "counted", "changed", "shown_"})
        self.assertEqual((fields["waiting"], fields["online"], fields["counted"], fields["shown_"]),
                         ({"static", "public"}, {"public"}, {"mutable", "public"}, {"mutable"}))


class WhatTheCompilerLeaves(unittest.TestCase):
    def test_a_model_holds_nothing_mutable(self):
        self.assertEqual(faults("", kind="mutable"),
                         [("src/model/FeatureModel.h", 11), ("src/model/FeatureModel.h", 14)])
        for source in ("struct Cache { mutable std::map<int, Ref<Row>> rows; };",  # a record of the model's
                       "void FeatureModel::take(int) const { [value = 0]() mutable { ++value; }(); }",  # a lambda's
                       "class Other final : public Model<Other> {\n    mutable  bool seen_;\n};"):
            with self.subTest(source=source):
                found = models.faults_of({"model/Other.cpp": source}, {})
                self.assertTrue(any("mutable" in fault for _, _, fault in found))
        passing = ("// the old cache was mutable", 'const char* note = "mutable";', "bool mutableRows = false;")
        for source in passing:
            with self.subTest(source=source):
                self.assertEqual(list(models.faults_of({"model/Other.h": source}, {})), [])

    def test_a_model_holds_its_records_by_held(self):
        def held(fields):
            source = "class Records final : public Model<Records> {\npublic:\n" + fields + "\n};"
            return [fault for _, _, fault in models.faults_of({"model/Records.h": source}, {}) if "Held" in fault]
        for field in ("Ref<Row> current;", "std::vector<Ref<Row>> rows;", "std::map<int, Ref< Row >> byId;",
                      "private:\n    std::deque<Ref<Row>> waiting_, shown_;", "Ref<Row> first = make<Row>();",
                      "struct Entry { int count = 0; Ref<Row> row; };"):
            with self.subTest(field=field):
                self.assertTrue(held(field))
        for field in ("Held<Row> current;", "std::vector<Held<Row>> rows;", "Ref<const Row> shown;",
                      "Ref<Row> find(int id);", "void take(Ref<Row> row);", "Ref<const Row> find(int id) const;",
                      "struct Entry { Held<Row> row; Ref<Row> take(); };", "std::vector<RefCount> counts;"):
            with self.subTest(field=field):
                self.assertEqual(held(field), [])

    def test_a_name_for_a_writable_ref_is_one(self):
        def held(fields, elsewhere=""):
            source = "class Records final : public Model<Records> {\npublic:\n" + fields + "\n};"
            found = models.faults_of({"model/Records.h": source}, {}, [elsewhere])
            return [fault for _, _, fault in found if "Held" in fault]
        named = {"using Rows = std::vector<Ref<Row>>;": "Rows shown;",
                 "template <class T>\nusing Shared = Ref<T>;": "Shared<Row> current;",
                 "typedef Ref<Row> RowRef;": "std::map<int, RowRef> byId;",
                 "using RowRef = Ref<Row>;\nusing Rows = std::deque<RowRef>;": "Rows waiting_;",
                 "namespace rows { using Current = Ref< Row >; }": "rows::Current current;"}
        for alias, field in named.items():
            with self.subTest(alias=alias):
                self.assertTrue(held(field, alias), "declared in another header")
                self.assertTrue(held(alias + "\n" + field), "declared in the model")
        for alias, field in {"using Shown = Ref<const Row>;": "Shown shown;",
                             "using Maker = Ref<Row> (*)();": "Maker make;",
                             "using Rows = std::vector<Held<Row>>;": "Rows rows;",
                             "using Rows = std::vector<Ref<Row>>;": "std::vector<OtherRows> rows;"}.items():
            with self.subTest(alias=alias):
                self.assertEqual(held(field, alias), [])

    def test_a_screen_reaches_no_model_past_getInstance(self):
        for screen in ("const_cast<FeatureModel*>(FeatureModel::getInstance())->shownId = 1;",
                       "auto& model = const_cast<FeatureModel&>(*FeatureModel::getInstance());",
                       "singleton<FeatureModel>()->shownId = 1;", "singleton< FeatureModel >()->take(1);"):
            with self.subTest(screen=screen):
                self.assertEqual(faults(screen, kind="past"), [("src/view/f/Screen.cpp", 2)])
        self.assertEqual(faults("singleton<SoundStore>()->play();", kind="past"), [])


if __name__ == "__main__":
    unittest.main()
