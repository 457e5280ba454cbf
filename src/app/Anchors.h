#pragma once

/// Lists the screens that a guide from the server may name, and the members of theirs that it may reach.
void registerAnchors();
