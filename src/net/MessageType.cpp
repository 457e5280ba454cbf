#include "net/MessageType.h"

std::string_view MessageType::nameOf(int id) {
    // As cases of one switch, two names with the same value do not compile.
    switch (id) {
#define MESSAGE_ID(name, value) \
    case value:                 \
        return #name;
#include "net/MessageIds.def"
#undef MESSAGE_ID
    }
    return {};
}
