#include "view/boss/BossBattlePresent.h"

#include "lang/Texts.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr BossBattlePresentBase::Look phoneLook{.picture = "presentImg",
                                                .effect = "phoneMainButtonEffect",
                                                .effectPlace = {52, 111},
                                                .captionSize = 20,
                                                .centred = true};
constexpr BossBattlePresentBase::Look tabletLook{.picture = "webPresentImg",
                                                 .effect = "mainButtonEffect",
                                                 .effectPlace = {32, 73},
                                                 .captionSize = 14,
                                                 .centred = false};

constexpr int collectText = 187;  // Collect

}  // namespace

BossBattlePresent::BossBattlePresent() : BossBattlePresentBase(phoneLook) {}

WebBossBattlePresent::WebBossBattlePresent() : BossBattlePresentBase(tabletLook) {}

void BossBattlePresentBase::build() {
    const auto picture = addPicture(this, look_.picture);
    const auto caption = addLabel(this, tr(collectText), {},
                                  {.size = look_.captionSize,
                                   .color = 0xFFFFFF,
                                   .align = look_.centred ? Align::Center : Align::Left,
                                   .bold = true});
    caption->setFilters(FilterUtil::getPureEdgeFilter());
    caption->setY(picture->height() - caption->height());
    if (look_.centred) centerAt(caption.get(), picture->width() / 2);
    addGlow(look_.effect, look_.effectPlace);
}

void BossBattlePresentBase::tapItem(Event&) { BosswarCGMessage::CG_DRAW_REWARD(); }
