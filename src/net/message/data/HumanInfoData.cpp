/*
 * Passes the player's observable properties through a `Wire` by way of plain copies, in a fixed
 * order.
 */
#include "net/message/data/HumanInfoData.h"

namespace {

template <class T>
void carry(Wire& io, Observable<T>& property) {
    T value = property.get();
    io(value);
    // Writing out must not set the property again.
    if (io.filling()) property.set(std::move(value));
}

}  // namespace

void HumanInfoData::wire(Wire& io) {
    carry(io, UUID);
    carry(io, name);
    for (auto* number : {&photo, &level, &gold, &allBond, &honor, &power, &exp, &profession}) carry(io, *number);
}

void HumanInfoData::wireAssets(Wire& io) { carry(io, gold); }
