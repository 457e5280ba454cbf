/*
 * Reads the system's name, version and architecture from QSysInfo and makes random ids with QUuid.
 */
#include "platform/device/SystemInfo.h"

#include <QSysInfo>
#include <QUuid>

std::string SystemInfo::name() { return QSysInfo::productType().toStdString(); }
std::string SystemInfo::version() { return QSysInfo::productVersion().toStdString(); }
std::string SystemInfo::machine() { return QSysInfo::currentCpuArchitecture().toStdString(); }
// The hyphens stay, so an id has 36 characters.
std::string SystemInfo::randomId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }
