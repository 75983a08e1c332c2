#pragma once
// Where Import's open-file dialog starts: the folder of the input sheet chosen last, kept in the user's
// settings, else the user's documents folder; never among the program's own templates.

#include <QString>

namespace selvane::project {

// The folder of the sheet chosen last when it still exists, else the documents folder (the home folder
// where the desktop names none).
QString InputSheetStartFolder();

// Keeps the folder of `chosenFile` for the next Import.
void RememberInputSheetFolder(const QString& chosenFile);

} // namespace selvane::project
