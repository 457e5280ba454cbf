/*
 * Builds picture files in memory and points the client's global settings at a loopback server.
 */
#include "support/ResourceServer.h"

#include "platform/Platform.h"
#include "platform/io/Files.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"

std::string pngFile(int width, int height, Pixel fill) { return pngFile(Image(width, height, true, fill)); }

std::string pngFile(const Image& picture) {
    // savePng writes to a path, so the bytes take a detour through one fixed scratch file, removed
    // once read.
    picture.savePng(Files::storage().locate("scratch.png"));
    const ByteArray file = Files::storage().read("scratch.png").value();
    Files::storage().remove("scratch.png");
    return std::string(file.text());
}

std::string sheetFile(const Image& strip, int frameWidth, int frameHeight) {
    ByteArray file(pngFile(strip));
    file.write<s32>(frameWidth);
    file.write<s32>(frameHeight);
    return std::string(file.text());
}

// The prefix ends in a slash and serve() adds one, so tests name paths without a leading slash.
WithResourceServer::WithResourceServer() {
    GameConfig::platform = GameType::ANDROID;
    GameConfig::clientVersion = "1.2.0";
    GameConfig::saveres = 1;
    ResourceRequest::resourcePrefix = server.url("/");
}

void WithResourceServer::settle() { ASSERT_TRUE(Platform::settle()); }
