/*
 * Carries texts, ticks and the enabled state between a list widget and a CheckList, with row i of
 * one matching item i of the other.
 */
#include "project/window/CheckListBox.h"

#include <QListWidget>

namespace selvane::project {

selection::CheckList ReadCheckList(const QListWidget& list) {
    selection::CheckList items;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        items.AddItem(item->text().toStdString());
        items.SetChecked(static_cast<std::size_t>(row), item->checkState() == Qt::Checked);
    }
    items.SetEnabled(list.isEnabled());
    return items;
}

void ShowCheckList(QListWidget& list, const selection::CheckList& items) {
    // Rows survive when number, texts and order all match, so a change of ticks alone keeps the
    // selection. A, B against B, A counts as different and refills.
    bool sameTexts = list.count() == static_cast<int>(items.Count());
    for (int row = 0; sameTexts && row < list.count(); ++row) {
        sameTexts = list.item(row)->text().toStdString() == items.Text(static_cast<std::size_t>(row));
    }
    if (!sameTexts) {
        list.clear();
        for (std::size_t i = 0; i < items.Count(); ++i) {
            auto* item = new QListWidgetItem(QString::fromStdString(items.Text(i)), &list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    // Needed after a refill too: a new item shows no check box until its check state is set.
    for (std::size_t i = 0; i < items.Count(); ++i) {
        list.item(static_cast<int>(i))->setCheckState(items.IsChecked(i) ? Qt::Checked : Qt::Unchecked);
    }
    list.setEnabled(items.IsEnabled());
}

} // namespace selvane::project
