#pragma once
// The content of a check-box list: items in insertion order, each a text with a tick, and the list's
// enabled state. The option and special-request lists are filled and read through it; the windows bind
// it to their list controls.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

class CheckList {
public:
    void Clear() { items_.clear(); }
    void AddItem(std::string text) { items_.push_back({std::move(text), false}); }

    std::size_t Count() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }
    const std::string& Text(std::size_t index) const { return items_.at(index).text; }

    // An index past the end reads as not ticked, and ticking it changes nothing.
    bool IsChecked(std::size_t index) const { return index < items_.size() && items_[index].checked; }
    void SetChecked(std::size_t index, bool checked);

    // First item whose text, with leading and trailing blanks removed, equals `text` exactly.
    std::optional<std::size_t> Find(std::string_view text) const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    struct Item {
        std::string text;
        bool checked;
    };
    std::vector<Item> items_;
    bool enabled_ = true;
};

} // namespace selvane::selection
