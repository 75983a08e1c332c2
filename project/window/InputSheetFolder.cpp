/*
 * Keeps the folder of the last chosen input sheet in the user's settings and derives the next
 * start folder from it.
 */
#include "project/window/InputSheetFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace selvane::project {

namespace {

const QString kKey = QStringLiteral("Options/InputSheetFolder");

// Reading and writing both go through here, because a different organisation or application name
// would open another store.
QSettings UserSettings() {
    return QSettings(QStringLiteral("Selvane"), QCoreApplication::applicationName());
}

} // namespace

QString InputSheetStartFolder() {
    const QString last = UserSettings().value(kKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberInputSheetFolder(const QString& chosenFile) {
    // The file name is dropped: /jobs/a.xls is kept as /jobs.
    UserSettings().setValue(kKey, QFileInfo(chosenFile).absolutePath());
}

} // namespace selvane::project
