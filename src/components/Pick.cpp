/*
 * Returns the argument of the running device; whatever is neither Android, iPhone nor iPad gets
 * the web's.
 */
#include "components/Pick.h"

#include "shell/Tree.h"

const void* Pick::running(const void* android, const void* iphone, const void* ipad, const void* web) {
    if (GameConfig::isAndroid()) return android;
    if (GameConfig::isIphone()) return iphone;
    return GameConfig::isIpad() ? ipad : web;
}
