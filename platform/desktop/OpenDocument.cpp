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

const QString kWrittenPrefix = QStringLiteral("File written: ");

// The status bar of the program's main window, if there is one.
QStatusBar* MainStatusBar() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(window);
        QStatusBar* bar =
            main != nullptr ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (bar != nullptr) {
            return bar;
        }
    }
    return nullptr;
}

// "File written: <path>" in the status bar of the main window, until another message takes its place.
void NameInStatusBar(const QString& file) {
    if (QStatusBar* bar = MainStatusBar()) {
        bar->showMessage(kWrittenPrefix + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    }
}

} // namespace

void ClearWrittenDocument() {
    QStatusBar* bar = MainStatusBar();
    if (bar != nullptr && bar->currentMessage().startsWith(kWrittenPrefix)) {
        bar->clearMessage();
    }
}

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
