"""Checks that a screen opens a player's menu in one call, at the stage point of the finger, and that the way back of
the details window travels with the request. `OperateManager::showChatOperate(player, {.at = ..., .wayBack = ...})`
names the player and the point at once; the menu's layer takes the stage point to its own space, so nobody divides
it by the tablet's scale. The details window (`PANEL_FRIEND_CHECK`) goes back the way that its asker handed it as it
asked (`PlayerDetails::ask`, `PlayerDetails::backTo`), a callback that ends with the asker: no global names the
window to go back to."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from lookups import blanked  # noqa: E402

MENUS = r"\b(showChatOperate|showFriendOperate|showRankOperate|showOperate)\s*\("
# The one door of the request that brings the details window.
ASKS = r"\bCG_QUERY_FRIEND_INFO(_BY_STR_ID)?\s*\("
DOOR = "view/common/menus/PlayerDetails.cpp"


def faults_of(path, text):
    line = lambda at: text.count("\n", 0, at) + 1  # noqa: E731
    for match in re.finditer(r"\bcheckPanelName\b", text):
        yield line(match.start()), "a global way back: hand the details window its way back as you ask " \
                                   "(`PlayerDetails::ask`, `PlayerDetails::backTo`)"
    for match in re.finditer(r"\bsetChatPlayer\b", text):
        yield line(match.start()), "a player's menu opened in steps: open it in one call, " \
                                   "`OperateManager::showChatOperate(player, {.at = ...})`"
    if re.search(MENUS, text) and "view/common/menus/" not in path:
        for match in re.finditer(r"\bpointerScale\b", text):
            yield line(match.start()), "scales the finger for a menu: hand it the stage point, which its layer " \
                                       "takes to its own space"
    if not path.endswith(DOOR) and not path.startswith("net/"):
        for match in re.finditer(ASKS, text):
            yield line(match.start()), "asks for a player's details without their way back: `PlayerDetails::ask`"


if __name__ == "__main__":
    source = pathlib.Path(__file__).parent.parent.parent / "src"
    faults = [f"src/{file.relative_to(source)}:{line}: {fault}"
              for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
              for line, fault in faults_of(str(file.relative_to(source)), blanked(file.read_text(encoding="utf-8")))]
    faults = list(dict.fromkeys(faults))
    print("\n".join(faults) or "The rule of the player's menu holds.")
    sys.exit(bool(faults))
