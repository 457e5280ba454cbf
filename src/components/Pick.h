#pragma once

#include <type_traits>

/// The one way in which the screens and the widgets tell the trees apart: a `look()` function hands a picker the
/// table, or the value, of each tree, and takes the running one's. Neither picker answers a question: nothing here
/// gives a truth, the platform or an index, and a truth handed in does not compile, so that what differs by the tree
/// stays a field of a table. `./dev lint` keeps the pickers to `look()` functions and the tables' own functions
/// (`tools/rules/looks.py`).
///
///     const Look& look() { return pickByTree(phoneLook, tabletLook); }
///     const Look& look() { return pickByDevice(androidLook, iphoneLook, ipadLook, webLook); }
///     const Look& tabletLook() { return pickByTablet(ipadLook, webLook); }  // of a `Web` class
namespace Pick {

/// The argument of the running platform, of "android", "iphone", "ipad" and "web" in that order.
const void* running(const void* android, const void* iphone, const void* ipad, const void* web);

template <class T>
concept Kept = !std::is_scalar_v<T>;
template <class T>
concept Value = std::is_scalar_v<T> && !std::is_same_v<T, bool>;

}  // namespace Pick

/// The phone's ("android", "iphone") or the tablet's ("ipad", "web"): a table by reference, which outlives the call.
template <Pick::Kept T>
const T& pickByTree(const T& phone, const T& tablet) {
    return *static_cast<const T*>(Pick::running(&phone, &phone, &tablet, &tablet));
}
template <Pick::Kept T>
void pickByTree(const T&& phone, const T&& tablet) = delete;  // it would dangle

/// The same for a number, a name or a function, by value.
template <Pick::Value T>
T pickByTree(T phone, T tablet) {
    return *static_cast<const T*>(Pick::running(&phone, &phone, &tablet, &tablet));
}

/// The running platform's, for the few tables that differ by the device.
template <Pick::Kept T>
const T& pickByDevice(const T& android, const T& iphone, const T& ipad, const T& web) {
    return *static_cast<const T*>(Pick::running(&android, &iphone, &ipad, &web));
}
template <Pick::Kept T>
void pickByDevice(const T&& android, const T&& iphone, const T&& ipad, const T&& web) = delete;

/// The tablet's platform's, "ipad" or "web", for a class that only the tablet's tree builds.
template <Pick::Kept T>
const T& pickByTablet(const T& ipad, const T& web) {
    return *static_cast<const T*>(Pick::running(&web, &web, &ipad, &web));
}
template <Pick::Kept T>
void pickByTablet(const T&& ipad, const T&& web) = delete;

template <Pick::Value T>
T pickByTablet(T ipad, T web) {
    return *static_cast<const T*>(Pick::running(&web, &web, &ipad, &web));
}

template <Pick::Value T>
T pickByDevice(T android, T iphone, T ipad, T web) {
    return *static_cast<const T*>(Pick::running(&android, &iphone, &ipad, &web));
}
