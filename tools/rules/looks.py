"""Checks the layout tables that twins hand their base: a class that keeps a `const Look&` refuses a temporary
(`Base(Look&&) = delete`), and the base of twins, a class that is given its `Look` or that a `Web` or `Ipad` class
derives from, never asks the tree with `isPhone()`. A static function of the base may, as a `look()` function does."""
import pathlib
import re
import sys

LOOK = r"(?:\w+::)*\w*Look"
KEPT = re.compile(rf"\bconst ({LOOK})&\s*\w+;")
TWIN = re.compile(r"\b(?:class|struct)\s+(?:Web|Ipad)\w*(?:\s+final)?\s*:\s*public\s+(\w+)")
CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+::)*(\w+)(?:\s+final)?\s*(?::[^{;()]*)?\{")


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


def faults_of(files):
    texts = {path: blanked(path.read_text(encoding="utf-8")) for path in files}
    given, shared = set(), set()  # the bases of twins, and their static functions
    for text in texts.values():
        given.update(TWIN.findall(text))
    for path, text in texts.items():
        for name, start, body in classes(text):
            lists = list(constructors(name, body))
            taken = {look for params, _ in lists for look in re.findall(rf"\bconst ({LOOK})&", params)}
            if taken or name in given:
                given.add(name)
                # A static function serves the tree as a whole, as a `look()` function does.
                shared.update((name, function) for function in re.findall(r"\bstatic\s[^;{}()=]*?\b(\w+)\s*\(", body))
                for at in (start + match.start() for match in re.finditer(r"\bisPhone\(\)", body)):
                    yield path, line_of(text, at), f"{name} is the base of twins, but asks the tree"
            for look in {match.group(1) for match in KEPT.finditer(body)} & taken:
                short = look.split("::")[-1]
                if not any(deleted and re.search(rf"\b{short}&&", params) for params, deleted in lists):
                    yield path, line_of(text, start), f"{name} keeps a const {short}&, but takes a temporary one"
    for path, text in texts.items():
        for match in re.finditer(r"\b(\w+)::(~?\w+)\s*\(", text):
            if match.group(1) not in given or match.groups() in shared:
                continue
            span = body_after(text, match.end() - 1)
            if not span:
                continue
            for phone in re.finditer(r"\bisPhone\(\)", text[span[0]:span[1]]):
                yield path, line_of(text, span[0] + phone.start()), \
                    f"{match.group(1)} is the base of twins, but asks the tree"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    faults = sorted({f"src/{path.relative_to(source)}:{line}: {what}" for path, line, what in faults_of(files)})
    print("\n".join(faults) or "The rule of the layout tables holds.")
    sys.exit(bool(faults))
