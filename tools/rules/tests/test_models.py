"""The rule of the models and the screens, where the compiler does not keep a screen from writing a model: a model has
no static field to write; a model holds nothing mutable; a model names no screen, whose feature defines the model's
handle once; no screen casts constness away in a spelling that the compiler lets through, or reaches past
`getInstance()`."""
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
    def test_the_model_declares_none_but_constants(self):
        self.assertEqual(faults("", kind="static"),
                         [("src/model/FeatureModel.h", 7), ("src/model/FeatureModel.h", 8)])
        for source in ("static constexpr int online = 1;", "static const int offline = 2;",
                       "static const FeatureModel* getInstance();", "static void take(int value);"):
            with self.subTest(source=source):
                model = "class Other final : public Model<Other> {\npublic:\n    " + source + "\n};"
                self.assertEqual(list(models.faults_of({"model/Other.h": model}, {})), [])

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
            found = models.faults_of({"model/Records.h": source}, {}, {"src/platform/Rows.h": elsewhere})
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
        # What -Wcast-qual lets through: a C-style cast drops const only with a warning, which the build makes an error.
        for screen in ("const_cast<FeatureModel*>(FeatureModel::getInstance())->shownId = 1;",
                       "auto& model = const_cast<FeatureModel&>(*FeatureModel::getInstance());",
                       "static_cast<FeatureModel*>((void*)FeatureModel::getInstance())->take(1);",
                       "((FeatureModel*)( void * )FeatureModel::getInstance())->take(1);",
                       "using Writable = FeatureModel*;\nWritable(FeatureModel::getInstance())->take(1);",
                       "typedef FeatureModel& Writable;\nWritable(*FeatureModel::getInstance()).take(1);",
                       "singleton<FeatureModel>()->shownId = 1;", "singleton< FeatureModel >()->take(1);"):
            with self.subTest(screen=screen):
                self.assertEqual(faults(screen, kind="past")[-1:], [("src/view/f/Screen.cpp", screen.count("\n") + 2)])
        for screen in ("singleton<SoundStore>()->play();", "(void)FeatureModel::getInstance();",
                       "using Reading = const FeatureModel*;\nReading(FeatureModel::getInstance())->shownId;",
                       "using Rows = std::vector<Row*>;\nRows(3);", "const auto shown = (const Row*)row;"):
            with self.subTest(screen=screen):
                self.assertEqual(faults(screen, kind="past"), [])
        elsewhere = {"src/platform/Cells.h": "using Cell = Row*;"}
        found = models.faults_of({"model/FeatureModel.h": MODEL}, {"src/view/f/Screen.cpp": "Cell(row)->take(1);"},
                                 elsewhere)
        self.assertTrue(any("past" in fault for _, _, fault in found), "a name that another header declares")


