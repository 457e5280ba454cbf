"""Checks that new player state goes into the feature's own model: `PlayerDataLocator` keeps the fields that it has, and
gains none. A feature keeps what it learns of the player in its own model (src/model/<Feature>ModelLocator.h, as
`QuestModelLocator` does), which its handler writes and its screens follow. A field that moves out of the class also
comes off the list below, so that it does not come back."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

HEADER = "model/PlayerDataLocator.h"
# Every field of the class today, its constants and signals too.
KEPT = {
    "upMostBtnNum", "humanInfo", "humanInfoArrived", "passportId", "passportIdStr", "cDSecretaryTrainData",
    "consume_confirm", "vipLevelInfo", "currentVipLevel", "createRoleModel", "createRoleProfession",
    "onLinePresent", "continueOnLinePresent", "commonActivePresent", "smallMessageArr", "browser_url", "wenJuan_url",
    "equipUpgradeBtnOpen_", "chipBagCanUsed_", "isTrainLevelUp",
    "zhuFuMessage", "opened_", "waiting_", "constants_",
}
OPENING = {"(": ")", "{": "}", "[": "]"}


def statements(body):
    """The declarations of a class body, with their offsets: what ends in `;` at its own level, and the head of an
    inline function, whose body is left out."""
    start, depth, at = 0, 0, 0
    while at < len(body):
        char = body[at]
        if char in OPENING:
            if depth == 0 and char == "{" and re.search(r"(\)|\bconst|\boverride|\bnoexcept|\bfinal)\s*$", body[start:at]):
                # The body of an inline function ends the declaration.
                end, level = at, 0
                while end < len(body):
                    level += {"{": 1, "}": -1}.get(body[end], 0)
                    end += 1
                    if level == 0:
                        break
                yield start, body[start:at]
                start = at = end
                continue
            depth += 1
        elif char in OPENING.values():
            depth -= 1
        elif char == ";" and depth == 0:
            yield start, body[start:at]
            start = at + 1
        at += 1


def declarators(statement):
    """The parts of a declaration between its commas at its own level, `<` and `>` counted too."""
    parts, depth, last = [], 0, 0
    for at, char in enumerate(statement):
        depth += 1 if char in "<({[" else -1 if char in ">)}]" else 0
        if char == "," and depth == 0:
            parts.append(statement[last:at])
            last = at + 1
    return parts + [statement[last:]]


def fields(text):
    """Each field of the class, and its line."""
    code = blanked(text)
    head = re.search(r"\bclass\s+PlayerDataLocator\b[^;{]*\{", code)
    if not head:
        return
    depth, end = 0, head.end() - 1
    for end in range(head.end() - 1, len(code)):
        depth += {"{": 1, "}": -1}.get(code[end], 0)
        if depth == 0:
            break
    body = code[head.end():end]
    for offset, statement in statements(body):
        statement = re.sub(r"\b(?:public|protected|private)\s*:", " ", statement).strip()
        if not statement or re.match(r"(?:using|friend|static_assert|struct|class|enum|template|typedef)\b", statement):
            continue
        # A function: a name followed by its parameters before any initialiser, outside the template arguments.
        bare = statement
        while re.search(r"<[^<>]*>", bare):
            bare = re.sub(r"<[^<>]*>", "", bare)
        if re.match(r"[^=({]*\w\s*\(", bare):
            continue
        line = code.count("\n", 0, head.end() + offset + len(body[offset:]) - len(body[offset:].lstrip())) + 1
        for part in declarators(statement):
            name = re.search(r"(\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{|$)", part.split("=")[0].split("{")[0].strip() + " ")
            if name:
                yield line, name.group(1)


def faults_of(text):
    found = {name for _, name in fields(text)}
    for line, name in fields(text):
        if name not in KEPT:
            yield line, (f"`{name}` is new player state in PlayerDataLocator: keep it in the feature's own model "
                         f"(model/<Feature>ModelLocator.h)")
    for name in sorted(KEPT - found):
        yield 1, f"no longer has `{name}`: take it off the list of tools/rules/playerdata.py"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    faults = [f"src/{HEADER}:{line}: {fault}"
              for line, fault in faults_of((source / HEADER).read_text(encoding="utf-8"))]
    print("\n".join(faults) or "The rule of the player's state holds.")
    sys.exit(bool(faults))
