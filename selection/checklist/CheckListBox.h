#pragma once
// A check-box list bound to the core's CheckList, in the unit windows and on the project window's defaults
// tab: Refill, ApplyTicks and Show put a list on screen, Content reads it back. ItemCheck fires for every
// tick or untick, by the engineer or by the program, with the item's position; items added by a fill come
// unticked and fire nothing.

#include "selection/options/CheckList.h"

#include <QListWidget>

namespace selvane::selection {

class CheckListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CheckListBox(QWidget* parent = nullptr);

    // Replaces the items with those of `list` (added unticked, as a fill does), then ticks those `list`
    // ticks; takes the list's enabled state.
    void Refill(const CheckList& list);
    // Ticks and unticks the items, which are those of `list`, as `list` holds them.
    void ApplyTicks(const CheckList& list);
    // Shows `list`: refilled when the texts on screen differ from its items, else only its ticks and its
    // enabled state.
    void Show(const CheckList& list);
    CheckList Content() const;
    // Ticks or unticks one item (ItemCheck fires when the tick changes).
    void SetChecked(int position, bool checked);
    bool IsChecked(int position) const;

signals:
    void ItemCheck(int position);

private:
    bool filling_ = false;
};

} // namespace selvane::selection
