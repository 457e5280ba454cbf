#include "app/BagWiring.h"

#include "model/BagModelLocator.h"
#include "shell/GameConfig.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/tutorial/GuideManager.h"

void connectBag() {
    // The phone's guide waits for an item that it had the player use.
    BagModelLocator::getInstance()->itemRemoved.connect(forever, [](int) {
        if (GameConfig::isPhone() && GuideManager::getInstance()->currentGuideStep())
            NResponder::dispatch(ApplicationCMD::DATA_GOT);
    });
}
