"""Checks that texts come one way: a text that the player reads is `tr(id)` with its English in a comment on the
statement (`initPage(5938);  // FAQ`), and no string literal of src/ holds Chinese, except what goes to the log or into
an exception, so that the English client shows English."""
import pathlib
import re
import sys

CHINESE = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]")
# Calls and fields whose texts only the log shows: the log's own, the exceptions that the loop logs, and a field
# named as a log (`.badJsonLog = "..."`).
LOGS = re.compile(r"log[A-Z]\w*|printLog|\w*Log|runtime_error|invalid_argument|logic_error|out_of_range|domain_error")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
TEXT_ID = re.compile(r"\btr\((\d+)\)")


def literals(text):
    """Each string literal with its line and the names of the calls around it and of the field that it is given to,
    comments skipped."""
    calls, name, assigned, line, at = [], "", "", 1, 0
    while at < len(text):
        char = text[at]
        if text.startswith("//", at):
            at = text.find("\n", at) if "\n" in text[at:] else len(text)
            continue
        if text.startswith("/*", at):
            end = text.find("*/", at + 2) + 2
            line += text.count("\n", at, end)
            at = end
            continue
        raw = re.match(r'R"([^(\s]*)\(', text[at:at + 20]) if char == "R" else None
        if raw:
            end = text.find(")" + raw[1] + '"', at) + len(raw[1]) + 2
            yield line, text[at:end], calls + [assigned]
            line += text.count("\n", at, end)
            at, name = end, ""
            continue
        if char in "\"'":
            end = at + 1
            while end < len(text) and text[end] != char:
                end += 2 if text[end] == "\\" else 1
            if char == '"':
                yield line, text[at:end + 1], calls + [assigned]
            at, name = end + 1, ""
            continue
        word = IDENTIFIER.match(text, at)
        if word:
            name, at = word[0], word.end()
            continue
        if char == "(":
            calls.append(name)
        elif char == ")" and calls:
            calls.pop()
        elif char == "\n":
            line += 1
        if not char.isspace():
            name, assigned = "", name if char == "=" else ""
        at += 1


def ends_statement(line):
    code = line.split("//")[0].rstrip()
    return not code or code.endswith((";", "{", "}"))


def uncommented_ids(text):
    """Each `tr(id)` on a statement that has no comment on its lines, nor a comment line just above it."""
    lines = text.split("\n")
    for index, line in enumerate(lines):
        for found in TEXT_ID.finditer(line.split("//")[0]):
            first = index
            while first > 0 and not ends_statement(lines[first - 1]):
                first -= 1
            last = index
            while last + 1 < len(lines) and not ends_statement(lines[last]):
                last += 1
            statement = lines[first:last + 1]
            above = lines[first - 1].strip() if first > 0 else ""
            if not any("//" in line for line in statement) and not above.startswith("//"):
                yield index + 1, found[0]


def faults_of(text):
    for line, literal, calls in literals(text):
        if CHINESE.search(literal) and not any(LOGS.fullmatch(call) for call in calls):
            yield line, f"Chinese outside the texts of assets/lang: {literal}"
    for line, call in uncommented_ids(text):
        yield line, f"{call} without its English in a comment"


source = pathlib.Path(__file__).parent.parent.parent / "src"
faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
          for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
          for line, fault in sorted(faults_of(file.read_text(encoding="utf-8")))]
print("\n".join(faults) or "The text rule holds.")
sys.exit(bool(faults))
