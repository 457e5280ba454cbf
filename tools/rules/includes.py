"""Checks that every file includes what it uses: each source and each header of src, tests and tools compiles alone,
without the precompiled header that the build gives it.

Since a file compiles only with what it includes, the includes also tell who may send a request, however the call is
spelt: each dice game's senders are included by its view alone (its controls, choosers and panels hand the view
their taps), no file of the dice games reaches the connection itself, and no file of view/common includes a
feature's sender: a common piece takes what to do as a callback from the feature that opens it, or the feature hands
it its request as it is prepared. Only the frame's own families may be sent from there, and the common prompts send
no more than the answer to the server's own prompts. The compiler keeps the other ways shut: a request is written
only inside its family (`Sending::send` is protected, the families are final, and the connection's
`sendMessages` is `Sending`'s alone), so two things remain for this rule: no header but a family's includes a
family, lest a closed folder receive one through another header, and no file but the families' names `Sending`.

So too for the models: their key, `model/ModelWriter.h`, is included and named only by the handlers, the wiring and
the models (and the tests), so a screen cannot write a model, however the call is spelt.

So too for the tree: which platform runs is declared in `shell/Tree.h` alone, which only start-up and the wiring
(`app`), the folders below the model that choose a path or a size by the platform, and the pickers' source include,
and none of their headers, so that the screens, the widgets, the models and the handlers cannot ask it in any spelling
and reach it only through a `look()` function's picker (`components/Pick.h`).

It reads the compile commands of build/release (configuring it first if need be), drops the precompiled header from
each and only checks the syntax. A file that passed is checked again only once it or a file that it includes changes:
build/release/includes.json remembers them. JOBS sets how many compilers run at once (all cores by default).
"""
import functools
import hashlib
import json
import os
import pathlib
import posixpath
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
BUILD = ROOT / "build" / "release"
FOLDERS = ("src", "tests", "tools")


# Who may include a sender, by the folder of src that it lies in: the senders that its files may include (by the one
# file named, or by any), and the headers of the connection itself, which the dice games keep from all of theirs.
DICE_SENDERS = {
    "net/message/c2s/RushportCGMessage.h": "view/dice/DiceBoardView.cpp",
    "net/message/c2s/FortuneCGMessage.h": "view/dice/PersonalTreasureView.cpp",
    "net/message/c2s/GoodfortuneCGMessage.h": "view/dice/TreasuresView.cpp",
}
# The frame's own families, which any file of view/common may send: the account and its reports (Player), the cities
# of the world map (Scene), the player character's cool-downs, stamina and gifts (Human), the common services
# (Common), the settings, the announcements and the spending guide (Newguycost). Every other family is a feature's.
COMMON_SENDERS = {f"net/message/c2s/{family}CGMessage.h": None
                  for family in ("Player", "Scene", "Human", "Common", "Settings", "Announcement", "Newguycost")}
# The senders, and the means to write a request without one; the frame keeps the connection (its quiet, its close).
SENDING = ("net/message/c2s/", "net/base/Sender.h", "net/base/WireBytes.h")
# The doors, and what the features open them with: the HUD's function table looks up the features' buttons and opens
# nothing itself, so that a button opens its screen through its feature's door alone. (Only a door can show a screen
# by its key: the frame's managers do not build there.)
OPENERS = ("view/common/frame/MaskLoading.h", "view/common/links/LinkManager.h", "view/common/links/Doors.h", "app/")
FUNCTION_TABLE = "view/hud/functions/FunctionTable."
CLOSED = {
    FUNCTION_TABLE: ({}, SENDING + OPENERS),
    "view/dice/": (DICE_SENDERS, ("net/message/c2s/", "net/base/")),
    # The frame's own family answers the server's prompts; the connection's close is the log-out's answer.
    "view/common/prompts/": ({"net/message/c2s/CommonCGMessage.h": None}, SENDING),
    # The tutorials of both trees live in the frame, and ask for their own guides.
    "view/common/tutorial/": ({**COMMON_SENDERS, "net/message/c2s/GuidenewCGMessage.h": None,
                               "net/message/c2s/GuideCGMessage.h": "view/common/tutorial/GuidePanel.cpp"}, SENDING),
    "view/common/": (COMMON_SENDERS, SENDING),
}
# Who may include the tree's questions: the folders of src that may ask them, in a source of theirs (a header would
# hand them on to the screens), app in any file, and the pickers.
TREE = "shell/Tree.h"
# The tree's namespaces, opened to declare its questions again.
REOPENED = re.compile(r"\b(?<!using )namespace\s+(?:GameType|GameConfig)\b")
ASKS_THE_TREE = ("app/", "shell/", "lang/", "utils/", "resource/", "bridge/")
PICKERS = "components/Pick.cpp"
# Who may write a model: its key is included, or named at all, only by the handlers, the wiring and the models (and
# the tests, outside src), so a screen, which cannot name it, reaches the models read-only.
WRITER = "model/ModelWriter.h"
WRITES_MODELS = ("handler/", "app/", "model/")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">]', re.MULTILINE)


