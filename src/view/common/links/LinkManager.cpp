/*
 * Keeps one table from link code to handler, which the features fill through `add` and `link`
 * looks up when a text's link is followed. Tutorials take a separate path: `checkGuide` passes the
 * function's number to the phone's or the tablet's asker, as `pickByTree` chooses.
 */
#include "view/common/links/LinkManager.h"

#include <map>
#include <stdexcept>

#include "components/Pick.h"
#include "model/GuideModelLocator.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/contracts/IQuestPanel.h"

namespace LinkManager {
namespace {

/// Made on first use, since the features add their codes while the program loads.
std::map<int, void (*)(const Arguments&)>& rows() {
    static std::map<int, void (*)(const Arguments&)> table;
    return table;
}

/// The tutorial that a function asks the server for: one of the phone's scripted guides, or the tablet's steps.
struct Look {
    void (*askForGuide)(int functionId);
};
void askForScriptedGuide(int functionId) { GuideManager::getInstance()->checkAndSendGuide(functionId); }
void askForSteps(int functionId) { GuidePanel::checkAndSendGuide(functionId); }
constexpr Look phoneLook{.askForGuide = &askForScriptedGuide};
constexpr Look tabletLook{.askForGuide = &askForSteps};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

// The first holder of a code keeps it. The throw comes at the clash, so the rows before it stay
// added.
void add(std::span<const Row> added) {
    for (const Row& row : added) {
        if (!rows().emplace(row.code, row.follow).second)
            throw std::logic_error("two features follow the link code " + std::to_string(row.code));
    }
}

// "3-7-1" splits into 3, 7 and 1: the row of code 3 is found, the 3 is dropped, and its handler
// gets {"7", "1"}.
void link(const std::string& code) {
    auto parts = StringUtil::split(code, '-');
    if (parts.empty()) return;
    const auto row = rows().find(toInt(parts.front()));
    if (row == rows().end()) return;
    parts.erase(parts.begin());
    row->second(parts);
}

std::vector<int> codes() {
    std::vector<int> all;
    for (const auto& [code, follow] : rows()) all.push_back(code);
    return all;
}

int number(const Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? toInt(arguments[index]) : 0;
}

// The door opens the window in any case; the refresh is left out when `shown` gives no panel.
void linkToQuestPanel() {
    if (const auto panel = Doors::shown<IQuestPanel>(PanelType::PANEL_MAIN_QUEST)) panel->refresh();
}

void checkGuide(int functionId) { look().askForGuide(functionId); }

}  // namespace LinkManager
