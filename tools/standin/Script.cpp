/*
 * Keeps the registry in a function-local static, so that registrations in other source files can
 * add to it during static initialization, whatever their order.
 */
#include "standin/Script.h"

std::vector<Script::Kind>& Script::kinds() {
    static std::vector<Kind> registered;
    return registered;
}
