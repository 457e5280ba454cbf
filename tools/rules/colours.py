"""Checks that colours come one way: a screen colours its mark-up with `colored(markup, 0xRRGGBB)` or a quality's
helper (`inQualityColor`, `qualityColored`) of view/common/Labels.h, and writes no `<font color=` of its own. Only the
helpers that make the tag may. Nor does a screen hand a colour into a text as "#rrggbb" (a literal, or
`ColorUtil::getLevelColorString` and `toHexColor`): the text takes the piece that the helper has coloured, so no text
of assets/lang leaves its colour open (`<font color='{1}'>`)."""
import json
import pathlib
import re
import sys

FONT_COLOR = re.compile(r"<font\s+color\s*=")
HEX_COLOUR = re.compile(r"""["']#[0-9A-Fa-f]{6}["']|\bColorUtil::(?:getLevelColorString|toHexColor)\b""")
OPEN_COLOUR = re.compile(r"""<font\s+color\s*=\s*["']?\{\d+\}""")
# The colour helpers: the screens' own, the tips' and the names' of a quality.
HELPERS = {"view/common/Labels.cpp", "view/common/tips/TipsMarkup.h", "utils/GameNames.cpp"}
# The tips write their runs through TipsMarkup.h, whose colours are strings.
STRING_COLOURS = ("view/common/tips/", "utils/ColorUtil.")

root = pathlib.Path(__file__).parent.parent.parent
source = root / "src"
faults = []
for file in sorted(source.rglob("*")):
    path = file.relative_to(source).as_posix()
    if file.suffix not in (".h", ".cpp") or path in HELPERS:
        continue
    for number, line in enumerate(file.read_text(encoding="utf-8").split("\n"), 1):
        code = line.split("//")[0]
        if FONT_COLOR.search(line):
            faults.append(f"src/{path}:{number}: writes <font color= itself; colour it with colored() or a quality's helper")
        elif HEX_COLOUR.search(code) and not path.startswith(STRING_COLOURS):
            faults.append(f"src/{path}:{number}: hands a colour on as \"#rrggbb\"; colour the piece with colored() or "
                          "a quality's helper")
for table in sorted((root / "assets" / "lang").glob("*.json")):
    for key, text in json.loads(table.read_text(encoding="utf-8")).items():
        if isinstance(text, str) and OPEN_COLOUR.search(text):
            faults.append(f"assets/lang/{table.name}: \"{key}\" takes its colour as a value; let it take the piece "
                          "that colored() has coloured")
print("\n".join(faults) or "The colour rule holds.")
sys.exit(bool(faults))
