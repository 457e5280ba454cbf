"""Checks that colours come one way: a screen colours its mark-up with `colored(markup, 0xRRGGBB)` or a quality's
helper (`inQualityColor`, `qualityColored`) of view/common/Labels.h, and writes no `<font color=` of its own. Only the
helpers that make the tag may. Nor does a screen hand a colour into a text as "#rrggbb" (a literal, or
`ColorUtil::getLevelColorString` and `toHexColor`): the text takes the piece that the helper has coloured, so no text
of assets/lang leaves its colour open (`<font color='{1}'>`).

Letters of their own and links come one way too: `lettered(markup, {.size = 22})` and `linked(event, markup)` of the
same header, and no screen writes a `<font size=` or an `<a href=` itself."""
import json
import pathlib
import re
import sys

FONT_COLOR = re.compile(r"<font\s+color\s*=")
HEX_COLOUR = re.compile(r"""["']#[0-9A-Fa-f]{6}["']|\bColorUtil::(?:getLevelColorString|toHexColor)\b""")
OPEN_COLOUR = re.compile(r"""<font\s+color\s*=\s*["']?\{\d+\}""")
FONT_SIZE = re.compile(r"<font\s+size\s*=")
LINK = re.compile(r"<a\s+href\s*=")
# The colour helpers: the screens' own, the tips' and the names' of a quality.
HELPERS = {"view/common/Labels.cpp", "view/common/tips/TipsMarkup.h", "utils/GameNames.cpp"}
# The tips write their runs through TipsMarkup.h, whose colours are strings.
STRING_COLOURS = ("view/common/tips/", "utils/ColorUtil.")

def source_faults(path, text):
    """The faults of one file below src, each with its line."""
    if path in HELPERS:
        return
    for number, line in enumerate(text.split("\n"), 1):
        code = line.split("//")[0]
        if FONT_COLOR.search(line):
            yield number, "writes <font color= itself; colour it with colored() or a quality's helper"
        elif HEX_COLOUR.search(code) and not path.startswith(STRING_COLOURS):
            yield number, "hands a colour on as \"#rrggbb\"; colour the piece with colored() or a quality's helper"
        elif FONT_SIZE.search(code):
            yield number, "writes <font size= itself; give the piece its letters with lettered() or colored()"
        elif LINK.search(code):
            yield number, "writes <a href= itself; make the link with linked()"


def main():
    root = pathlib.Path(__file__).parent.parent.parent
    source = root / "src"
    faults = []
    for file in sorted(source.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            path = file.relative_to(source).as_posix()
            faults += [f"src/{path}:{number}: {fault}"
                       for number, fault in source_faults(path, file.read_text(encoding="utf-8"))]
    for table in sorted((root / "assets" / "lang").glob("*.json")):
        for key, text in json.loads(table.read_text(encoding="utf-8")).items():
            if isinstance(text, str) and OPEN_COLOUR.search(text):
                faults.append(f"assets/lang/{table.name}: \"{key}\" takes its colour as a value; let it take the "
                              "piece that colored() has coloured")
    print("\n".join(faults) or "The colour rule holds.")
    sys.exit(bool(faults))


if __name__ == "__main__":
    main()