def misplaced_senders(files):
    """`files` maps a path below src to its text: each include of a sender, or of the connection, that its folder
    keeps from it, with its line."""
    for path, text in files.items():
        # The narrowest folder that holds the file says what it may include.
        folder = max((folder for folder in CLOSED if path.startswith(folder)), key=len, default=None)
        if folder is None:
            continue
        allowed, closed = CLOSED[folder]
        for match in INCLUDE.finditer(text):
            header = match[1]
            if header.startswith("."):  # a path from the file's own folder
                header = posixpath.normpath(posixpath.join(posixpath.dirname(path), header))
            if not header.startswith(closed) or (header in allowed and allowed[header] in (None, path)):
                continue
            line = text.count("\n", 0, match.start()) + 1
            if header in allowed:
                yield path, line, f"includes {header}: only {allowed[header]} sends its requests; hand it the tap"
            elif folder == FUNCTION_TABLE:
                yield path, line, f"includes {header}: a button opens its screen through its feature's door"
            elif folder == "view/dice/":
                yield path, line, f"includes {header}: a dice game's requests leave from its view"
            elif folder == "view/common/prompts/":
                yield path, line, f"includes {header}: what the answer does is the asking feature's, as a callback"
            else:
                yield path, line, (f"includes {header}: a feature's request leaves from the feature, which hands the "
                                   "common piece what to do as a callback or as it is prepared")


FAMILIES = "net/message/c2s/"
# The families, their base, and the connection that lets their base alone write to it.
MAKES_FAMILIES = (FAMILIES, "net/base/Sender.", "net/base/TCPServer.h")
SENDING_NAMED = re.compile(r"\bSending\b")


def family_faults(files):
    """`files` maps a path below src to its text: each header outside the families that includes one, and each file
    outside them that names their base."""
    for path, text in files.items():
        if path.startswith(MAKES_FAMILIES):
            continue
        if path.endswith(".h"):
            for match in INCLUDE.finditer(text):
                if match[1].startswith(FAMILIES):
                    line = text.count("\n", 0, match.start()) + 1
                    yield path, line, f"includes {match[1]} in a header: a request is sent from a source file"
        for match in SENDING_NAMED.finditer(blanked(text)):
            line = text.count("\n", 0, match.start()) + 1
            yield path, line, "names Sending: a request is written in its family, net/message/c2s"


def tree_faults(files):
    """`files` maps a path below src to its text: each include of the tree's questions where they must not be asked,
    by whatever path, and each declaration of them again outside the settings' own folder."""
    for path, text in files.items():
        if path == PICKERS or path.startswith("app/") or (path.startswith(ASKS_THE_TREE) and path.endswith(".cpp")):
            continue
        for match in INCLUDE.finditer(text):
            if pathlib.PurePosixPath(match[1]).name == pathlib.PurePosixPath(TREE).name:
                line = text.count("\n", 0, match.start()) + 1
                yield path, line, f"includes {TREE}: pick what differs by the tree in a look() (components/Pick.h)"
        if not path.startswith("shell/"):
            for match in REOPENED.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                yield path, line, "declares the settings' names again: pick what differs by the tree in a look()"


def writer_faults(files):
    """`files` maps a path below src to its text: each include of the models' key, and each use of its name, outside
    the folders that write the models."""
    for path, text in files.items():
        if path.startswith(WRITES_MODELS):
            continue
        code = "\n".join(line.split("//")[0] for line in text.split("\n"))
        for match in re.finditer(r"\bModelWriter\b", code):
            line = code.count("\n", 0, match.start()) + 1
            yield path, line, ("names the models' key: a screen reads a model through getInstance(), which is const, "
                               "and keeps a choice only through the model's own handle; the handler that receives "
                               "the answer writes the model")


