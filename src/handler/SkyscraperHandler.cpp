/*
 * Spreads the tower's messages over three routes: the tower state and the passed floor go into
 * SkyscraperModelLocator, the exchange data goes straight to its panel, and the gold star
 * equipment info goes out over NResponder.
 */
#include "handler/SkyscraperHandler.h"

#include "model/ModelWriter.h"
#include "model/SkyscraperModelLocator.h"
#include "shell/events/TowerEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/tower/IMedalExchangePanel.h"

void SkyscraperHandler::GC_SKYSCRAPER_PANNEL(const gc::GC_SKYSCRAPER_PANNEL& message) {
    // The face is requested before the state is written, so whatever it hooks to the model while
    // opening is in place for setState.
    Doors::open(FaceType::FACE_SKYSCRAPER, Opening::answered(Opening::Move::SlideBack));
    SkyscraperModelLocator::edit(ModelWriter())->setState(message);
}

void SkyscraperHandler::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL(const gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL& message) {
    if (const auto shop = Doors::shown<IMedalExchangePanel>(PanelType::PANEL_MEDAL_EXCHANGE)) shop->setData(message);
}

void SkyscraperHandler::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO(
    const gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO& message) {
    NResponder::dispatch(ApplicationCMD::GOLD_STAR_EQUIP_INFO, message);
}

// The arrival alone sets the flag; the message's content is not read.
void SkyscraperHandler::GC_SKYSCRAPER_NOTICE_CROSS_FLOOR(const gc::GC_SKYSCRAPER_NOTICE_CROSS_FLOOR&) {
    SkyscraperModelLocator::edit(ModelWriter())->setPassFloor(true);
}
