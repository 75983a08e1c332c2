#include "selection/unitwindow/LockWaitBox.h"

#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QCursor>

#include <vector>

namespace selvane::selection {

void LockWaitBox::Begin() const {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void LockWaitBox::End() const {
    QApplication::restoreOverrideCursor();
}

// The question shows the ordinary cursor, also when the command that waits set a wait cursor of its own; the
// cursors are set again after it.
bool LockWaitBox::TryAgain(const std::string& cause) const {
    std::vector<QCursor> cursors;
    while (const QCursor* cursor = QApplication::overrideCursor()) {
        cursors.push_back(*cursor);
        QApplication::restoreOverrideCursor();
    }
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    const QString text = QString::fromStdString(cause) +
                         QStringLiteral("\n\nRetry waits for it again; Cancel leaves everything as it is.");
    const bool retry =
        desktop::ShowMessageBox(parent, QMessageBox::Warning, text,
                                QMessageBox::Retry | QMessageBox::Cancel) == QMessageBox::Retry;
    for (auto cursor = cursors.rbegin(); cursor != cursors.rend(); ++cursor) {
        QApplication::setOverrideCursor(*cursor);
    }
    return retry;
}

} // namespace selvane::selection
