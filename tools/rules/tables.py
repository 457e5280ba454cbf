"""Checks the form of the tables: a table names each field it sets (`{.ground = "itemBlackBg", ...}`), and a class or a
function that is given a layout table is handed one that lives in static storage, never a table built in the call
(`EmployeeRow({.ground = ...})`, `layOut({...})`).

A layout table is a struct whose name ends in `Look`; the options of a widget that a header of `src/components`
declares (`MoneyLook`) are not tables, and a call may build them where it is made.

A table of rows is an array of structs, `constexpr`, `const` or `constinit`, in whatever spelling: a C array, a
`std::array`, a `std::vector` or an initialiser list, a name that a `using` gives one of them, or one made in place
(`std::array{Row{...}}`, `std::to_array<Row>({...})`). Each row names the fields it sets, as a look does:
`constexpr Icon icons[] = {{.kind = MoneyKind::Gold, ...}, ...}`. A struct is one that the sources declare as an
aggregate, with no constructor and no base of its own; the values of the geometry (`Point`, `Size`, `Rect`,
`Matrix`), which the house writes as their coordinates everywhere (`{x, y}`), the standard library's pairs and arrays,
numbers, enums and texts are no rows."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from looks import closing  # noqa: E402

LOOK = r"(?:\w+::)*\w*Look"
DECLARED = re.compile(r"\bstruct\s+(?:\w+::)*(\w*Look)\s*[{;]")
DEFINED = re.compile(rf"\b({LOOK})\s+(?:\w+::)*\w+\s*(?:=\s*)?\{{")
STRUCT = re.compile(r"\bstruct\s+(\w+)(?:\s+final)?\s*(:[^{;()]*)?\{")
GEOMETRY = {"Point", "Size", "Rect", "Matrix"}
# A type as it is written: qualified, with template arguments of one level.
TYPE = r"(?:\w+::)*\w+(?:\s*<[^;{}()]*>)?"
# An array of rows: `constexpr Row rows[] = {`, `static const Row rows[2]{`, `const Row Owner::rows[]{`, a table of
# tables `Row rows[2][3] = {`, and `std::array<Row, 2> rows{{`, each with the brace that opens its initialiser.
C_ARRAY = re.compile(rf"\b(?:constexpr|const|constinit)\s+(?:(?:static|inline|const|constinit)\s+)*(?:::)?({TYPE})\s*"
                     r"(?:const\s+)?(?:\w+::)*\w+\s*((?:\[[^\]\[;{}]*\]\s*)+)=?\s*(\{)")
STD_ARRAY = re.compile(r"\b(?:constexpr|const|constinit)\s+(?:(?:static|inline|const|constinit)\s+)*"
                       r"(?:std::)?(?:array|vector|initializer_list)\s*(<)")
# An array made where it is used, `std::array<Row, 2>{{...}}`, with the angle that opens its arguments.
TEMPORARY = re.compile(r"(?<!constexpr\s)(?<!const\s)\b(?:std::)?(?:array|vector)\s*(<)")
# A name for an array type, `using Anchors = std::array<Point, 24>;`, `using Rows = Row[4];`.
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*([^;{}]+);")
# `std::array rows{Row{...}, ...}`, `= std::array{Row{...}, ...}` and `std::to_array<Row>({...})`, with the bracket
# that opens the elements.
DEDUCED = re.compile(r"\b(?:std::)?array\s*(?:(?:\w+::)*\w+\s*=?\s*)?(\{)")
TO_ARRAY = re.compile(rf"\b(?:std::)?to_array\s*(?:<\s*({TYPE})\s*>)?\s*\(\s*(\{{)")


def blanked(text):
    """The text with its comments replaced by spaces and its literals by their quotes around spaces, so that positions
    and lines stay and a literal is still something."""
    def spaces(match):
        found = match.group(0)
        if found.startswith("/"):
            return re.sub(r"[^\n]", " ", found)
        return found[0] + " " * (len(found) - 2) + found[-1]
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', spaces, text, flags=re.DOTALL)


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


def aggregates(texts):
    """The names of the structs that the texts declare as aggregates, which a row can name the fields of."""
    found, refused = set(), set()
    for text in texts.values():
        for match in STRUCT.finditer(text):
            name, body = match.group(1), text[match.end():closing(text, match.end() - 1) - 1]
            if match.group(2) or re.search(rf"(?<![~\w:.]){name}\s*\(", body):
                refused.add(name)
            else:
                found.add(name)
    return found - GEOMETRY


def template_arguments(text, angle):
    """The top-level arguments of the template list that opens at `angle`, and the position after it."""
    depth, start, found = 0, angle + 1, []
    for at in range(angle, len(text)):
        if text[at] in "<({[":
            depth += 1
        elif text[at] in ">)}]":
            depth -= 1
            if depth == 0:
                found.append(text[start:at].strip())
                return found, at + 1
        elif text[at] == "," and depth == 1:
            found.append(text[start:at].strip())
            start = at + 1
    return found, len(text)


def element_of(kind):
    """What an array of `kind` holds, as a list of the names of its struct and of the arrays around it: `Row` gives
    ["Row"], `std::array<Row, 2>` gives ["array", "Row"]."""
    kind = re.sub(r"^(?:const\s+)?(?:::)?|\s+const$", "", kind.strip())
    if match := re.match(r"(?:std::)?(?:array|vector|initializer_list)\s*<", kind):
        inner, _ = template_arguments(kind, match.end() - 1)
        return ["array"] + element_of(inner[0]) if inner else ["array"]
    return [re.sub(r"\s*<.*", "", kind)]


def unwrapped(text, brace):
    """The brace of a `std::array`'s elements: its own, or the one inside that holds them (`{{row, row}}`)."""
    elements = arguments(text, brace)
    if len(elements) != 1:
        return brace
    start, end = elements[0]
    inner = text[start:end]
    if not inner.lstrip().startswith("{"):
        return brace
    opening = start + len(inner) - len(inner.lstrip())
    rows = arguments(text, opening)
    return opening if rows and re.match(r"\s*(?:(?:\w+::)*\w+\s*)?\{", text[rows[0][0]:rows[0][1]]) else brace


