#pragma once

#include <string>

#include "platform/ByteArray.h"
#include "platform/Signal.h"

class HttpRequest;
class ResourceRequest;

/// The work behind the first showing of the login scene: the two configuration files, the choice of a server, the
/// services and reports, and the interface movie. Each step starts from the end of the one before.
class StartUp final : public Object {
public:
    // The application sets these two.
    /// Registers the screens of the tree, the bus commands and the message handlers.
    static inline Callback<> registerTables;
    /// Gives what init/constConfig.xml says to the resources and the bridges.
    static inline Callback<> handOutSettings;

    void begin();
    /// Tries config.xml again.
    void retry();

    Signal<> settingsRead;
    Signal<> serverListFailed;
    Signal<> serverChosen;
    Signal<> versionRefused;
    Signal<> channelDue;
    /// No step is left: the interface movie has come or could not, or the server list could not be had.
    Signal<> settled;

private:
    void readSettings();
    void loadServerList();
    void takeServerList(const ByteArray& file);
    void failServerList();
    void reportStart();
    void loadMovie();

    Ref<HttpRequest> serverList_;
    Ref<ResourceRequest> movie_;
};
