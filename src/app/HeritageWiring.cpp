/*
 * Registers the heritage feature: one panel, with a class for each screen tree, and the handler of
 * its message family.
 */
#include "app/Feature.h"
#include "handler/HeritageHandler.h"
#include "view/heritage/HeritagePanel.h"

namespace {

const Feature heritage{
    "heritage",
    {
        .screens =
            [](const ScreenRows& add) { add.panel<HeritagePanel, WebHeritagePanel>(PanelType::PANEL_CHUAN_CHENG); },
        .messages = [](const MessageRows& add) { add.family<HeritageGCMessage, HeritageHandler>(); },
    }};

}  // namespace
