#pragma once

#include <string_view>

#include "platform/Geometry.h"

class TextField;

/// Centres a line of text on the face of a button or tab, clear of its rounded ends. English runs longer than Chinese:
/// a text that is too long first gets smaller letters, then narrower ones, and is never cut off. The field becomes
/// `slack` higher than its text; on a face without height it starts at the face's y.
void fitLine(TextField* field, const Rect& face, double slack);

/// As `fitLine`, for a name or a title that the server chose: its letters go no smaller than a name's may
/// (`readableScale`, `components/Names.h`) and never narrower. A name goes on one line where one line holds it so;
/// else on the fewest lines that the face's height holds, at the largest letters that they allow, every word whole (a
/// Chinese character and an emoji with its marks are words) and the lines of about one length. A word breaks inside
/// itself only where it is wider alone than its line, with a hyphen in Latin script, or without one where the hyphens
/// alone would keep its pieces from the lines; a name too long for the lines is cut in its middle, on one line. The
/// lines go into the field's text.
void fitName(TextField* field, std::string_view name, const Rect& face, double slack);

/// The width that `fitLine` leaves a line on a face `width` wide, clear of its ends.
double fitLineRoom(double width);
