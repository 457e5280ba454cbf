"""The Markdown check of ./dev lint finds what a formatter of C++ does to Markdown, and that formatter gets C++ alone."""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
import files  # noqa: E402

LINTER = ROOT / "build/markdownlint/node_modules/.bin/markdownlint-cli2"

GUIDE = """# Folders

A folder includes only the folders above it, as `src/net/message` shows.

## What each holds

| folder | holds |
| --- | --- |
| `platform` | the clock and the display tree |
| `net` | the wire |

1. Ids: one line in `src/net/MessageIds.def`.
2. Records: a struct with one `wire` list.

- a screen
- a handler

```sh
./dev lint --all
```
"""


@unittest.skipUnless(LINTER.exists(), "./dev test or ./dev lint installs the Markdown linter")
class TheMarkdownCheck(unittest.TestCase):
    CASES = [
        # (what, a line of the guide, what it becomes, the rule that fails it)
        ("a heading without its blank", "## What each holds", "##What each holds", "MD018"),
        ("an indented heading", "## What each holds", "  ## What each holds", "MD023"),
        ("a table's row of dashes spoilt", "| --- | --- |", "| -- - | -- - |", "table-rows-without-table"),
        ("a table run into its head", "| folder | holds |\n| --- | --- |", "| folder | holds | | --- | --- |",
         "table-rows-without-table"),
        ("a row that lost a cell", "| `net` | the wire |", "| `net` the wire |", "MD056"),
        ("a row that lost its last pipe", "| `net` | the wire |", "| `net` | the wire", "MD055"),
        ("a table indented into a block of code", "| folder | holds |\n| --- | --- |",
         "    | folder | holds | | -- - | -- - |", "MD046"),
        ("a list of two markers", "- a handler", "* a handler", "MD004"),
        ("a list item indented", "- a handler", "   - a handler", "MD007"),
        ("a list run into its paragraph", "shows.\n", "shows.\n- its folders\n", "MD032"),
        ("a code span with a space inside", "`src/net/message`", "` src/net/message`", "MD038"),
        ("a block of code without its language", "```sh", "```", "MD040"),
        ("a line past 120", "above it,", "above it," + " and more" * 13, "MD013"),
    ]

    def lint(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "guide.md")
            path.write_text(text)
            run = subprocess.run([LINTER, "--config", ROOT / ".markdownlint-cli2.jsonc", ":guide.md"], cwd=folder,
                                 capture_output=True, text=True)
            return run.returncode, run.stdout + run.stderr

    def test_a_sound_guide_passes(self):
        code, output = self.lint(GUIDE)
        self.assertEqual(code, 0, output)

    def test_each_fault_fails(self):
        for what, line, spoilt, rule in self.CASES:
            with self.subTest(what):
                self.assertEqual(GUIDE.count(line), 1)
                code, output = self.lint(GUIDE.replace(line, spoilt))
                self.assertNotEqual(code, 0, output)
                self.assertIn(rule, output)

    def test_the_guides_as_the_formatter_left_them_fail(self):
        # A table and a heading of the architecture and a step of the contributing guide as clang-format wrote them.
        spoilt = ("#Architecture\n\n##Folders\n\n    | folder | holds | | -- - | -- - | | `platform` | lifetimes,\n\n"
                  "no screen checks the range again.3. What the server sends : a struct in `src / net / message / s2c /\n"
                  "    <Family> GCMessage.h`,\n")
        code, output = self.lint(spoilt)
        self.assertNotEqual(code, 0, output)
        for rule in ("MD018", "MD046"):
            self.assertIn(rule, output)


class TheFormatterGetsOnlyCpp(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.write("src/net/Wire.h", "src/net/Wire.cpp", "cmake/Game.cpp", "tests/net/WireTest.cpp", "README.md",
                   "CONTRIBUTING.md", "docs/architecture.md", "docs/old.md", ".clang-format", ".markdownlint-cli2.jsonc",
                   "tools/packages.txt", "tools/rules/folders.py", "tools/markdown/tables.cjs", "assets/art/bag.json",
                   "src/net/MessageIds.def")
        (pathlib.Path(self.root) / ".gitignore").write_text("/build/\n")
        self.git("init", "-q", "-b", "main")
        self.git("add", "-A")
        self.git("commit", "-qm", "first")
        self.git("checkout", "-qb", "work")
        self.write("docs/architecture.md", "src/net/Wire.cpp", "docs/new.md", "build/notes.md", "build/Made.cpp")
        self.git("rm", "-q", "docs/old.md")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, *names):
        for name in names:
            path = pathlib.Path(self.root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f"{name} {os.urandom(4).hex()}\n")

    def git(self, *arguments):
        subprocess.run(["git", "-c", "user.name=Brevo", "-c", "user.email=brevo@localhost", *arguments], cwd=self.root,
                       check=True)

    def test_every_file_of_a_kind(self):
        self.assertEqual(files.files(self.root, "cpp", every=True),
                         ["cmake/Game.cpp", "src/net/Wire.cpp", "src/net/Wire.h", "tests/net/WireTest.cpp"])
        self.assertEqual(files.files(self.root, "markdown", every=True),
                         ["CONTRIBUTING.md", "README.md", "docs/architecture.md", "docs/new.md"])

    def test_the_files_changed_since_main(self):
        self.assertEqual(files.files(self.root, "cpp", every=False), ["src/net/Wire.cpp"])
        self.assertEqual(files.files(self.root, "markdown", every=False), ["docs/architecture.md", "docs/new.md"])


if __name__ == "__main__":
    unittest.main()
