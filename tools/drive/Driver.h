#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Stage.h"

/// Plays the stage as a person would, through real hit tests, and moves the clock by hand. What a person could not do
/// (tap a text that is not there, or that lies under a mask) throws.
class Driver {
public:
    using Duration = std::chrono::milliseconds;
    /// Real work that did not end in `longestRealWait`: no refusal of a gesture, which a person would try otherwise,
    /// but a fault of what the work waits for.
    struct StillBusy : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Moves the clock on, and before each of its steps waits for the real work on the way (an answer of the server,
    /// a download, a picture's decoding) however long the machine takes; paints at the end. Work that has not ended
    /// after `longestRealWait` throws, naming what it was.
    void wait(Duration duration);
    void waitFrames(int count);
    /// Waits for the real work on the way, without moving the clock, as `wait` does before each step.
    static void settle();

    /// Far above any honest wait, also on a loaded machine: only work that never ends comes to it. A test of the wait
    /// itself may shorten it.
    static inline std::chrono::milliseconds longestRealWait{120'000};

    // Each gesture is followed by a pause that lets the next tap on a button count.

    /// A whole text wins over one that only contains it, and then the topmost. Blanks do not count.
    void tap(const std::string& text);
    void tap(const Node* node);
    void tapAt(Point point);
    void doubleTapAt(Point point);
    void swipe(Point from, Point to, Duration duration = Duration(250));
    /// Into the field with the focus; "\n" is Enter and "\b" Backspace.
    void type(const std::string& text);

    bool sees(const std::string& text) const;
    /// From the bottom of the tree to its top.
    std::vector<std::string> texts() const;
    /// The visible texts that their boxes cut off.
    std::vector<std::string> clippedTexts() const;
    /// The visible texts that hold a Chinese character; full-width signs, such as the brackets around names, do not
    /// count.
    std::vector<std::string> chineseTexts() const;
    void screenshot(const std::string& path) const;
    /// The visible nodes as an indented tree, a line each: the class, the place and size in the parent's space, the
    /// box on the stage, and a text's look and words. For reading a screen's layout beside its screenshot.
    std::string describe() const;

    /// The visible nodes of a class, from the bottom of the tree to its top.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (Node* node : visibleNodes()) {
            if (auto* one = dynamic_cast<T*>(node)) found.push_back(one);
        }
        return found;
    }

private:
    static std::vector<Node*> visibleNodes();
    static bool reaches(const Node* node, Point point);
};
