#pragma once

#include <map>
#include <vector>

#include "platform/Ref.h"
/// A window's class that lets anyone close it or show it, where it alone may (`BasePanel::close`, `showItself`): a
/// `using` of them in its public part. The frame's own show and close are private to the bases, which the compiler
/// holds.
template <class Panel>
concept ClosesInPublic = requires(Panel& panel) {
    panel.close();
}
|| requires(Panel& panel) { panel.showItself(); };
/// Asked from here rather than from the manager, which is the frame's friend and may call them.
template <class Panel>
inline constexpr bool closesInPublic = ClosesInPublic<Panel>;

/// The classes of screens by key, and the screens that have been built from them.
template <class Key, class Screen>
class ScreenRegistry {
public:
    using Kind = Ref<Screen> (*)();

    template <class Class>
    static Ref<Screen> kindOf() {
        return make<Class>();
    }

    void add(Key key, Kind kind) {
        kinds_[key] = kind;
        forget(key);
    }
    bool has(Key key) const { return kinds_.contains(key); }
    /// Every key that has a class, in order.
    std::vector<Key> keys() const {
        std::vector<Key> all;
        for (const auto& [key, kind] : kinds_) all.push_back(key);
        return all;
    }
    /// Empty when it is not built.
    Ref<Screen> find(Key key) const { return built_.contains(key) ? built_.at(key) : nullptr; }
    /// Builds it when needed; empty for a key that is not registered.
    Ref<Screen> get(Key key) {
        if (has(key) && !built_.contains(key)) built_.emplace(key, kinds_.at(key)());
        return find(key);
    }
    void forget(Key key) { built_.erase(key); }
    /// A copy, so that screens may be built or forgotten on the way through it.
    std::map<Key, Ref<Screen>> built() const { return built_; }

private:
    std::map<Key, Kind> kinds_;
    std::map<Key, Ref<Screen>> built_;
};
