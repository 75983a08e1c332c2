#include "platform/desktop/OpenDocument.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <QUrl>

#include <cstdlib>
#include <string_view>

namespace selvane::desktop {

namespace {

// "File written: <path>" in the status bar of the main window, until another message takes its place.
void NameInStatusBar(const QString& file) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(window);
        QStatusBar* bar =
            main != nullptr ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (bar != nullptr) {
            bar->showMessage(QStringLiteral("File written: %1")
                                 .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
            return;
        }
    }
}

} // namespace

bool OpenDocument(const std::filesystem::path& path) {
    const QString file = QString::fromStdString(path.string());
    NameInStatusBar(file);
    const char* noOpen = std::getenv("SELVANE_NO_OPEN");
    if (noOpen != nullptr && std::string_view(noOpen) == "1") {
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace selvane::desktop
