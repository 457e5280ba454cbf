#pragma once

/// Leads the changes of the item bag and the chip bag to the bag window, which they build when it does not exist yet.
void connectBag();