def sender_faults():
    source = ROOT / "src"
    everything = {file.relative_to(source).as_posix(): file.read_text(encoding="utf-8")
                  for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")}
    files = {path: text for path, text in everything.items() if path.startswith(tuple(CLOSED))}
    return [f"src/{path}:{line}: {fault}"
            for path, line, fault in [*misplaced_senders(files), *family_faults(everything),
                                      *tree_faults(everything), *writer_faults(everything)]]


def without_precompiled(arguments):
    """The compiler's arguments without its output, the precompiled header and the options that serve it."""
    kept, skip = [], 0
    for index, argument in enumerate(arguments):
        if skip:
            skip -= 1
        elif argument == "-Xclang" and index + 1 < len(arguments) and arguments[index + 1] in ("-include-pch",
                                                                                                 "-include"):
            skip = 3
        elif argument == "-Xclang" and index + 1 < len(arguments) and arguments[index + 1] == "-fno-pch-timestamp":
            skip = 1
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
        elif argument in ("-c", "-Winvalid-pch", "-MD", "-MMD"):
            pass
        else:
            kept.append(argument)
    return kept


def opens_with(source, header):
    """Whether the source file's first include is the header, which then is checked with it."""
    if not (ROOT / source).exists():
        return False
    first = re.search(r'^#include ["<](.+)[">]', (ROOT / source).read_text(encoding="utf-8"), re.MULTILINE)
    return bool(first) and (ROOT / header).parts[-len(pathlib.Path(first[1]).parts):] == pathlib.Path(first[1]).parts


def refused(path):
    """Whether the file is a case of the suite that the compiler is to refuse, which compiles alone by no means."""
    if path.parent.name != "building" or path.suffix != ".cpp":
        return False
    with open(path, encoding="utf-8") as case:
        return [case.readline() for _ in range(2)][1].startswith("// does not build:")


def commands():
    """The command of each source file of the tree, and one borrowed from a neighbour for each header."""
    if not (BUILD / "compile_commands.json").exists():
        subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    by_file = {}
    for entry in json.loads((BUILD / "compile_commands.json").read_text()):
        path = pathlib.Path(entry["file"])
        if path.is_relative_to(ROOT) and path.relative_to(ROOT).parts[0] in FOLDERS and path.exists():
            if refused(path):
                continue
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            by_file[path.relative_to(ROOT)] = (entry["directory"], without_precompiled(arguments[:-1]))
    # A header is checked with the options of a source in its folder, or in the nearest folder above it.
    by_folder = {}
    for path in sorted(by_file):
        for folder in [path.parent, *path.parent.parents]:
            by_folder.setdefault(folder, by_file[path])
    checks = {path: (directory, arguments + [str(ROOT / path)]) for path, (directory, arguments) in by_file.items()}
    for folder in FOLDERS:
        for header in sorted((ROOT / folder).rglob("*.h")):
            path = header.relative_to(ROOT)
            if opens_with(path.with_suffix(".cpp"), path):
                continue
            # A folder whose sources this build does not compile (the fuzzers) leaves its headers to the build that does.
            sources = list(header.parent.glob("*.cpp"))
            if sources and not any(source.relative_to(ROOT) in by_file for source in sources):
                continue
            found = next((by_folder[above] for above in path.parents if above in by_folder), None)
            if found:
                directory, arguments = found
                checks[path] = (directory, arguments + ["-Wno-pragma-once-outside-header", "-x", "c++", str(header)])
    return checks


@functools.cache
def digest(path):
    return hashlib.sha1(pathlib.Path(path).read_bytes()).hexdigest() if os.path.exists(path) else ""


def check(path, directory, arguments):
    """The files that the file read, if it compiled, and else the compiler's errors."""
    with tempfile.TemporaryDirectory() as scratch:
        depends = os.path.join(scratch, "depends.d")
        run = subprocess.run(arguments + ["-fsyntax-only", "-MD", "-MF", depends], cwd=directory, capture_output=True,
                             text=True)
        if run.returncode != 0:
            return path, None, run.stderr
        listed = re.sub(r"\\\n", " ", pathlib.Path(depends).read_text()).split(":", 1)[1].split()
    return path, sorted({os.path.normpath(os.path.join(directory, file)) for file in listed}), ""


def fault(path, errors):
    """The first error, at its line when it is in the file itself."""
    first = next((line for line in errors.splitlines() if ": error: " in line), "")
    where, _, what = first.partition(": error: ")
    place = re.fullmatch(r"(.+?):(\d+):\d+", where)
    if place and os.path.normpath(place[1]).endswith(str(path)):
        return f"{path}:{place[2]}: does not compile alone: {what}"
    return f"{path}:1: does not compile alone: {where}: {what}" if first else f"{path}:1: {errors.strip()}"


def main():
    # What passed: for each file, its command, the files that it read and one digest of them all.
    memory_file = BUILD / "includes.json"
    memory = json.loads(memory_file.read_text()) if memory_file.exists() else {"files": [], "checks": {}}
    files, checks = memory["files"], memory["checks"]

    def together(read):
        return hashlib.sha1("".join(digest(files[index]) for index in read).encode()).hexdigest()

    def unchanged(path, command):
        remembered = checks.get(str(path))
        return remembered and remembered["command"] == command and remembered["digest"] == together(remembered["read"])

    due = {path: command for path, command in commands().items() if not unchanged(path, " ".join(command[1]))}
    numbers = {file: index for index, file in enumerate(files)}
    faults = sender_faults()
    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        for path, read, errors in pool.map(lambda item: check(item[0], *item[1]), due.items()):
            if read is None:
                checks.pop(str(path), None)
                faults.append(fault(path, errors))
                continue
            for file in read:
                if file not in numbers:
                    numbers[file] = len(files)
                    files.append(file)
            indices = [numbers[file] for file in read]
            checks[str(path)] = {"command": " ".join(due[path][1]), "read": indices, "digest": together(indices)}
    memory_file.write_text(json.dumps(memory))
    print("\n".join(sorted(faults)) or "The rule that every file includes what it uses holds.")
    sys.exit(bool(faults))


if __name__ == "__main__":
    main()
