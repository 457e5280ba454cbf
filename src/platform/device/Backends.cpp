/*
 * Loads a module from the program's modules folder and returns what its createBackend function
 * makes; a failure to load is logged and gives null.
 */
#include "platform/device/Backends.h"

#include <QLibrary>

#include "platform/Platform.h"

void* Backend::loadModule(const char* name) {
    QLibrary library(QString::fromStdString(Platform::programFolder() + "/modules/" + name));
    const auto create = reinterpret_cast<void* (*)()>(library.resolve("createBackend"));
    if (!create) qWarning("%s", qPrintable(library.errorString()));
    return create ? create() : nullptr;
}
