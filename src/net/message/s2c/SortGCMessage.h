/*
 * Four ranking messages share the fields of `RankingPage` and differ only in the measure that
 * their type fixes.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/RankingData.h"

namespace gc {

// The constructor sets the measure, so a fresh `GC_HONER_SORT_LIST` already holds `honor`.
template <RankingPage::Measure measured>
struct RankingBy : RankingPage {
    RankingBy() { measure = measured; }
};

struct GC_ARENALEVEL_SORT_LIST : RankingBy<RankingPage::Measure::cwinTimes> {};
struct GC_HONER_SORT_LIST : RankingBy<RankingPage::Measure::honor> {};
struct GC_COMPANYINCOMELEVEL_SORT_LIST : RankingBy<RankingPage::Measure::companyIncome> {};
struct GC_FLOWERSNUMLEVEL_SORT_LIST : RankingBy<RankingPage::Measure::flowersNum> {};

}  // namespace gc

GC_DECODER(SortGCMessage, GC_ARENALEVEL_SORT_LIST, GC_HONER_SORT_LIST, GC_COMPANYINCOMELEVEL_SORT_LIST,
           GC_FLOWERSNUMLEVEL_SORT_LIST);
