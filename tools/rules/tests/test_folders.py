"""The rule of the folders: each includes only those above it, and a model reaches no wording."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import folders  # noqa: E402


def faults(path, *headers):
    return list(folders.faults_of(path, "".join(f'#include "{header}"\n' for header in headers)))


class AModelHoldsData(unittest.TestCase):
    def test_a_model_includes_neither_the_text_tables_nor_markup(self):
        for path in ("model/CEOBattleModel.cpp", "model/battle/BattleReportCenter.h"):
            for header in ("lang/Texts.h", "lang/LocalManager.h", "platform/text/Markup.h"):
                with self.subTest(path=path, header=header):
                    self.assertEqual(len(faults(path, "model/CEOBattleModel.h", header)), 1)

    def test_the_screens_make_the_texts_and_a_model_keeps_what_it_needs(self):
        self.assertEqual(faults("view/contest/ContestTexts.cpp", "lang/Texts.h", "platform/text/Markup.h",
                                "model/CEOBattleModel.h"), [])
        self.assertEqual(faults("model/CEOBattleModel.cpp", "platform/Signal.h", "net/message/s2c/CeowarGCMessage.h",
                                "utils/StringUtil.h"), [])

    def test_a_folder_below_is_still_refused(self):
        self.assertEqual(len(faults("model/ItemBag.cpp", "view/common/Labels.h")), 1)


if __name__ == "__main__":
    unittest.main()
