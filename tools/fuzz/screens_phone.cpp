// The messages of the server through the handlers into the models and the screens of the phone tree ("android").

#include "ScreensFuzzer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    screensFuzzer::start("android");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return screensFuzzer::hear(data, size);
}
