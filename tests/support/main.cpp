/*
 * Runs the tests on an offscreen display and turns each failure that the loop reports into a test
 * failure.
 */
#include <gtest/gtest.h>

#include "platform/Loop.h"
#include "platform/Platform.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Platform::start(Platform::Display::Offscreen);
    Loop::failed().connect(forever, [](const std::string& what) { ADD_FAILURE() << "Caught by the loop: " << what; });
    return RUN_ALL_TESTS();
}
