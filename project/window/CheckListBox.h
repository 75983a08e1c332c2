#pragma once
// A check-box list control (lstOption, lstSQ) holding a selection::CheckList: items, ticks, enabled state.

#include "selection/options/CheckList.h"

class QListWidget;

namespace selvane::project {

// The items and ticks the list shows.
selection::CheckList ReadCheckList(const QListWidget& list);

// Shows the items and ticks of `items` (the list is refilled only when its texts differ).
void ShowCheckList(QListWidget& list, const selection::CheckList& items);

} // namespace selvane::project
