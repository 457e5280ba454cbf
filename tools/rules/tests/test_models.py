"""The rule of the models and the screens, where the compiler does not keep a screen from writing a model: a static
field, or a field of a model that still lets its screens write, that a screen assigns is read by no handler or wiring;
a model's mutable state is private; no screen casts constness away or reaches past `getInstance()`."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import models  # noqa: E402

MODEL = """
class FeatureModel final : public Model<FeatureModel, ScreensWrite::yet> {
public:
    struct Row { int shownRow = 0; };
    void take(int value);
    bool ready() const { return shown_; }
    static inline std::optional<int> waiting;
    std::optional<Long> shownId;  // the detail view's
    int counted = 0, total = 0;
    Signal<int> changed;
private:
    bool shown_ = false;
};
"""
INCLUDE = '#include "model/FeatureModel.h"\n'


def faults(screen, reader, include=True, model=MODEL):
    head = INCLUDE if include else ""
    return list(models.faults_of({"model/FeatureModel.h": model}, {"src/view/f/Screen.cpp": head + screen},
                                 {"src/handler/FeatureHandler.cpp": head + reader}))


class ScreenStateInAModel(unittest.TestCase):
    WRITES = [
        "model->shownId = record->id;",
        "FeatureModel::getInstance()->shownId.emplace(id);",
        "FeatureModel::waiting = 3;",
        "model().total += 1;",
        "auto task = std::exchange(FeatureModel::waiting, std::nullopt);",
    ]
    READS = {
        "model->shownId = record->id;": "if (model().shownId == message.id) raise();",
        "FeatureModel::getInstance()->shownId.emplace(id);": "const auto id = model().shownId;",
        "FeatureModel::waiting = 3;": "if (FeatureModel::waiting) raise();",
        "model().total += 1;": "send(model().total);",
        "auto task = std::exchange(FeatureModel::waiting, std::nullopt);": "take(*FeatureModel::waiting);",
    }

    def test_a_field_that_a_screen_changes_and_a_handler_reads_fails(self):
        for write in self.WRITES:
            with self.subTest(write=write):
                found = faults(write, self.READS[write])
                self.assertEqual(len(found), 1)
                self.assertEqual(found[0][:2], ("src/handler/FeatureHandler.cpp", 2))

    def test_what_passes(self):
        cases = [
            ("model->shownId = record->id;", "model().shownId = message.id;"),  # the handler writes it too
            ("if (model->shownId == id) draw();", "if (model().shownId) raise();"),  # the screen only reads
            ("model->counted = 1;", "send(model().total);"),  # another field
            ("model->changed.connect(this, &Screen::draw);", "model().changed.emit(1);"),  # a signal
            ("row.shownRow = 2;", "send(model().shownRow);"),  # a field of a record, not of the model
        ]
        for screen, reader in cases:
            with self.subTest(screen=screen, reader=reader):
                self.assertEqual(faults(screen, reader), [])

    def test_files_that_do_not_include_the_model_are_not_its_own(self):
        self.assertEqual(faults("other->shownId = 1;", "if (model().shownId) raise();", include=False), [])

    def test_the_fields_of_a_model(self):
        fields = {name: guards for _, name, guards in models.model_fields(MODEL)}
        self.assertEqual(set(fields), {"waiting", "shownId", "counted", "total", "changed", "shown_"})
        self.assertEqual(fields["waiting"], {"static", "public", "open"})
        self.assertEqual(fields["shown_"], {"open"})


CLOSED = """
class FeatureModel final : public Model<FeatureModel> {
public:
    void chooseShown(bool shown) const { shown_ = shown; }
    static inline int waiting = 0;
    std::optional<Long> shownId;
    mutable int counted = 0;
private:
    mutable bool shown_ = false;
};
"""


class WhatTheCompilerLeaves(unittest.TestCase):
    def test_a_closed_models_fields_are_the_compilers_but_its_statics_are_the_rules(self):
        self.assertEqual([f for f in faults("model->shownId = 1;", "if (model().shownId) raise();", model=CLOSED)
                          if f[2].startswith("reads")], [])
        found = faults("FeatureModel::waiting = 3;", "send(FeatureModel::waiting);", model=CLOSED)
        self.assertEqual([line for _, line, fault in found if fault.startswith("reads")], [2])

    def test_mutable_state_is_private(self):
        found = [fault for fault in faults("", "", model=CLOSED) if "mutable" in fault[2]]
        self.assertEqual([(path, line) for path, line, _ in found], [("src/model/FeatureModel.h", 7)])

    def test_a_screen_casts_no_constness_away(self):
        for screen in ("const_cast<FeatureModel*>(FeatureModel::getInstance())->shownId = 1;",
                       "auto& model = const_cast<FeatureModel&>(*FeatureModel::getInstance());",
                       "singleton<FeatureModel>()->shownId = 1;"):
            with self.subTest(screen=screen):
                self.assertEqual([fault[:2] for fault in faults(screen, "", model=CLOSED) if "past" in fault[2]],
                                 [("src/view/f/Screen.cpp", 2)])


if __name__ == "__main__":
    unittest.main()
