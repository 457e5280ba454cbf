"""Who may include a sender: each dice game's requests leave from its view, view/common sends only the frame's own
families, and the HUD's function table sends and opens nothing."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import includes  # noqa: E402


def faults(path, *headers):
    body = "".join(f'#include "{header}"\n' for header in headers) + "void f() {}\n"
    return [(line, fault) for _, line, fault in includes.misplaced_senders({path: body})]


class SendersByWhatTheyInclude(unittest.TestCase):
    def test_a_dice_sender_outside_its_view_fails_in_any_file_of_the_folder(self):
        for path in ("view/dice/ChuangGuanControls.cpp", "view/dice/DiceBoardView.h", "view/dice/WebRuleDeclare.cpp",
                     "view/dice/TreasuresView.cpp"):
            for header in ("net/message/c2s/RushportCGMessage.h", "net/base/Sender.h", "net/base/TCPServer.h"):
                with self.subTest(path=path, header=header):
                    self.assertEqual([line for line, _ in faults(path, "view/dice/Dice.h", header)], [2])

    def test_each_game_includes_its_own_sender_in_its_view(self):
        self.assertEqual(faults("view/dice/DiceBoardView.cpp", "net/message/c2s/RushportCGMessage.h"), [])
        self.assertEqual(faults("view/dice/TreasuresView.cpp", "net/message/c2s/GoodfortuneCGMessage.h"), [])
        self.assertEqual(len(faults("view/dice/TreasuresView.cpp", "net/message/c2s/FortuneCGMessage.h")), 1)
        self.assertEqual(len(faults("view/dice/DiceBoardView.cpp", "net/message/c2s/ItemCGMessage.h")), 1)

    def test_a_common_prompt_includes_no_features_sender(self):
        self.assertEqual(len(faults("view/common/prompts/InfoSurePanel.cpp", "net/message/c2s/ItemCGMessage.h",
                                    "net/message/c2s/EscortCGMessage.h")), 2)
        self.assertEqual(faults("view/common/prompts/SmallMessagePanel.cpp", "net/message/c2s/CommonCGMessage.h"), [])

    def test_no_file_of_view_common_includes_a_features_sender(self):
        for path in ("view/common/menus/OperateManager.cpp", "view/common/maps/ZoneMap.h",
                     "view/common/links/ChatManager.cpp", "view/common/prizes/CeoBattlePresent.cpp",
                     "view/common/Labels.cpp", "view/common/newfolder/Piece.cpp", "view/common/tutorial/GuidePen.cpp"):
            for header in ("net/message/c2s/RelationCGMessage.h", "net/message/c2s/FlowersCGMessage.h",
                           "net/message/c2s/CeowarCGMessage.h", "net/message/c2s/ChatCGMessage.h",
                           "net/base/Sender.h", "net/base/WireBytes.h"):
                with self.subTest(path=path, header=header):
                    self.assertEqual([line for line, _ in faults(path, "view/common/Labels.h", header)], [2])

    def test_the_frames_own_families_stay_common_and_the_narrowest_folder_decides(self):
        for header in ("net/message/c2s/PlayerCGMessage.h", "net/message/c2s/SceneCGMessage.h",
                       "net/message/c2s/HumanCGMessage.h", "net/message/c2s/CommonCGMessage.h",
                       "net/message/c2s/SettingsCGMessage.h", "net/message/c2s/AnnouncementCGMessage.h",
                       "net/message/c2s/NewguycostCGMessage.h", "net/base/TCPServer.h", "net/MessageType.h"):
            with self.subTest(header=header):
                self.assertEqual(faults("view/common/menus/OperateManager.cpp", header), [])
        self.assertEqual(faults("view/common/tutorial/GuideManager.cpp", "net/message/c2s/GuidenewCGMessage.h"), [])
        self.assertEqual(len(faults("view/common/menus/GuideMenu.cpp", "net/message/c2s/GuidenewCGMessage.h")), 1)
        self.assertEqual(len(faults("view/common/prompts/SmallMessagePanel.cpp", "net/message/c2s/PlayerCGMessage.h")), 1)

    def test_the_function_table_opens_nothing_itself(self):
        for path in ("view/hud/functions/FunctionTable.cpp", "view/hud/functions/FunctionTable.h"):
            for header in ("net/message/c2s/RushportCGMessage.h", "net/message/c2s/ArrayCGMessage.h",
                           "net/base/Sender.h", "view/common/frame/MaskLoading.h", "view/common/links/LinkManager.h",
                           "view/common/links/Doors.h", "app/Feature.h"):
                with self.subTest(path=path, header=header):
                    self.assertEqual([line for line, _ in faults(path, "components/Pick.h", header)], [2])
        self.assertEqual(len(faults("view/hud/functions/FunctionTable.cpp", "../../common/links/Doors.h",
                                    "./../../dice/../../net/message/c2s/ArrayCGMessage.h")), 2)
        self.assertEqual(faults("view/hud/functions/FunctionTable.cpp", "view/common/links/Opening.h",
                                "model/PlayerDataLocator.h"), [])
        # The frame's managers show nothing there: only a door can.
        self.assertEqual(faults("view/hud/functions/FunctionTable.cpp", "view/common/frame/PanelManager.h",
                                "view/common/frame/FaceManager.h", "view/common/frame/Screens.h"), [])

    def test_other_folders_comments_and_other_headers_pass(self):
        self.assertEqual(faults("view/hud/functions/FunctionBar.cpp", "net/message/c2s/RushportCGMessage.h"), [])
        self.assertEqual(faults("view/dice/ChuangGuanControls.cpp", "net/MessageType.h", "view/dice/Die.h"), [])
        commented = {"view/dice/Die.cpp": '// #include "net/message/c2s/RushportCGMessage.h"\n'}
        self.assertEqual(list(includes.misplaced_senders(commented)), [])



class RequestsOnlyFromTheirFamilies(unittest.TestCase):
    def faults(self, path, text):
        return [line for _, line, _ in includes.family_faults({path: text})]

    def test_a_header_outside_the_families_includes_none(self):
        for path in ("view/chamber/CommerceButtons.h", "view/common/Labels.h", "components/Button.h", "handler/X.h"):
            with self.subTest(path=path):
                self.assertEqual(self.faults(path, '#include "a.h"\n#include "net/message/c2s/CommerceCGMessage.h"\n'),
                                 [2])
        self.assertEqual(self.faults("view/chamber/CommerceButtons.cpp",
                                     '#include "net/message/c2s/CommerceCGMessage.h"\n'), [])
        self.assertEqual(self.faults("net/message/c2s/ItemCGMessage.h", '#include "net/base/Sender.h"\n'), [])

    def test_only_the_families_name_their_base(self):
        for spelling in ("struct Mine : Sending {", "struct Mine final : private ::Sending {", "using S = Sending;",
                         "class X : protected Sending"):
            with self.subTest(spelling=spelling):
                self.assertEqual(self.faults("view/dice/ChuangGuanControls.cpp", f"void f();\n{spelling}\n"), [2])
        self.assertEqual(self.faults("view/dice/Die.cpp", '// Sending a throw\nauto s = "Sending";\nint Sendings;\n'), [])
        self.assertEqual(self.faults("net/message/c2s/RushportCGMessage.h",
                                     "struct RushportCGMessage final : private Sending {};\n"), [])


class ModelsWrittenByTheirWriters(unittest.TestCase):
    def test_the_key_outside_the_writers_fails_in_any_spelling(self):
        spellings = ('#include "model/ModelWriter.h"\n', '#include "../model/ModelWriter.h"\n',
                     "class ModelWriter {};\n", "BagModelLocator::edit(ModelWriter())->clear();\n",
                     "using Key = ::ModelWriter;\n")
        for path in ("view/bag/BagWindow.cpp", "components/Button.h", "net/decoders/Bag.cpp", "resource/Sound.cpp"):
            for text in spellings:
                with self.subTest(path=path, text=text):
                    self.assertEqual(len(list(includes.writer_faults({path: text}))), 1)

    def test_the_writers_and_comments_pass(self):
        for path in ("handler/ItemHandler.cpp", "app/BagWiring.cpp", "model/IModel.h"):
            self.assertEqual(list(includes.writer_faults({path: '#include "model/ModelWriter.h"\n'})), [])
        self.assertEqual(list(includes.writer_faults({"view/bag/BagWindow.cpp": "// ModelWriter\n"})), [])


class TheCasesOfTheSuite(unittest.TestCase):
    def test_a_case_that_is_not_to_build_is_not_compiled_alone(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch) / "building"
            folder.mkdir()
            for name, verdict, refused in (("Refused", "// does not build: is private", True),
                                           ("Built", "// builds", False)):
                case = folder / f"{name}.cpp"
                case.write_text(f"// in view/bag\n{verdict}\n", encoding="utf-8")
                with self.subTest(verdict=verdict):
                    self.assertEqual(includes.refused(case), refused)
            self.assertFalse(includes.refused(pathlib.Path("src/view/bag/BagItem.cpp")))


if __name__ == "__main__":
    unittest.main()
