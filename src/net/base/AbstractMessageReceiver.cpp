#include "net/base/AbstractMessageReceiver.h"

#include <stdexcept>

const std::map<int, AbstractMessageReceiver::Observer>& AbstractMessageReceiver::getObservers() {
    if (!std::exchange(hasCollected_, true)) collectObservers();
    return observers_;
}

void AbstractMessageReceiver::registerObserver(int id, Observer observer) {
    if (!observer) throw std::invalid_argument("Cannot registe a null hanlder");
    observers_[id] = std::move(observer);
}
