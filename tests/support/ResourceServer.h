#pragma once

#include <gtest/gtest.h>

#include "loopback/LoopbackHttpServer.h"
#include "platform/display/Image.h"

/// A picture of one colour as the bytes of a PNG file.
std::string pngFile(int width, int height, Pixel fill = 0xFFFF0000);
std::string pngFile(const Image& picture);
/// A sprite sheet: the strip, and the frame size behind it.
std::string sheetFile(const Image& strip, int frameWidth, int frameHeight);

/// A client of version "1.2.0" on "android" with its disk cache on, and the resource server that it loads from.
struct WithResourceServer : testing::Test {
    WithResourceServer();

    void serve(const std::string& path, std::string body) { server.serve("/" + path, {.body = std::move(body)}); }
    /// Waits for every download and decode.
    static void settle();

    LoopbackHttpServer server;
};
