#pragma once
// Ends the input-sheet check window the way a test asks, once its check has run.

#include "selection/automated/frmProgress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

namespace selvane::selection::testing {

// Ends the check window as a test asks, once its check has run: "Proceed" when it is enabled, else "Cancel",
// Escape or nothing.
class CheckWindowAnswerer : public QObject {
public:
    explicit CheckWindowAnswerer(QString how) : how_(std::move(how)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &CheckWindowAnswerer::Answer);
        timer_.start();
    }
    int seen = 0;

private:
    void Answer() {
        auto* check = qobject_cast<frmProgress*>(QApplication::activeModalWidget());
        if (check == nullptr || !check->SheetChecked()) {
            return;
        }
        ++seen;
        if (how_ == QStringLiteral("Proceed")) {
            check->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        } else if (how_ == QStringLiteral("Escape")) {
            QTest::keyClick(check, Qt::Key_Escape);
        } else {
            check->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        }
    }

    QString how_;
    QTimer timer_;
};

} // namespace selvane::selection::testing
