#include "view/hud/functions/FunctionTable.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "components/Pick.h"
#include "model/PlayerDataLocator.h"

// The lookup of the features' buttons. What a button opens is its feature's: this file opens nothing itself.

namespace {

/// Made on first use, since the features add their buttons while the program loads.
std::map<std::pair<Bar, int>, const FunctionRow*>& rows() {
    static std::map<std::pair<Bar, int>, const FunctionRow*> table;
    return table;
}

/// The skin of each platform's button: the web's are the tablet's.
struct Look {
    const char* FunctionRow::*skin;
};
constexpr Look phoneLook{.skin = &FunctionRow::phoneSkin};
constexpr Look tabletLook{.skin = &FunctionRow::tabletSkin};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

bool inRangeOf(Bar bar, int number) {
    if (bar == Bar::Lower) return number >= firstLowerNumber && number <= lastLowerNumber;
    return number > lastLowerNumber && number <= PlayerDataLocator::upMostBtnNum;
}

const char* FunctionRow::skin() const { return this->*look().skin; }

void FunctionRow::tap() const { open({.guide = has(guide) ? int(id) : 0}); }

void addFunctions(std::span<const FunctionRow> added) {
    for (const FunctionRow& row : added) {
        if (!row.open) throw std::logic_error("the button of function " + std::to_string(row.id) + " does nothing");
        if (!rows().emplace(std::pair(row.bar, row.id), &row).second)
            throw std::logic_error("two buttons of one bar for function " + std::to_string(row.id));
    }
}

const FunctionRow* findFunction(Bar bar, int id) {
    const auto row = rows().find({bar, id});
    return row != rows().end() && row->second->skin() ? row->second : nullptr;
}
