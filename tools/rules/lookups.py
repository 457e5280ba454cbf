"""Checks that a screen found by its key is checked before use (the lookup is empty on a tree without the key), and
that a prompt opens in one call."""
import pathlib
import re
import sys

# What finds a screen, or opens one and hands it back; each may give an empty `Ref`.
LOOKUPS = ["getPanelByType", "getPromptPanelByType", "getFaceByType", "showPanel", "showPromptPanel",
           "InfoSurePanelBase::open", "Doors::shown", "LinkManager::open"]


def blanked(text):
    """The text with its comments and the insides of its literals turned to spaces, so that offsets stay."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'', blank, text, flags=re.DOTALL)


def closing(text, start):
    """The offset just past the bracket that closes the one at `start`."""
    depth = 0
    for at in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[at], 0)
        if depth == 0:
            return at + 1
    return len(text)


def calls(text, names):
    """Each call of these names: where it starts and where its argument list ends."""
    pattern = r"(?<![\w:])(?:\w+::)*(" + "|".join(re.escape(name) for name in names) + r")\s*(<[^;(){}]*?>)?\s*\("
    for match in re.finditer(pattern, text):
        yield match.start(), closing(text, match.end() - 1)


def helpers(text):
    """Functions of the file that only hand a lookup on: `Ref<T> window() { return panels->getPanelByType... }`."""
    pattern = r"Ref<[^;{}]*?>\s+(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?\{\s*return\s+([^;]*);\s*\}"
    return [name for name, body in re.findall(pattern, text) if any(calls(body, LOOKUPS))]


def block_end(text, at):
    """The offset of the brace that closes the block around `at`."""
    depth = 0
    for end in range(at, len(text)):
        depth += {"{": 1, "}": -1}.get(text[end], 0)
        if depth < 0:
            return end
    return len(text)


def statement_start(text, at):
    return max(text.rfind(mark, 0, at) for mark in ";{}") + 1


def block_start(text, at):
    """The offset of the brace that opens the block around `at`."""
    depth = 0
    for start in range(at - 1, -1, -1):
        depth += {"}": 1, "{": -1}.get(text[start], 0)
        if depth < 0:
            return start
    return 0


def two_call_prompts(text):
    """A prompt shown by one call and fetched by another, where `showPromptPanel<T>(key)` does both."""
    for start, end in calls(text, ["getPromptPanelByType"]):
        key = text[text.index("(", start) + 1:end - 1].strip()
        if re.fullmatch(r"\w+\s+\w+", key):
            continue  # its own declaration
        block = text[block_start(text, start):block_end(text, end)]
        if re.search(r"showPromptPanel\s*(<[^;(){}]*?>)?\s*\(\s*" + re.escape(key) + r"\s*\)", block):
            yield text.count("\n", 0, start) + 1, "opens a prompt in two calls: `showPromptPanel<T>(key)` returns it"


def faults_of(text):
    yield from two_call_prompts(text)
    names = LOOKUPS + helpers(text)
    seen = set()
    for start, end in calls(text, names):
        line = text.count("\n", 0, start) + 1
        if re.match(r"\s*->", text[end:]):
            yield line, "uses a looked-up Ref without checking it"
            continue
        opening = statement_start(text, start)
        bound = re.search(r"(\bif\s*\(\s*)?(?:const\s+)?(?:auto|Ref<[^;]*>)\s*&?\s*(\w+)\s*=[^=]", text[opening:start])
        if not bound or (opening, bound.group(2)) in seen:
            continue
        seen.add((opening, bound.group(2)))
        name = bound.group(2)
        if bound.group(1):
            # `if (const auto x = ...)` checks it, unless a condition after a `;` leaves it out.
            paren = opening + bound.end(1) - 1
            condition = text[end:closing(text, paren)]
            if ";" not in condition or re.search(rf"\b{name}\b", condition.split(";", 1)[1]):
                continue
            after = closing(text, paren)
        else:
            after = text.find(";", end)
        use = re.search(rf"\b{name}\b", text[after:block_end(text, after)])
        if use and re.match(r"\s*->", text[after + use.end():]):
            yield line, f"uses the looked-up `{name}` before checking it"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
              for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
              for line, fault in faults_of(blanked(file.read_text(encoding="utf-8")))]
    print("\n".join(faults) or "The rule of looked-up screens holds.")
    sys.exit(bool(faults))
