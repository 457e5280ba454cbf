/*
 * Feeds the secretaries' training screens: the panel and mode dialog data go out over NResponder,
 * while the queue text and the level-up state are written to PlayerDataLocator.
 */
#include "handler/TrainingHandler.h"

#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "shell/events/SecretaryEvents.h"

void TrainingHandler::GC_SHOW_TRAINING_PANEL(const gc::GC_SHOW_TRAINING_PANEL& message) {
    NResponder::dispatch(ApplicationCMD::SECRETARY_LEARN_PANEL_INFO, message);
}

void TrainingHandler::GC_TRAINING_INFO(const gc::GC_TRAINING_INFO& message) {
    // The pair is read as used first, then most: 2 and 5 become the text "(2/5)".
    const auto [used, most] = message.queue;
    PlayerDataLocator::edit(ModelWriter())
        ->cDSecretaryTrainData->info.set("(" + std::to_string(used) + "/" + std::to_string(most) + ")");
}

void TrainingHandler::GC_SHOW_TRAINING_MODE_DIALOG(const gc::GC_SHOW_TRAINING_MODE_DIALOG& message) {
    NResponder::dispatch(ApplicationCMD::SECRETARY_LEARN_MODEL_INFO, message);
}

void TrainingHandler::GC_ONE_KEY_UPDATE_TRAIN(const gc::GC_ONE_KEY_UPDATE_TRAIN& message) {
    // Stored before the dispatch, so a listener that reads the model finds the same state that it
    // is handed.
    PlayerDataLocator::edit(ModelWriter())->isTrainLevelUp = message.state;
    NResponder::dispatch(ApplicationCMD::SECRETARY_LEARN_LEVEL_STATE, message.state);
}
