#pragma once

#include "net/base/Wire.h"

/// A row of any of the four rankings, which differ only in what `value` measures.
struct SortData {
    s32 index = 0;  // the place; 0 when not ranked
    Long roleId;
    std::string name;
    s32 level = 0;
    std::string guildName;  // empty without a chamber
    s32 upOrDown = 0;
    s32 value = 0;
    void wire(Wire& io) { io(index, roleId, name, level, guildName, upOrDown, value); }
};

/// One page of a ranking.
struct RankingPage {
    /// Arena wins in a row, reputation, revenue, flowers received; numbered as the request numbers them.
    enum class Measure { cwinTimes = 1, honor, companyIncome, flowersNum };

    Measure measure = Measure::cwinTimes;  // not in the body: the message's id tells it
    std::vector<SortData> rows;
    s32 page = 0;  // from 1, although the request counts from 0
    s32 pageCount = 0;
    std::string note;
    SortData own;
    void wire(Wire& io) { io(rows, page, pageCount, note, own); }
};
