#pragma once

#include <algorithm>
#include <map>

#include "platform/display/Node.h"

class Sprite;

/// The pages of a paged list: either all at hand, or each made when it is first needed and then kept. A number of
/// pages that the server names always takes the second form, so that no count can make more than a few of them.
class PageSource {
public:
    using Maker = Callback<Ref<Node>(int page)>;

    PageSource() = default;
    template <class T>
    PageSource(const std::vector<Ref<T>>& pages) {
        for (const auto& page : pages) made_[count++] = page;
    }
    PageSource(int count, Maker maker) : count(std::max(count, 0)), maker_(std::move(maker)) {}
    /// Pages that are clear but take swipes over all of `size`, for rows that go from page to page; `dress` may add
    /// what each page shows under them as it is made.
    static PageSource clearPages(int count, Size size, Callback<void(Sprite& page)> dress = {});

    /// Null outside the pages.
    Node* at(int page) {
        if (page < 0 || page >= count) return nullptr;
        if (!made_.contains(page)) made_[page] = maker_(page);
        return made_[page];
    }
    /// The page if it has been made, without making it; null outside the pages.
    Node* made(int page) const {
        const auto found = made_.find(page);
        return page < count && found != made_.end() ? found->second.get() : nullptr;
    }
    /// Another count of the same pages: those made below it are kept, the others let go.
    void recount(int pages) {
        count = std::max(pages, 0);
        made_.erase(made_.lower_bound(count), made_.end());
    }

    int count = 0;

private:
    Maker maker_;
    std::map<int, Ref<Node>> made_;
};

/// How many pages `items` fill at `perPage` a page. A list with nothing in it still shows its one empty page.
inline int pagesFor(std::size_t items, int perPage) {
    return std::max(1, int((items + std::size_t(perPage) - 1) / std::size_t(perPage)));
}
