#pragma once

#include <string_view>

#include "platform/Geometry.h"

class TextField;

/// Centres a line of text on the face of a button or tab, clear of its rounded ends. English runs longer than Chinese:
/// a text that is too long first gets smaller letters, then narrower ones, and is never cut off. The field becomes
/// `slack` higher than its text; on a face without height it starts at the face's y.
void fitLine(TextField* field, const Rect& face, double slack);

/// As `fitLine`, for a name or a title that the server chose: its letters go no smaller than a name's may
/// (`readableScale`, `components/Names.h`) and never narrower. A name too long for one line takes the lines that the
/// face's height holds, at the size of one line's letters where it can; one too long for them is cut in its middle, on
/// one line.
void fitName(TextField* field, std::string_view name, const Rect& face, double slack);

/// The width that `fitLine` leaves a line on a face `width` wide, clear of its ends.
double fitLineRoom(double width);
