#pragma once

#include <map>

#include "platform/Callback.h"

class ByteArray;

/// The base of the decoders: a table from message id to the function that reads that body.
class AbstractMessageReceiver : public Object {
public:
    using Observer = Callback<void(ByteArray&)>;

    /// Collects the table on the first call.
    const std::map<int, Observer>& getObservers();

protected:
    virtual void collectObservers() = 0;
    /// A later entry for an id replaces the earlier one.
    void registerObserver(int id, Observer observer);

private:
    bool hasCollected_ = false;
    std::map<int, Observer> observers_;
};
