#pragma once

#include <chrono>
#include <functional>

#include "platform/Geometry.h"

class Node;
class Player;
class Sprite;
class ViewScrollHolder;

/// A list that the phone's swiped pages carry, as a finger meets it.
struct SwipedList {
    const char* name;
    std::function<int()> page;  // the page in view
    int pages;                  // how many there are
    double threshold;           // the drag beyond which a page turns
    /// A point of a row of the page in view that lies on none of its controls.
    std::function<Point()> ground;
    /// A point of a row's button or reward on the page in view; empty for rows that have none.
    std::function<Point()> control = {};
    /// How long a swipe from a control takes: one that a finger held down picks up is swiped before it does.
    std::chrono::milliseconds controlSwipe{250};
};

/// A point of a row in sight that lies on none of its controls, as near its right end as there is one: the finger
/// presses the row's ground there, or the page beneath it.
Point groundOf(const Sprite* row);

/// The swiped pages that a screen holds; null when it holds none.
ViewScrollHolder* swipedPagesOf(Player& player, const Node* screen);

/// Expects the dots of the swiped pages, and their bar, to lie within the pages' window, where the player sees them.
void expectDotsInSight(const ViewScrollHolder* pages, const char* name);

/// Swipes across the list as a player does, and expects each swipe beyond the list's threshold to turn one page, the
/// forward ones round from the last page to the first, whether it starts on a row's ground or on its control, and a
/// quick one just past the threshold as well as a long one; a swipe just short of it turns none. A swipe that turns
/// the page leaves no tooltip of what it started on.
void expectSwipesTurnPages(Player& player, const SwipedList& list);
