"""Checks the form of the layout tables: a table names each field it sets (`{.ground = "itemBlackBg", ...}`), and a
class or a function that is given a table is handed one that lives in static storage, never a table built in the call
(`EmployeeRow({.ground = ...})`, `layOut({...})`). A table is a struct whose name ends in `Look`; the options of a widget that a header
of `src/components` declares (`MoneyLook`) are not tables, and a call may build them where it is made."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from looks import blanked, closing  # noqa: E402

LOOK = r"(?:\w+::)*\w*Look"
DECLARED = re.compile(r"\bstruct\s+(?:\w+::)*(\w*Look)\s*[{;]")
DEFINED = re.compile(rf"\b({LOOK})\s+(?:\w+::)*\w+\s*(?:=\s*)?\{{")


def line_of(text, position):
    return text.count("\n", 0, position) + 1


def arguments(text, paren):
    """The top-level arguments of the call whose list opens at `paren`, each as its start and end."""
    end, depth, start, found = closing(text, paren) - 1, 0, paren + 1, []
    for at in range(paren + 1, end):
        if text[at] in "({[":
            depth += 1
        elif text[at] in ")}]":
            depth -= 1
        elif text[at] == "," and depth == 0:
            found.append((start, at))
            start = at + 1
    if text[start:end].strip():
        found.append((start, end))
    return found


def faults_of(files, source):
    texts = {path: blanked(path.read_text(encoding="utf-8")) for path in files}
    options = set()  # the looks of widgets
    for path, text in texts.items():
        if path.suffix == ".h" and path.relative_to(source).parts[0] == "components":
            options.update(DECLARED.findall(text))
    # A parameter that is a table: `const Look& look`, `Look look`, `const Base::Look&`.
    table = re.compile(rf"(?:const\s+)?((?:\w+::)*\w*Look)\s*(?:&{{1,2}}\s*\w*|\s+\w+)\s*(?:=.*)?$", re.DOTALL)

    def is_table(name):
        return name.split("::")[-1] not in options

    for path, text in texts.items():
        for match in DEFINED.finditer(text):
            if not is_table(match.group(1)):
                continue
            brace = match.end() - 1
            while True:
                inner = text[brace + 1:closing(text, brace) - 1].strip()
                if inner and not inner.startswith("."):
                    yield path, line_of(text, brace), f"a {match.group(1)} is built positionally: name its fields"
                after = re.match(r"\s*,\s*\w+\s*\{", text[closing(text, brace):])
                if not after:
                    break
                brace = closing(text, brace) + after.end() - 1

    # The classes and functions that are given a table, by name and count of parameters, with the table's places.
    given = {}
    for text in texts.values():
        for match in re.finditer(r"(?<![~\w:.>])(\w+)\s*\(", text):
            if match.group(1) in ("if", "for", "while", "switch", "return", "sizeof", "decltype"):
                continue
            params = arguments(text, match.end() - 1)
            places = {index for index, (start, end) in enumerate(params)
                      if (kind := table.match(text[start:end].strip())) and is_table(kind.group(1))}
            if places:
                given.setdefault((match.group(1), len(params)), set()).update(places)
    if not given:
        return
    names = sorted({name for name, _ in given})
    call = re.compile(rf"(?:(?<![\w:.>])|\bmake<\s*)({'|'.join(names)})\s*>?\s*\(")
    for path, text in texts.items():
        for match in call.finditer(text):
            handed = arguments(text, match.end() - 1)
            places = given.get((match.group(1), len(handed)), set())
            for index, (start, end) in enumerate(handed):
                argument = text[start:end].strip()
                if index in places and re.match(rf"(?:{LOOK}\s*)?\{{", argument):
                    yield path, line_of(text, start + text[start:end].index(argument[0])), \
                        f"{match.group(1)} is handed a table built in the call: name one at the top of the file"


source = pathlib.Path(__file__).parent.parent.parent / "src"
files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
faults = sorted({f"src/{path.relative_to(source)}:{line}: {what}" for path, line, what in faults_of(files, source)})
print("\n".join(faults) or "The rule of the tables' form holds.")
sys.exit(bool(faults))
