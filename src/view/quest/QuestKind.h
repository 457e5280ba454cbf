#pragma once

#include "platform/Callback.h"

struct QuestData;

/// Also the index of the quest window's tab.
enum class QuestKind { Main, Daily };

/// Hears of the quest that is to be shown in full; null when the list has none.
using QuestChosen = Callback<void(const QuestData*, QuestKind)>;

/// Asks for the rewards of a finished quest.
void handIn(const QuestData& quest, QuestKind kind);
/// Redraws the quest window, as the phone does after every hand-in.
void refreshQuestWindow();
