#pragma once
// A message the catalogue core hands back for the window to show: its text, the title of its box (empty:
// the application title) and its icon.

#include "selection/Notice.h"

#include <string>

namespace selvane::catalogue {

struct CatalogueMessage {
    std::string text;
    std::string title; // "Chilled Water", "Hot Water", or empty for the application title
    selection::NoticeIcon icon = selection::NoticeIcon::None;

    bool operator==(const CatalogueMessage&) const = default;
};

inline CatalogueMessage Information(std::string text) {
    return {std::move(text), {}, selection::NoticeIcon::Information};
}

} // namespace selvane::catalogue
