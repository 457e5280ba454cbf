"""Checks that each dice game sends its requests from one file: its view decides and sends, and the controls, the
choosers and the panels of both trees only place their buttons and hand the view their taps, so that a request has one
place whichever tree shows it."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

FOLDER = "view/dice"
# The senders of each game, and the one file of the folder that calls them.
SENDERS = {
    "RushportCGMessage": "view/dice/DiceBoardView.cpp",
    "FortuneCGMessage": "view/dice/PersonalTreasureView.cpp",
    "GoodfortuneCGMessage": "view/dice/TreasuresView.cpp",
}
SENT = re.compile(r"\b(" + "|".join(SENDERS) + r")\s*::\s*(\w+)")


def faults_of(files):
    """`files` maps a path below src to its text: each request sent outside its game's view, and its line."""
    for path, text in files.items():
        if not path.startswith(FOLDER + "/"):
            continue
        code = blanked(text)
        for match in SENT.finditer(code):
            family, request = match.groups()
            if path != SENDERS[family]:
                yield path, code.count("\n", 0, match.start()) + 1, \
                    f"sends `{request}`: hand the tap to {pathlib.PurePath(SENDERS[family]).stem}, which sends it"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = {str(file.relative_to(source)): file.read_text(encoding="utf-8")
             for file in sorted((source / FOLDER).rglob("*")) if file.suffix in (".h", ".cpp")}
    faults = [f"src/{path}:{line}: {fault}" for path, line, fault in faults_of(files)]
    print("\n".join(faults) or "The rule of the dice games' requests holds.")
    sys.exit(bool(faults))
