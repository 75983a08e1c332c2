#pragma once
// A message the core hands back for a window to show: the exact text and the icon of its message box.
// The core never shows a message itself.

#include <string>

namespace selvane::selection {

enum class NoticeIcon { None, Information, Warning, Critical };

struct Notice {
    std::string text;
    NoticeIcon icon = NoticeIcon::None;

    bool operator==(const Notice&) const = default;
};

} // namespace selvane::selection
