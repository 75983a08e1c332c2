/*
 * Mirrors a CheckList in the widget's items and reads it back from them, position for position.
 * While filling_ is set, item changes are kept from becoming ItemCheck. Ticks applied after a fill
 * pass through the same signal as the engineer's clicks.
 */
#include "selection/checklist/CheckListBox.h"

namespace selvane::selection {

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_) {
            emit ItemCheck(row(item));
        }
    });
}

void CheckListBox::Refill(const CheckList& list) {
    filling_ = true;
    clear();
    for (std::size_t position = 0; position < list.Count(); ++position) {
        auto* added = new QListWidgetItem(QString::fromStdString(list.Text(position)), this);
        added->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The item is already in the list, so this raises itemChanged, which filling_ mutes.
        // Without a check state the item would show no box.
        added->setCheckState(Qt::Unchecked);
    }
    // Cleared before the ticks go on: for three items with the second ticked, ItemCheck(1) is
    // emitted once, as the others keep their state.
    filling_ = false;
    setEnabled(list.IsEnabled());
    ApplyTicks(list);
}

void CheckListBox::ApplyTicks(const CheckList& list) {
    for (std::size_t position = 0; position < list.Count(); ++position) {
        SetChecked(static_cast<int>(position), list.IsChecked(position));
    }
}

void CheckListBox::Show(const CheckList& list) {
    // A different count skips the comparison and forces a refill; the same texts in another order
    // do too.
    bool sameTexts = count() == static_cast<int>(list.Count());
    for (int position = 0; sameTexts && position < count(); ++position) {
        sameTexts = item(position)->text().toStdString() == list.Text(static_cast<std::size_t>(position));
    }
    if (!sameTexts) {
        Refill(list);
        return;
    }
    ApplyTicks(list);
    setEnabled(list.IsEnabled());
}

CheckList CheckListBox::Content() const {
    CheckList list;
    for (int position = 0; position < count(); ++position) {
        list.AddItem(item(position)->text().toStdString());
        list.SetChecked(position, item(position)->checkState() != Qt::Unchecked);
    }
    list.SetEnabled(isEnabled());
    return list;
}

void CheckListBox::SetChecked(int position, bool checked) {
    if (position < 0 || position >= count()) {
        return;
    }
    item(position)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CheckListBox::IsChecked(int position) const {
    return position >= 0 && position < count() && item(position)->checkState() != Qt::Unchecked;
}

} // namespace selvane::selection
