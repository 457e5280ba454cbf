#pragma once

/// Tells the phone's running guide step that an item has left the bag. The bag window follows the model itself.
void connectBag();