class AModelNamesNoScreen(unittest.TestCase):
    HANDLE = "class FeatureModel::Choices {\n    friend class FeaturePanel;\n    Choices() = default;\n};\n"

    def named(self, model, screens, elsewhere=None):
        source = "class FeatureModel final : public Model<FeatureModel> {\npublic:\n" + model + "\n};"
        found = models.faults_of({"model/FeatureModel.h": source}, screens, elsewhere)
        return [(path, line) for path, line, fault in found if "names" in fault or "defines" in fault]

    def test_a_screens_class_or_namespace_in_a_model_fails(self):
        screens = {"src/view/f/FeaturePanel.h": "class FeaturePanel final : public Panel {\n};\n" + self.HANDLE,
                   "src/view/f/FeatureTexts.h": "namespace FeatureTexts {\nstd::string title();\n}"}
        for model, line in {"    friend class FeaturePanel;": 3, "    class Choices { friend class FeaturePanel; };": 3,
                            "    /// As `FeaturePanel::show` asks.\n    int shown = 0;": 3,
                            "    friend std::string FeatureTexts::title();": 3,
                            "};\nnamespace FeatureTexts {\nstd::string title();\n}\nstruct Other {": 4}.items():
            with self.subTest(model=model):
                self.assertEqual(self.named(model, screens)[:1], [("src/model/FeatureModel.h", line)])
        self.assertEqual(self.named("    class Choices;", screens), [])

    def test_a_name_that_is_not_only_a_screens_passes(self):
        screens = {"src/view/f/Rows.cpp": "struct Item {\n    int count;\n};\nnamespace phone {\n}\nclass Shared {};",
                   "src/components/Shared.h": "class Shared {\n};"}
        for model in ("    struct Item { int count; };", "    using Item = std::pair<int, int>;",
                      "    /// What the phone keeps.\n    int kept = 0;", "    Shared shared;"):
            with self.subTest(model=model):
                self.assertEqual(self.named(model, screens), [])
        self.assertEqual(self.named("    Shared shared;", {"src/view/f/Shared.h": "class Shared {\n};"},
                                    {"src/platform/Shared.h": "class Shared {\n};"}), [])

    def test_a_handle_is_defined_once_in_view(self):
        once = {"src/view/f/FeatureChoices.h": self.HANDLE}
        self.assertEqual(self.named("    class Choices;", once), [])
        self.assertEqual(self.named("    class Choices;", {**once, "src/view/g/Other.cpp": "\n" + self.HANDLE}),
                         [("src/view/g/Other.cpp", 2)])
        self.assertEqual(self.named("    class Choices;", {}, {"src/handler/FeatureHandler.cpp": self.HANDLE}),
                         [("src/handler/FeatureHandler.cpp", 1)])


class NoScreenCastsByTheBytes(unittest.TestCase):
    def test_each_spelling_of_a_cast_by_the_bytes_or_the_address_fails(self):
        for screen in ("std::bit_cast<PlayerDataLocator*>(PlayerDataLocator::getInstance())->humanInfo;",
                       "__builtin_bit_cast(Row*, model->row())->shownRow = 1;",
                       "reinterpret_cast<CommonItem*>(reinterpret_cast<std::uintptr_t>(item))->price = 1;",
                       "reinterpret_cast <CommonItem *> (address)->price = 1;",
                       "auto* item = (CommonItem*)address;",
                       "auto* item = ( const gc :: Row * * ) (address);",
                       "((Ref<CommonItem>*)&held)->get()->price = 1;",
                       "std::uintptr_t address = std::uintptr_t(item);",
                       "intptr_t address = 0;",
                       "Row* row; std::memcpy(&row, &held, sizeof row);",
                       "::memcpy(&row, &held, sizeof row);", "memmove(&row, &held, 8);",
                       "std::memmove(&row, &held, 8);", "__builtin_memcpy(&row, &held, 8);",
                       "std::as_writable_bytes(std::span(&row, 1));",
                       "union Both { const Row* read; Row* write; };"):
            with self.subTest(screen=screen):
                self.assertEqual(faults("void f() {\n" + screen + "\n}", kind="bytes"),
                                 [("src/view/f/Screen.cpp", 3)])

    def test_a_pointer_in_a_declaration_a_type_or_a_comment_passes(self):
        for screen in ("void show(Row*) const;", "void show(Row*) override;", "std::function<void(Row*)> shown;",
                       "using Step = void (Panel::*)();", "const auto* row = model->row();",
                       "const double half = (width * scale) / 2;", "// reinterpret_cast<Row*>(row)",
                       'label->setText("memcpy (Row*) row");', "const int area = (width) * (height);"):
            with self.subTest(screen=screen):
                self.assertEqual(faults(screen, kind="bytes"), [])

    def test_the_rest_of_the_source_may(self):
        found = models.faults_of({"model/FeatureModel.h": MODEL}, {},
                                 {"src/platform/ByteArray.cpp": "auto* bytes = reinterpret_cast<const char*>(data);"})
        self.assertEqual([fault for _, _, fault in found if "bytes" in fault], [])


if __name__ == "__main__":
    unittest.main()
