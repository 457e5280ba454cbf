"""Mark-up comes from its helpers: a colour, letters of their own and a link are written by view/common/Labels.cpp."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
import colours  # noqa: E402


def lines(path, text):
    return [line for line, _ in colours.source_faults(path, text)]


class MarkupByItsHelpers(unittest.TestCase):
    def test_a_tag_written_by_hand_fails_in_any_spelling(self):
        for code in ('"<font size=\'28\'>" + name + "</font>"', '"<font size =\'" + std::to_string(size) + "\'>"',
                     '"<u><a href=\'event:clear\'>" + tr(5821) + "</a></u>"', '"<a  href=\\"" + target + "\\">"',
                     'fmt::format("<a href=\'event:{}\'>{}</a>", id, name)', '"<font color=\'#ff0000\'>"'):
            with self.subTest(code=code):
                self.assertEqual(lines("view/bag/BagItem.cpp", f"int a;\nauto text = {code};\n"), [2])

    def test_the_helpers_reading_a_link_and_comments_pass(self):
        self.assertEqual(lines("view/common/Labels.cpp", 'fmt::format("<a href=\'event:{}\'><u>{}</u></a>", e, m);'), [])
        self.assertEqual(lines("view/settings/FAQPanel.cpp", 'constexpr std::string_view opening = "href=\\"";'), [])
        self.assertEqual(lines("view/bag/BagItem.cpp", 'linked("route", name);  // <a href=\'event:route\'>'), [])


if __name__ == "__main__":
    unittest.main()
