#pragma once

#include "model/SecretaryModelLocator.h"

/// What the formation's screens keep in the secretaries' model of the player's steps: the default formation dropped
/// as the player changes it, and restored as the player leaves.
class SecretaryModelLocator::FormationChoices {
public:
    void dropDefaultArray() { instance()->dropDefaultArray(); }
    void selectDefaultArray() { instance()->selectDefaultArray(); }

private:
    friend class FormationSheet;
    friend class ZhenxingItemGrid;
    friend class BuzhenFace;
    friend class WebBuzhenPanel;
    FormationChoices() = default;
};
