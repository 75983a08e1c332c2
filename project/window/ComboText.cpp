/*
 * Fills combo boxes and shows stored texts in them, blocking signals during the intermediate steps
 * so that only the final choice is announced. Items added just to show a text are marked in their
 * item data, which lets a later ShowText find and remove them.
 */
#include "project/window/ComboText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace selvane::project {

namespace {

// Marks an item that only shows a text the list does not offer.
constexpr int kShownOnlyRole = Qt::UserRole + 1;

bool IsShownOnly(const QComboBox* combo, int index) {
    return index >= 0 && combo->itemData(index, kShownOnlyRole).toBool();
}

} // namespace

void FillCombo(QComboBox* combo, const std::vector<std::string>& items, int entry) {
    {
        const QSignalBlocker block(combo);
        combo->clear();
        for (const std::string& item : items) {
            combo->addItem(QString::fromStdString(item));
        }
        // Adding to an empty combo box makes its first item current. Undone while signals are
        // blocked, so that choosing entry 0 below still counts as a change.
        combo->setCurrentIndex(-1);
    }
    if (entry >= 0 && entry < combo->count()) {
        combo->setCurrentIndex(entry);
    }
}

void ShowText(QComboBox* combo, const QString& text) {
    if (combo->currentText() == text) {
        return;
    }
    {
        // An item that showed another text the list lacks goes; the change is told below.
        const QSignalBlocker block(combo);
        const bool shownOnly = IsShownOnly(combo, combo->currentIndex());
        // Runs backwards because a removal shifts the later items down.
        for (int i = combo->count() - 1; i >= 0; --i) {
            if (IsShownOnly(combo, i)) {
                combo->removeItem(i);
            }
        }
        if (shownOnly) {
            combo->setCurrentIndex(-1);
        }
    }
    int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0 && !text.isEmpty()) {
        const QSignalBlocker block(combo);
        const int shown = combo->currentIndex();
        combo->addItem(text);
        index = combo->count() - 1;
        combo->setItemData(index, true, kShownOnlyRole);
        // Undoes any selection made by adding to an empty list, so the unblocked call below
        // signals the change.
        combo->setCurrentIndex(shown);
    }
    combo->setCurrentIndex(index);
}

} // namespace selvane::project
