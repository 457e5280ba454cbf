"""Checks the layout tables and their pickers. The screens and the widgets cannot ask which tree runs: its
questions are declared in `shell/Tree.h`, which they do not include (`tools/rules/includes.py`), so that no spelling
of one compiles there. What differs by the tree is a field of a table, which a `look()` function, or one named after
the table it gives (`tabletLook()`), takes from a picker of `components/Pick.h`. So this rule checks what the compiler
does not:

- a picker is called in such a function alone, where it picks from named tables, or in a function of a table's own
  field (`.width = [] { return pickByTablet(200, 160); }`), never in a constant of the file, which is made before the
  platform is known, nor in the code that lays out or decides;
- the pickers' one door, `Pick::running`, is named by the pickers alone;
- a class that keeps a `const Look&` refuses a temporary (`Base(Look&&) = delete`), which would dangle."""
import pathlib
import re
import sys

LOOK = r"(?:\w+::)*\w*Look"
KEPT = re.compile(rf"\bconst ({LOOK})&\s*\w+;")
CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+::)*(\w+)(?:\s+final)?\s*(?::[^{;()]*)?\{")
PICKER = re.compile(r"(?<![\w.>:])(?:pickByTree|pickByDevice|pickByTablet)\s*(?:<[^;{}()]*>)?\s*\(")
DOOR = re.compile(r"\bPick::running\b")
# A function that picks a table by the tree: `look()`, or one named after the table it gives (`propLook()`).
PICKS = re.compile(r"^(?:look|\w+Look)$")
# A constant of the file, a table or a list of rows, with the brace that opens its initialiser.
CONSTANT = re.compile(r"\b(?:constexpr|const)\s+[\w:]+(?:<[^;{}()]*>)?\s+(\w+)\s*(?:\[\s*\d*\s*\])?\s*=?\s*(\{)")
# A lambda of a table's field, `.width = [] {`, with the brace that opens its body.
FIELD_FUNCTION = re.compile(r"\.\w+\s*=\s*\[[^\]]*\]\s*(?:\([^()]*\))?\s*(?:->\s*[\w:]+\s*)?(\{)")
PICKERS_HOME = ("components/Pick.h", "components/Pick.cpp")
# A number, a truth or a text handed to a picker in place of a table (a text's literal is blanked to nothing).
LITERAL = re.compile(r"(?<![\w.])(?:\d|true\b|false\b)|(?:^|,)\s*(?=,|$)")


def blanked(text):
    """The text with its comments and literals replaced by spaces, so that positions and lines stay."""
    spaces = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', spaces, text, flags=re.DOTALL)


def closing(text, start):
    """The position after the bracket that closes the one at `start`."""
    pairs, depth = {"{": "}", "(": ")"}, 0
    opening = text[start]
    for at in range(start, len(text)):
        if text[at] == opening:
            depth += 1
        elif text[at] == pairs[opening]:
            depth -= 1
            if depth == 0:
                return at + 1
    return len(text)


def classes(text):
    """Each class or struct with its own body, in which the bodies of nested classes are blanked."""
    found = [(match.group(1), match.end() - 1, closing(text, match.end() - 1)) for match in CLASS.finditer(text)]
    for name, start, end in found:
        body = list(text[start:end])
        for _, inner_start, inner_end in found:
            if start < inner_start and inner_end <= end:
                body[inner_start - start:inner_end - start] = " " * (inner_end - inner_start)
        yield name, start, "".join(body)


def constructors(name, body):
    """The parameter lists of the constructors that a class body declares, each with whether it is deleted."""
    for match in re.finditer(rf"(?<![~\w:]){name}\s*\(", body):
        end = closing(body, match.end() - 1)
        yield body[match.end():end - 1], bool(re.match(r"\s*=\s*delete\b", body[end:]))


def body_after(text, paren):
    """The body of the function whose parameter list opens at `paren`, past its qualifiers and initialisers."""
    at = closing(text, paren)
    qualifiers = re.compile(r"\s*(?:const|override|final|noexcept|->\s*[\w:<>*& ]+)")
    while match := qualifiers.match(text, at):
        if match.end() == at:
            break
        at = match.end()
    rest = text[at:].lstrip()
    at = len(text) - len(rest)
    if rest.startswith(":"):
        at += 1
        while True:
            match = re.compile(r"\s*[\w:<>]+\s*").match(text, at)
            if not match or match.end() >= len(text) or text[match.end()] not in "({":
                return None
            at = closing(text, match.end())
            rest = text[at:].lstrip()
            at = len(text) - len(rest)
            if not rest.startswith(","):
                break
            at += 1
    return (at, closing(text, at)) if text[at:at + 1] == "{" else None


def line_of(text, position):
    return text.count("\n", 0, position) + 1


def functions(text, heads=False):
    """Each function defined at the top of the text or in a class body: its class (or None), its name and its body,
    or with `heads` its parameters, its initialisers and its body."""
    for match in re.finditer(r"\b(?:(\w+)::)?(~?\w+)\s*\(", text):
        if match.group(2) in ("if", "for", "while", "switch", "return", "catch", "sizeof", "decltype"):
            continue
        # A member's initialiser, `: pageLook(look) {}`, is no function of its own.
        before = text[:match.start()].rstrip()
        if before.endswith(",") or (before.endswith(":") and not before.endswith("::")):
            continue
        span = body_after(text, match.end() - 1)
        if span:
            yield match.group(1), match.group(2), (match.end() - 1, span[1]) if heads else span


def fields_of_tables(text):
    """The spans of the bodies of the functions that the tables of the file hold in their fields."""
    for table in CONSTANT.finditer(text):
        start, end = table.start(2), closing(text, table.start(2))
        for field in FIELD_FUNCTION.finditer(text, start, end):
            yield field.start(1), closing(text, field.start(1))


def faults_of(files):
    """`files` are paths, or a map of paths to their texts."""
    sources = files if isinstance(files, dict) else {path: path.read_text(encoding="utf-8") for path in files}
    for path, source in sources.items():
        text = blanked(source)
        home = any(str(path).endswith(name) for name in PICKERS_HOME)
        if not home:
            for match in DOOR.finditer(text):
                yield path, line_of(text, match.start()), "names Pick::running: call a picker in a look() function"
        picking = [span for owner, function, span in functions(text) if PICKS.match(function)]
        # A twin's constructor hands its base the table of its own platform: `WebMap() : MapBase(pickByTablet(...))`.
        handed = [(paren, body_after(text, paren)[0]) for owner, function, (paren, _) in functions(text, heads=True)
                  if owner == function]
        fields = list(fields_of_tables(text))
        for match in PICKER.finditer(text):
            if home or any(start <= match.start() < end for start, end in fields):
                continue
            if any(start <= match.start() < end for start, end in picking + handed):
                if LITERAL.search(text[match.end():closing(text, match.end() - 1) - 1]):
                    yield (path, line_of(text, match.start()),
                           "picks a value, not a table: name the tables that it picks from")
                continue
            yield (path, line_of(text, match.start()),
                   "picks by the tree outside a look() function: make what differs a field of the table that look() "
                   "picks")
        for name, start, body in classes(text):
            lists = list(constructors(name, body))
            taken = {look for params, _ in lists for look in re.findall(rf"\bconst ({LOOK})&", params)}
            for look in {match.group(1) for match in KEPT.finditer(body)} & taken:
                short = look.split("::")[-1]
                if not any(deleted and re.search(rf"\b{short}&&", params) for params, deleted in lists):
                    yield path, line_of(text, start), f"{name} keeps a const {short}&, but takes a temporary one"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    faults = sorted({f"src/{path.relative_to(source)}:{line}: {what}" for path, line, what in faults_of(files)})
    print("\n".join(faults) or "The rule of the layout tables holds.")
    sys.exit(bool(faults))
