#pragma once

/// Registers the scenes, and connects the login to the connection, the resources and the tables of the running tree.
void prepareLogin();