def rows_in(text, brace, levels):
    """The rows of an initialiser that opens at `brace`, each as the position of its first letter, for a table of
    tables of so many `levels`, each of which is a `std::array` (True) or a C array (False)."""
    if levels[0]:
        brace = unwrapped(text, brace)
    elements = arguments(text, brace)
    if len(levels) == 1:
        yield from (start + len(text[start:end]) - len(text[start:end].lstrip()) for start, end in elements)
        return
    for start, end in elements:
        inner = re.match(r"\s*(?:(?:std::)?array\s*(?:<[^{};]*>)?\s*)?\{", text[start:end])
        if inner:
            yield from rows_in(text, start + inner.end() - 1, levels[1:])


def positional(text, at, name):
    """Whether the row at `at`, of the struct `name`, is written without naming its fields."""
    row = re.match(rf"(?:(?:\w+::)*{name}\s*)?([{{(])", text[at:])
    if not row or (row.group(1) == "(" and not row.group(0).startswith(name) and "::" not in row.group(0)):
        return False
    opening = at + row.end() - 1
    inner = text[opening + 1:closing(text, opening) - 1].strip()
    return bool(inner) and not inner.startswith(".")


def array_aliases(texts):
    """The names that the texts give to types of arrays, each with its struct and its levels, as `tables_of_rows`
    gives them."""
    found = {}
    for text in texts.values():
        for match in ALIAS.finditer(text):
            kind = match.group(2).strip()
            dimensions = re.search(r"((?:\[[^\]\[]*\]\s*)+)$", kind)
            if dimensions:
                kinds = element_of(kind[:dimensions.start()])
                found[match.group(1)] = kinds[-1], [False] * dimensions.group(1).count("[") + [True] * (len(kinds) - 1)
            elif re.match(r"(?:std::)?(?:array|vector|initializer_list)\s*<", kind):
                kinds = element_of(kind)
                found[match.group(1)] = kinds[-1], [True] * (len(kinds) - 1)
    return found


def tables_of_rows(text, structs, aliases=None):
    """Each array of structs that the text defines: the struct's name, the brace of its initialiser and the arrays
    between that brace and the rows, each a `std::array` (True) or a C array (False)."""
    if aliases:
        named = re.compile(rf"\b(?:constexpr|const|constinit)\s+(?:(?:static|inline|const|constinit)\s+)*(?:\w+::)*"
                           rf"({'|'.join(sorted(aliases))})\s+(?:const\s+)?(?:\w+::)*\w+\s*=?\s*(\{{)")
        for match in named.finditer(text):
            name, levels = aliases[match.group(1)]
            yield name, match.end(2) - 1, levels
    for match in C_ARRAY.finditer(text):
        kinds = element_of(match.group(1))
        yield kinds[-1], match.end(3) - 1, [False] * match.group(2).count("[") + [True] * (len(kinds) - 1)
    for match in STD_ARRAY.finditer(text):
        inner, after = template_arguments(text, match.end(1) - 1)
        name = re.match(r"\s*(?:const\s+)?(?:\w+::)*\w+\s*=?\s*(\{)", text[after:])
        if inner and name:
            kinds = element_of(inner[0])
            yield kinds[-1], after + name.end(1) - 1, [True] * len(kinds)
    for match in TEMPORARY.finditer(text):
        inner, after = template_arguments(text, match.end(1) - 1)
        if inner and text[after:].lstrip().startswith("{"):
            kinds = element_of(inner[0])
            yield kinds[-1], after + len(text[after:]) - len(text[after:].lstrip()), [True] * len(kinds)
    for match in TO_ARRAY.finditer(text):
        if match.group(1):
            kinds = element_of(match.group(1))
            yield kinds[-1], match.end(2) - 1, [False] + [True] * (len(kinds) - 1)
        else:
            yield from deduced(text, match.end(2) - 1, structs)
    for match in DEDUCED.finditer(text):
        yield from deduced(text, match.end(1) - 1, structs)


def deduced(text, brace, structs):
    """A table whose rows say their struct (`std::array{Row{1, 2}, ...}`), by the name that its first row starts
    with."""
    elements = arguments(text, brace)
    if elements:
        first = re.match(r"\s*((?:\w+::)*\w+)\s*[{(]", text[elements[0][0]:elements[0][1]])
        if first and first.group(1).split("::")[-1] in structs:
            yield first.group(1), brace, [False]


def faults_of(texts):
    """The faults of the texts, each of which is keyed by its path below `src`."""
    texts = {path: blanked(text) for path, text in texts.items()}
    options = set()  # the looks of widgets
    for path, text in texts.items():
        if path.endswith(".h") and path.split("/")[0] == "components":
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

    structs, aliases = aggregates(texts), array_aliases(texts)
    for path, text in texts.items():
        for name, brace, levels in tables_of_rows(text, structs, aliases):
            if name.split("::")[-1] not in structs:
                continue
            for at in rows_in(text, brace, levels):
                if positional(text, at, name.split("::")[-1]):
                    yield path, line_of(text, at), f"a row of {name} is written positionally: name its fields"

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


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    found = faults_of({file.relative_to(source).as_posix(): file.read_text(encoding="utf-8") for file in files})
    faults = sorted({f"src/{path}:{line}: {what}" for path, line, what in found})
    print("\n".join(faults) or "The rule of the tables' form holds.")
    sys.exit(bool(faults))
