#pragma once

/// The bar that shows a function's button.
enum class Bar { Upper, Lower };

// The button number of an opened function chooses its bar, and orders the buttons there.
inline constexpr int firstLowerNumber = 1, lastLowerNumber = 19;
bool inRangeOf(Bar bar, int number);

/// How the running tree shows one main function, and what its button does.
struct FunctionRow {
    enum Trait : unsigned {
        guide = 1,      // a tap asks for the function's tutorial
        keepsHint = 2,  // a tap leaves the new-function hint where it is
        badge = 4,
    };

    int id;                              // a `MainFuncButtonType`
    int index;                           // of the button
    const char *phoneSkin, *tabletSkin;  // null where that tree has no button
    unsigned traits;
    void (*tap)();

    const char* skin() const;
    bool has(Trait trait) const { return traits & trait; }
};

/// Null for a function that has no button on this bar in the running tree.
const FunctionRow* findFunction(Bar bar, int id);
