/*
 * Plays random touches, keys, pauses, connection drops and changes of role against a running
 * client. Each call of `act` draws one number, does the one action it falls on and lets the
 * client's time run on before the next. Targets are picked from the nodes that the player holds at
 * that moment, so a seed repeats a run only while the client shows the same nodes at the same
 * steps. Touches, keys, pauses and drops enter the trail before they happen, so a failure within
 * one still finds it there.
 */
#pragma once

#include "components/Button.h"
#include "hardening/Harness.h"

/// One random input after another, all from one seed.
class Monkey {
public:
    // The player is kept by reference and must outlive this object.
    Monkey(Player& player, u32 seed) : player_(player), random_(seed) {}

    int drops = 0, roleChanges = 0;

    void act(Trail& trail) {
        const int dice = below(1000);
        // The bounds add up, so an action's share is its bound less the one before: 399 still taps
        // a button (396 in 1000), 400 taps a node (160 in 1000).
        if (dice < 2) return dropConnection(trail);
        if (dice < 4) return changeRole(trail);
        if (dice < 400) return tapAt(onButton(), "a button", trail);
        if (dice < 560) return tapAt(onNode(), "a node", trail);
        if (dice < 640) return tapAt(anywhere(), "anywhere", trail);
        if (dice < 680) return doubleTap(trail);
        if (dice < 780) return swipe(trail, false);
        if (dice < 850) return swipe(trail, true);
        if (dice < 880) return twoFingers(trail);
        if (dice < 960) return key(trail);
        pause(trail);
    }

private:
    // The bound must be at least 1, as a remainder by zero is undefined; hence the checks for
    // empty lists and tiny boxes below.
    int below(int bound) { return int(random_() % u32(bound)); }

    Point anywhere() {
        const Size size = Stage::instance()->size();
        // Braces evaluate from left to right, so x is drawn before y with every compiler and a
        // seed keeps its meaning.
        return {double(below(int(size.width))), double(below(int(size.height)))};
    }

    /// Somewhere inside the node, and more often near its middle.
    Point inside(const Node* node) {
        const Rect box = node->stageBounds();
        // The size comes first: a width of 0.6 would be cut to a bound of 0.
        if (box.width < 1 || box.height < 1 || below(2) == 0) return box.center();
        return {box.x + below(int(box.width)), box.y + below(int(box.height))};
    }

    Point onButton() {
        const auto buttons = player_.all<Button>();
        return buttons.empty() ? anywhere() : inside(buttons[std::size_t(below(int(buttons.size())))]);
    }

    Point onNode() {
        const auto nodes = player_.all<Node>();
        return nodes.empty() ? anywhere() : inside(nodes[std::size_t(below(int(nodes.size())))]);
    }

    void tapAt(Point point, const char* what, Trail& trail) {
        trail.add(fmt::format("tap {} at {:.0f},{:.0f}", what, point.x, point.y));
        Stage::instance()->press(point);
        player_.wait(std::chrono::milliseconds(20 + below(150)));
        Stage::instance()->release(point);
        player_.wait(std::chrono::milliseconds(below(600)));
    }

    void doubleTap(Trail& trail) {
        const Point point = onButton();
        trail.add(fmt::format("double tap at {:.0f},{:.0f}", point.x, point.y));
        for (int tap = 0; tap < 2; ++tap) {
            Stage::instance()->press(point);
            Stage::instance()->release(point);
            player_.waitFrames(1);
        }
        player_.wait(300ms);
    }

    /// A swipe is quick; a drag holds first and goes slowly, and may leave the screen.
    void swipe(Trail& trail, bool drag) {
        const Point from = below(2) ? onNode() : anywhere();
        Point to = anywhere();
        // About one drag in four is stretched: an x of 100 becomes -700, left of the stage.
        if (drag && below(4) == 0) to = {to.x * 3 - 1000, to.y * 2 - 600};
        trail.add(
            fmt::format("{} from {:.0f},{:.0f} to {:.0f},{:.0f}", drag ? "drag" : "swipe", from.x, from.y, to.x, to.y));
        Stage::instance()->press(from);
        if (drag) player_.wait(std::chrono::milliseconds(300 + below(900)));
        const int steps = 2 + below(drag ? 20 : 6);
        for (int step = 1; step <= steps; ++step) {
            // With four steps the finger passes 0.25, 0.5 and 0.75 of the way and ends on the
            // target, where it is then released.
            Stage::instance()->move(from + (to - from) * (double(step) / steps));
            player_.waitFrames(1);
        }
        Stage::instance()->release(to);
        player_.wait(std::chrono::milliseconds(below(800)));
    }

    /// A second finger comes down during a press, and they lift in either order.
    void twoFingers(Trail& trail) {
        // Both draws may give the same button; the ids 0 and 1 keep the fingers apart.
        const Point first = onButton(), second = onButton();
        trail.add(fmt::format("two fingers at {:.0f},{:.0f} and {:.0f},{:.0f}", first.x, first.y, second.x, second.y));
        Stage& stage = *Stage::instance();
        stage.press(first, 0);
        player_.waitFrames(1);
        stage.press(second, 1);
        stage.move(second + Point{12, 30}, 1);
        player_.waitFrames(2);
        if (below(2)) {
            stage.release(first, 0);
            stage.release(second, 1);
        } else {
            stage.release(second, 1);
            stage.release(first, 0);
        }
        player_.wait(300ms);
    }

    void key(Trail& trail) {
        static const Key keys[] = {Key::Enter,     Key::Escape, Key::Back, Key::Menu,  Key::Tab,
                                   Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Up,
                                   Key::Down,      Key::Home,   Key::End};
        static const char* const characters[] = {"a", "Z", "7", " ", "<", "&", "/", ".", "中", "😀", "\t"};
        KeyPress press;
        if (below(2)) {
            press = {Key::Character, characters[below(std::size(characters))]};
        } else {
            press.key = keys[below(std::size(keys))];
        }
        press.shift = below(5) == 0;
        press.control = below(8) == 0;
        // Control replaces the drawn character with a letter from a to z, so the other characters
        // go out only without it.
        if (press.control && press.key == Key::Character) press.text = std::string(1, char('a' + below(26)));
        trail.add(fmt::format("key {} '{}'{}{}", int(press.key), press.text, press.shift ? " shift" : "",
                              press.control ? " control" : ""));
        Stage::instance()->pressKey(press);
        Stage::instance()->releaseKey(press);
        player_.waitFrames(1);
    }

    void pause(Trail& trail) {
        // Two pauses in three last 100 to 999 ms, the third 2 to almost 22 seconds.
        const auto pause = std::chrono::milliseconds(below(3) ? 100 + below(900) : 2000 + below(20000));
        trail.add(fmt::format("pause {} ms", pause.count()));
        player_.wait(pause);
    }

    void dropConnection(Trail& trail) {
        ++drops;
        trail.add("the server drops the connection");
        player_.server().dropConnection();
        player_.wait(std::chrono::milliseconds(below(3000)));
    }

    void changeRole(Trail& trail) {
        // Counted before the attempt, so this is the number of tries, whatever their outcome.
        ++roleChanges;
        ::changeRole(player_, trail);
    }

    Player& player_;
    std::mt19937 random_;
};
