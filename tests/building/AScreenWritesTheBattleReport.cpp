// in view/bag
// does not build: 'this' argument to member function 'askerTookPlayerBack' has type 'const BattleReportCenter'
// The report centre is a model like the others: a screen reads the report, and its writers keep it.
#include "model/battle/BattleReportCenter.h"

namespace {

[[maybe_unused]] void forgetTheReplay() { BattleReportCenter::getInstance()->askerTookPlayerBack(); }

}  // namespace
