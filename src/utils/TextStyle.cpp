/*
 * Chooses these text sizes anew at each call: the larger number on an iPad, the smaller one on
 * other devices.
 */
#include "utils/TextStyle.h"

#include "shell/Tree.h"

int TextStyle::WEB_INFO_TEXT_SIZE() { return GameConfig::isIpad() ? 14 : 12; }
int TextStyle::WEB_CONTENT_TEXT_SIZE() { return GameConfig::isIpad() ? 16 : 13; }
int TextStyle::WEB_LABEL_TEXT_SIZE() { return GameConfig::isIpad() ? 18 : 14; }
int TextStyle::WEB_PANEL_TITLE_SIZE() { return GameConfig::isIpad() ? 22 : 20; }
int TextStyle::ROLE_NAME() { return GameConfig::isIpad() ? 16 : 14; }
