"""The rule of the models and the screens: a model field that a screen assigns is read by no handler or wiring."""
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


def faults(screen, reader, include=True):
    head = INCLUDE if include else ""
    return list(models.faults_of({"model/FeatureModel.h": MODEL}, {"src/view/f/Screen.cpp": head + screen},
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
        names = {name for _, name in models.model_fields(MODEL)}
        self.assertEqual(names, {"waiting", "shownId", "counted", "total", "changed", "shown_"})


if __name__ == "__main__":
    unittest.main()
