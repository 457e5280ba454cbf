#pragma once

#include <span>

#include "view/contracts/Opening.h"

/// The bar that shows a function's button.
enum class Bar { Upper, Lower };

// The button number of an opened function chooses its bar, and orders the buttons there.
inline constexpr int firstLowerNumber = 1, lastLowerNumber = 19;
bool inRangeOf(Bar bar, int number);

/// How the running tree shows one main function, and what its button does: a row of the function's feature, in its
/// `app/<Feature>Wiring.cpp`, which hands the feature's door (or its request) the opening of a button.
struct FunctionRow {
    enum Trait : unsigned {
        guide = 1,      // a tap's opening names the function's tutorial, which its door asks for
        keepsHint = 2,  // a tap leaves the new-function hint where it is
        badge = 4,
    };

    Bar bar;
    int id;                              // a `MainFuncButtonType`
    int index;                           // of the button
    const char *phoneSkin, *tabletSkin;  // null where that tree has no button
    unsigned traits = 0;
    void (*open)(const Opening& opening);

    const char* skin() const;
    bool has(Trait trait) const { return traits & trait; }
    /// What a tap does before the bar's tutorial and hint checks.
    void tap() const;
};

/// Adds a feature's buttons as the program loads. A second row for a function on one bar is a fault of the program.
void addFunctions(std::span<const FunctionRow> rows);

/// Null for a function that has no button on this bar in the running tree.
const FunctionRow* findFunction(Bar bar, int id);
