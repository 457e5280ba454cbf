"""Checks that no handler of a screen or a widget waits for a touch on a node that takes none. A picture or a shape
is never a touch's target (`Node::touchable`): a touch on it counts as its parent's, so that a row's handler that
asks whether the touch fell on its picture (`event.target.get() != icon_.get()`) never hears yes. What a touch on a
picture does is bound to the picture, which then takes its touches (`components/TouchPicture.h`).

So this rule fails a comparison of a touch's target (`event.target`, with `.get()` or not, on either side of `==` or
`!=`) with a member or a name of the same file or of its header whose type is a picture that takes no touch: the
platform's `Bitmap`, `NineSlice` and `Shape`, and every class of the tree that derives from them but those that make
themselves touchable (`setTouchable(true)` in their header or their source), as `Sprite` does, and what derives from
those."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from looks import blanked  # noqa: E402

CHECKED = ("view/", "components/")
ROOTS = {"Bitmap", "NineSlice", "Shape"}
TARGET = r"\b\w+\s*(?:\.|->)\s*target\b(?:\s*\.\s*get\s*\(\s*\))?"
OTHER = r"(\w+)(?:\s*\.\s*get\s*\(\s*\))?"


def picture_classes(files):
    """The classes that are pictures taking no touch: the roots and what derives from them, less the touchable."""
    makesTouchable = {path.rsplit(".", 1)[0] for path, text in files.items()
                      if re.search(r"\bsetTouchable\s*\(\s*true\s*\)", text)}
    bases, touchable = {}, set()
    for path, text in files.items():
        for match in re.finditer(r"\bclass\s+(\w+)\s+(?:final\s+)?:\s*([^{;]*)\{", text):
            bases[match.group(1)] = set(re.findall(r"\b(?:public|protected|private)\s+(?:\w+::)*(\w+)",
                                                   match.group(2)))
            if path.rsplit(".", 1)[0] in makesTouchable:  # in its header or its source
                touchable.add(match.group(1))
    # A sprite is a shape that takes touches, and so is what derives from it.
    pictures, grew = set(ROOTS), True
    while grew:
        grew = False
        for name, parents in bases.items():
            if name not in pictures and name not in touchable and parents & pictures:
                pictures.add(name)
                grew = True
    return pictures


def faults_of(files):
    pictures = picture_classes({path: blanked(text) for path, text in files.items()})
    for path, raw in files.items():
        if not path.startswith(CHECKED):
            continue
        text = blanked(raw)
        header = files.get(path.rsplit(".", 1)[0] + ".h", "") if path.endswith(".cpp") else ""
        declared = blanked(header) + text
        kinds = {}
        for match in re.finditer(r"\b(?:Ref|Weak)\s*<\s*(?:const\s+)?(\w+)\s*>\s+(\w+)|\b(\w+)\s*\*\s*(\w+)\s*[;=,)]",
                                 declared):
            kind, name = (match.group(1), match.group(2)) if match.group(1) else (match.group(3), match.group(4))
            kinds.setdefault(name, kind)
        line = lambda at: text.count("\n", 0, at) + 1  # noqa: E731
        for pattern in (TARGET + r"\s*[!=]=\s*" + OTHER, OTHER + r"\s*[!=]=\s*" + TARGET):
            for match in re.finditer(pattern, text):
                name = match.group(1)
                if kinds.get(name) in pictures:
                    yield path, line(match.start()), (
                        f"compares a touch's target with `{name}`, a {kinds[name]} that takes no touch: bind what a "
                        "touch on it does to the picture itself (`TouchPicture`)")


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = {str(file.relative_to(source)): file.read_text(encoding="utf-8")
             for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")}
    faults = sorted({f"src/{path}:{line}: {what}" for path, line, what in faults_of(files)})
    print("\n".join(faults) or "No handler waits for a touch on a node that takes none.")
    sys.exit(bool(faults))
