/*
 * Resets the listed models in one pass, through the `clear()` that they share as `IModel`. What a
 * reset drops is each model's own choice: the quest model keeps its daily counters, for example,
 * and the secretary model its formations.
 */
#include "model/ModelManager.h"

#include "model/ActivityModelLocator.h"
#include "model/BagModelLocator.h"
#include "model/CampWarModel.h"
#include "model/CleanMissionModel.h"
#include "model/CompanyModelLocator.h"
#include "model/EmployeeModelLocator.h"
#include "model/FriendModelLocator.h"
#include "model/HuHangModelLocator.h"
#include "model/JingJiChangModelLocator.h"
#include "model/MapModleLocator.h"
#include "model/PlayerDataLocator.h"
#include "model/QuestModelLocator.h"
#include "model/SecretaryModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "model/TalkModelLocator.h"
#include "model/TuiTuModelLocator.h"

void ModelManager::clearModelData() {
    // The array decides which models take part and in which order. A model that is not named here
    // keeps its data when the game scene is announced, so a new one that holds data of the role
    // has to be added.
    IModel* const registered[] = {
        ActivityModelLocator::getInstance(),
        BagModelLocator::getInstance(),
        CampWarModel::getInstance(),
        CleanMissionModel::getInstance(),
        CompanyModelLocator::getInstance(),
        EmployeeModelLocator::getInstance(),
        FriendModelLocator::getInstance(),
        HuHangModelLocator::getInstance(),
        JingJiChangModelLocator::getInstance(),
        MapModleLocator::getInstance(),
        PlayerDataLocator::getInstance(),
        QuestModelLocator::getInstance(),
        SecretaryModelLocator::getInstance(),
        ShangHunModelLocator::getInstance(),
        TalkModelLocator::getInstance(),
        TuiTuModelLocator::getInstance(),
    };
    for (IModel* model : registered) model->clear();
}
