/*
 * Registers the trade map with the client: one face for the map, one panel for its points, a bar
 * button, an anchor and the message family. The button and the end of a trade battle both lead to
 * the same face key.
 */
#include "app/Feature.h"
#include "handler/SilveroreHandler.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/links/Doors.h"
#include "view/trade/TradeDisputesFace.h"
#include "view/trade/TradePointPanel.h"

// The trade map of business centres.

namespace {

// Only the phone's step is set in this row; it goes back to the map without asking the server
// first.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::TRADEDISPUTE, .phone = [] { BattleReturns::back(FaceType::FACE_TRADE_MAP); }},
};

// The move is a template argument, so the button has a plain function pointer that jumps to the
// map instead of sliding it in.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::TRADEDISPUTE,
     .index = 21,
     .phoneSkin = "ipadMainSceneTradeDispute",
     .tabletSkin = "webMainSceneTradeDispute",
     .traits = FunctionRow::guide,
     .open = &Doors::to<FaceType::FACE_TRADE_MAP, Opening::Move::JumpOn>},
};

const Feature trade{"trade",
                    {
                        .screens =
                            [](const ScreenRows& add) {
                                add.face<TradeDisputesFace, WebTradeDisputesFace>(FaceType::FACE_TRADE_MAP);
                                add.panel<TradePointPanel, WebTradePointPanel>(PanelType::PANEL_TRADE_INFO);
                            },
                        .functions = functions,
                        .anchors = [] { anchor<TradeDisputesFace>("TradeDisputesFace"); },
                        .messages = [](const MessageRows& add) { add.family<SilveroreGCMessage, SilveroreHandler>(); },
                        .battleReturns = returns,
                    }};

}  // namespace
