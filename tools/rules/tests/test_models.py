"""The rule of the models and the screens, where the compiler does not keep a screen from writing a model: a static
field that a screen assigns is read by no handler or wiring; a model's mutable state is private; no screen casts
constness away or reaches past `getInstance()`."""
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
    std::optional<Long> shownId;
    mutable int counted = 0;
    Signal<int> changed;
private:
    mutable bool shown_ = false;
};
"""
INCLUDE = '#include "model/FeatureModel.h"\n'


def faults(screen, reader="", include=True, kind="reads"):
    head = INCLUDE if include else ""
    found = models.faults_of({"model/FeatureModel.h": MODEL}, {"src/view/f/Screen.cpp": head + screen},
                             {"src/handler/FeatureHandler.cpp": head + reader})
    return [(path, line) for path, line, fault in found if kind in fault]


class AStaticFieldThatAScreenWrites(unittest.TestCase):
    def test_read_by_a_handler_fails(self):
        cases = {
            "FeatureModel::waiting = 3;": "if (FeatureModel::waiting) raise();",
            "FeatureModel::waiting.emplace(3);": "const auto id = FeatureModel::waiting;",
            "FeatureModel::total += 1;": "send(FeatureModel::total);",
            "auto task = std::exchange(FeatureModel::waiting, std::nullopt);": "take(*FeatureModel::waiting);",
        }
        for write, read in cases.items():
            with self.subTest(write=write):
                self.assertEqual(faults(write, read), [("src/handler/FeatureHandler.cpp", 2)])

    def test_what_passes(self):
        cases = [
            ("model->shownId = record->id;", "if (model().shownId) raise();"),  # an instance's field: the compiler's
            ("FeatureModel::waiting = 3;", "FeatureModel::waiting = 4;"),  # the handler writes it too
            ("if (FeatureModel::waiting) draw();", "if (FeatureModel::waiting) raise();"),  # the screen only reads
            ("model->changed.connect(this, &Screen::draw);", "model().changed.emit(1);"),  # a signal
            ("row.shownRow = 2;", "send(model().shownRow);"),  # a field of a record, not of the model
        ]
        for screen, reader in cases:
            with self.subTest(screen=screen, reader=reader):
                self.assertEqual(faults(screen, reader), [])
        self.assertEqual(faults("FeatureModel::waiting = 1;", "if (FeatureModel::waiting) raise();", include=False),
                         [])

    def test_the_fields_of_a_model(self):
        fields = {name: guards for _, name, guards in models.model_fields(MODEL)}
        self.assertEqual(set(fields), {"waiting", "total", "shownId", "counted", "changed", "shown_"})
        self.assertEqual((fields["waiting"], fields["counted"], fields["shown_"]),
                         ({"static", "public"}, {"mutable", "public"}, {"mutable"}))


class WhatTheCompilerLeaves(unittest.TestCase):
    def test_mutable_state_is_private(self):
        self.assertEqual(faults("", kind="mutable"), [("src/model/FeatureModel.h", 10)])

    def test_a_screen_reaches_no_model_past_getInstance(self):
        for screen in ("const_cast<FeatureModel*>(FeatureModel::getInstance())->shownId = 1;",
                       "auto& model = const_cast<FeatureModel&>(*FeatureModel::getInstance());",
                       "singleton<FeatureModel>()->shownId = 1;", "singleton< FeatureModel >()->take(1);"):
            with self.subTest(screen=screen):
                self.assertEqual(faults(screen, kind="past"), [("src/view/f/Screen.cpp", 2)])
        self.assertEqual(faults("singleton<SoundStore>()->play();", kind="past"), [])


if __name__ == "__main__":
    unittest.main()
