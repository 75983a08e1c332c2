// The windows' wait for another copy of the program: the wait cursor from the start, the question with the
// ordinary cursor, Retry and Cancel told apart, and the cursors as they were afterwards.
#include <QtTest>

#include "selection/unitwindow/LockWaitBox.h"
#include "tests/fixtures/ModalAnswerer.h"

class LockWaitBoxTest : public QObject {
    Q_OBJECT

private slots:
    void waitCursorThenQuestion_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Retry") << QMessageBox::Retry;
        QTest::newRow("Cancel") << QMessageBox::Cancel;
    }

    // The command that waits may have shown a wait cursor of its own; the question still shows the ordinary
    // cursor, and every cursor comes back after it.
    void waitCursorThenQuestion() {
        QFETCH(QMessageBox::StandardButton, answer);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const selvane::selection::LockWaitBox wait;
        QCOMPARE(wait.Patience(), std::chrono::milliseconds(2000));
        wait.Begin();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        ModalAnswerer answers;
        bool ordinaryCursor = false;
        QMessageBox::StandardButtons offered;
        answers.ReplyWith([&] {
            ordinaryCursor = QApplication::overrideCursor() == nullptr;
            offered = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->standardButtons();
            return answer;
        });
        const std::string cause = "The project \"Alpha\" is being changed by another copy of the program (it "
                                  "holds \"/p/Alpha.lock\").";
        QCOMPARE(wait.TryAgain(cause), answer == QMessageBox::Retry);
        QVERIFY(ordinaryCursor);
        QCOMPARE(offered, QMessageBox::Retry | QMessageBox::Cancel);
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen.first().text,
                 QString::fromStdString(cause) +
                     QStringLiteral("\n\nRetry waits for it again; Cancel leaves everything as it is."));
        QCOMPARE(answers.seen.first().icon, QMessageBox::Warning);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        wait.End();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QApplication::restoreOverrideCursor();
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(LockWaitBoxTest)
#include "LockWaitBoxTest.moc"
