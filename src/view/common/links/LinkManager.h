#pragma once

#include <span>
#include <string>
#include <vector>

#include "view/common/links/Doors.h"
#include "view/contracts/ScreenKeys.h"

/// Follows the link codes of texts ("event:3-7-1" gives "3-7-1") to the screens that they name. Each feature lists its
/// own codes, as rows of its wiring in `app/`:
///
///     text->linkActivated.connect(forever, &LinkManager::link);
namespace LinkManager {

/// The parts of a code after its number: "3-7-1" gives {"7", "1"}.
using Arguments = std::vector<std::string>;

/// One code of a feature and where it leads.
struct Row {
    int code;  // taken by no other feature; `ctest -V -R FreeNumbers` lists the free ones
    void (*follow)(const Arguments& arguments);
};

/// Adds a feature's codes. A code that another feature has already is a fault of the program.
void add(std::span<const Row> rows);

/// A number and its arguments, joined by "-". An unknown code does nothing.
void link(const std::string& code);

/// The codes that the features follow, in order.
std::vector<int> codes();

/// The argument at an index as a number, 0 when it is missing or not a number.
int number(const Arguments& arguments, std::size_t index);

void linkToQuestPanel();

/// Asks for the tutorial of a function.
void checkGuide(int functionId);

}  // namespace LinkManager
