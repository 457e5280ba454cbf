#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

using namespace std::chrono_literals;

/// A test fails when the loop catches a failure, unless one of these is alive to take it.
class ExpectedFailures {
public:
    ExpectedFailures();
    ExpectedFailures(const ExpectedFailures&) = delete;
    ~ExpectedFailures();

    std::vector<std::string> caught;
};

/// Saves a screenshot in the folder that BREVO_GALLERY names, for people to look at; without that variable
/// the stage is only painted. A shot of the English client fails where a shown text holds Chinese, and any shot
/// where a text does not read (`expectTextsRead`).
void galleryShot(const std::string& name);
/// Fails for each text on the stage whose ink reads below 3 : 1 on its ground (`measureInks`), but for those whose
/// screen gives both. Every gallery shot does this; BREVO_GALLERY_INKS=all also prints each text's ratio.
void expectTextsRead(const std::string& shot);
