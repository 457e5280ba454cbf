/*
 * Passes an item in each of its seven message forms, built from a shared bag head and a shared
 * template tail; the argument order is the wire order.
 */
#include "net/message/data/CommonItem.h"

void CommonItem::wireTemplate(Wire& io) {
    io(uuid, name, desc, expireDesc, descFormat, icon, templateId, count, rarity, templateBagId, position, bind,
       bindMode, level, curEndure, maxEndure, itemCatalogue, itemType, leftCD, CD, enhanceLevel);
    io(baseAttrs, addonAttrs, specAttrs);
}

void CommonItem::wireBagHead(Wire& io) {
    io(bagId, index, currency, price, singlePrice, freezeState, cancelTime, canBeUsed, canEnhance);
}

void CommonItem::wireBag(Wire& io) {
    wireBagHead(io);
    wireTemplate(io);
}

// The wearer sits between head and tail, so this cannot be `wireBag` plus one field.
void CommonItem::wireBagWithWearer(Wire& io) {
    wireBagHead(io);
    io(wearerId);
    wireTemplate(io);
}

void CommonItem::wirePriced(Wire& io) {
    io(price);
    wireTemplate(io);
}

void CommonItem::wireTip(Wire& io) {
    io(currency, price, singlePrice);
    wireTemplate(io);
}

void CommonItem::wireWornBy(Wire& io) {
    io(wearerId, index, price);
    wireTemplate(io);
}

// Does not use the shared tail: rarity and level precede the name here.
void CommonItem::wireHunt(Wire& io) { io(index, rarity, level, name, icon, price, desc, baseAttrs); }
