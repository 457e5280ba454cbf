#pragma once

#include <span>

#include "shell/constants/MainFuncButtonType.h"
#include "view/contracts/Opening.h"

/// The bar that shows a function's button.
enum class Bar { Upper, Lower };

/// Reached only while a row's id is worked out as the program is built, for an id that no table lets in: a call that
/// cannot be made there, so that the build stops on its name.
void theFunctionIdIsNotInMainFuncButtonTypeKnown();

/// A function's id as a button's row names it: one of `MainFuncButtonType::known`, or the row does not build, so that
/// a button of a new function is never dropped in silence with the server's list.
class FunctionId {
public:
    consteval FunctionId(int id) : id_(id) {
        if (!MainFuncButtonType::isKnown(id)) theFunctionIdIsNotInMainFuncButtonTypeKnown();
    }
    constexpr operator int() const { return id_; }

private:
    int id_;
};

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
    FunctionId id;
    int index;  // of the button, taken by no other row; `ctest -V -R FreeNumbers` lists the free ones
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
