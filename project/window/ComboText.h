#pragma once
// Filling combo boxes and showing texts in them as the project window's code does.

#include <QString>
#include <string>
#include <vector>

class QComboBox;

namespace selvane::project {

// Refills a list. Its text becomes empty without a change event, so that choosing `entry` afterwards (none
// when -1) runs the change handling even when the item reads as the text before.
void FillCombo(QComboBox* combo, const std::vector<std::string>& items, int entry);

// Shows a text: the item of that text, or, when the list lacks it (a stored text the list does not offer),
// the text as an item of its own while it is shown, so that what is shown is what is stored. An empty text
// chooses no item. Showing the text already shown changes nothing.
void ShowText(QComboBox* combo, const QString& text);

} // namespace selvane::project
