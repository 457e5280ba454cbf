/*
 * Wraps plain and compressed reports alike in a `BattleStart`, but signals them under different
 * commands. A compressed one is inflated first.
 */
#include "handler/BattleHandler.h"

#include "shell/LogManager.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/BattleStart.h"
#include "utils/ByteArrayUtil.h"

void BattleHandler::GC_PLAY_BATTLE_REPORT(const gc::GC_PLAY_BATTLE_REPORT& message) {
    NResponder::dispatch(ApplicationCMD::BATTLE_START, BattleStart{message.reportId, message.report, message.endNow,
                                                                   message.unusedValue, message.backFaceType});
}

void BattleHandler::GC_PLAY_BATTLE_REPORT_COMPRESS(const gc::GC_PLAY_BATTLE_REPORT_COMPRESS& message) {
    std::string report;
    try {
        // Only `std::runtime_error` and what derives from it is caught; any other exception leaves
        // the handler.
        report = ByteArrayUtil::UnCompressToString(message.compressedReport);
    } catch (const std::runtime_error& error) {
        LogManager::getInstance()->printLog(LogLevel::ERROR, "group battle report dropped", error.what());
        return;
    }
    // Stands outside the `try`, so an error thrown during the dispatch is not logged as a dropped
    // report.
    NResponder::dispatch(
        ApplicationCMD::GROUP_BATTLE_START,
        BattleStart{message.reportId, std::move(report), message.endNow, message.unusedValue, message.backFaceType});
}
