#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/links/LinkManager.h"
#include "view/hud/functions/FunctionTable.h"

// The numbers that a new screen chooses for its button and its link, and which of them are free: `ctest -V -R
// FreeNumbers` prints them.

namespace {

/// "3, 5-9, and from 12 on": the numbers from 1 that `taken` leaves, below its largest, and after it.
std::string freeOf(const std::set<int>& taken) {
    std::string spans;
    int from = 1;
    const auto span = [&](int to) {
        if (to < from) return;
        spans += std::to_string(from) + (to > from ? "-" + std::to_string(to) : "") + ", ";
    };
    for (const int number : taken) {
        span(number - 1);
        from = number + 1;
    }
    return spans + "and from " + std::to_string(from) + " on";
}

// Each button of a function has an index of its own, on either bar and in either tree; a second row that takes one
// fails here by its function.
TEST(FreeNumbers, EachButtonIndexIsTakenOnceAndTheFreeOnesAreListed) {
    std::map<int, std::set<const FunctionRow*>> rowsOf;  // by index
    for (const char* platform : {"android", "ipad"}) {
        GameConfig::platform = platform;
        for (const int id : MainFuncButtonType::known) {
            for (const Bar bar : {Bar::Upper, Bar::Lower}) {
                if (const FunctionRow* row = findFunction(bar, id)) rowsOf[row->index].insert(row);
            }
        }
    }
    ASSERT_FALSE(rowsOf.empty());
    std::set<int> taken;
    std::vector<std::string> shared;
    for (const auto& [index, rows] : rowsOf) {
        taken.insert(index);
        if (rows.size() < 2) continue;
        std::string functions;
        for (const FunctionRow* row : rows) functions += " " + std::to_string(row->id);
        shared.push_back("index " + std::to_string(index) + ": functions" + functions);
    }
    const std::vector<int> codes = LinkManager::codes();
    const std::string free = "free button indexes: " + freeOf(taken) +
                             "\nfree link codes: " + freeOf(std::set<int>(codes.begin(), codes.end()));
    std::cout << free << "\n";
    EXPECT_THAT(shared, testing::IsEmpty()) << free;
}

}  // namespace
