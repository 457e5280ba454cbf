"""Checks that a node's constructor builds no children: `make<T>()` constructs, then calls the build hook (`build`,
`initPanel`, `initFace`), and the children are made there. A constructor of a class that derives from `Node` fails
when it, a default member initialiser or a member function that it calls adds a child: `add(...)`, `addChild`, a
helper such as `addLabel(this, ...)` or `addPicture`, `initBackground`, or `member->add(...)`. Making a member that
the hook adds (`story_(make<Sprite>())`) stores it, and is allowed. A node follows the bus and the signals from its
build hook too, so a constructor that subscribes (`NResponder::add`) or connects a signal (`timer.ticked.connect`)
fails as well."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from looks import blanked, classes, closing, line_of  # noqa: E402

DECLARED = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{")
# Unqualified, so that `NResponder::add` and `group_.add` are not taken for children.
ADDS = re.compile(r"(?<![\w:.>])(?:add\w*|initBackground)\s*\(|->\s*add\w*\s*\(")
SUBSCRIBES = re.compile(r"\bNResponder::add\s*\(|(?:\.|->)\s*connect\s*\(")
CALL = re.compile(r"(?<![\w:.>~])(\w+)\s*\(")
MEMBER = re.compile(r"^[ \t]*(?:const\s+)?Ref<[^;{}]*>\s+\w+\s*(?:=|\{)[^;]*?(?:(?<![\w:.>])add\w*\s*\(|->\s*add\w*\s*\()",
                    re.MULTILINE)


def nodes_of(texts):
    """The classes that derive from `Node`, directly or through others."""
    bases = {}
    for text in texts.values():
        for match in DECLARED.finditer(text):
            names = re.findall(r"((?:\w+::)*\w+)\s*(?:<[^{]*?>)?\s*(?:,|$)", match.group(2).strip())
            bases.setdefault(match.group(1), set()).update(name.split("::")[-1] for name in names)
    found, grown = {"Node"}, True
    while grown:
        grown = False
        for name, parents in bases.items():
            if name not in found and parents & found:
                found.add(name)
                grown = True
    return found


def parts(text, paren):
    """The initialisers and the body of the function whose parameter list opens at `paren`, or None for a declaration."""
    at = closing(text, paren)
    at = re.compile(r"(?:\s*noexcept)?").match(text, at).end()
    rest = text[at:].lstrip()
    at = len(text) - len(rest)
    initialisers = ""
    if rest.startswith(":") and not rest.startswith("::"):
        start = at = at + 1
        while True:
            match = re.compile(r"\s*[\w:<>, ]+?\s*(?=[({])").match(text, at)
            if not match:
                return None
            at = closing(text, match.end())
            rest = text[at:].lstrip()
            at = len(text) - len(rest)
            if not rest.startswith(","):
                break
            at += 1
        initialisers = text[start:at]
    if text[at:at + 1] != "{":
        return None
    return initialisers, text[at + 1:closing(text, at) - 1]


def faults_of(files):
    texts = {path: blanked(path.read_text(encoding="utf-8")) for path in files}
    nodes = nodes_of(texts)
    # The bodies of the member functions of each node class, by name, to follow the calls of a constructor one step.
    members = {}
    for text in texts.values():
        for match in re.finditer(r"\b(\w+)::(\w+)\s*\(", text):
            if match.group(1) in nodes and match.group(1) != match.group(2):
                found = parts(text, match.end() - 1)
                if found:
                    members.setdefault(match.group(1), {})[match.group(2)] = found[1]
        for name, _, body in classes(text):
            if name in nodes:
                for match in re.finditer(r"\b(?!(?:if|for|while|switch|return)\b)(\w+)\s*\(", body):
                    found = match.group(1) != name and parts(body, match.end() - 1)
                    if found:
                        members.setdefault(name, {}).setdefault(match.group(1), found[1])

    def finds(pattern, name, initialisers, body):
        if pattern.search(initialisers) or pattern.search(body):
            return True
        own = members.get(name, {})
        return any(pattern.search(own[call]) for call in CALL.findall(body) if call in own)

    def adds(name, initialisers, body):
        if finds(ADDS, name, initialisers, body):
            return "adds children as it is constructed: add them in its build hook"
        if finds(SUBSCRIBES, name, initialisers, body):
            return "follows the bus or a signal as it is constructed: subscribe and connect in its build hook"
        return None

    for path, text in texts.items():
        for match in re.finditer(r"\b(\w+)::\1\s*\(", text):
            if match.group(1) in nodes and (found := parts(text, match.end() - 1)) and (
                    fault := adds(match.group(1), *found)):
                yield path, line_of(text, match.start()), match.group(1), fault
        for name, start, body in classes(text):
            if name not in nodes:
                continue
            for match in re.finditer(rf"(?<![~\w:]){name}\s*\(", body):
                if (found := parts(body, match.end() - 1)) and (fault := adds(name, *found)):
                    yield path, line_of(text, start + match.start()), name, fault
            for match in MEMBER.finditer(body):
                yield path, line_of(text, start + match.start()), name, "adds children as it is constructed: add " \
                    "them in its build hook"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    faults = sorted({f"src/{path.relative_to(source)}:{line}: {name} {fault}" for path, line, name, fault in
                     faults_of(files)})
    print("\n".join(faults) or "The rule of the build hooks holds.")
    sys.exit(bool(faults))
