// Printing on an installed printer of a CUPS server of the test's own, through the real windows. While the
// queue takes jobs, or holds them paused, the sheet of a unit, the controls price sheet and every sheet of a
// project are jobs named after them, and the project print closes with "Printing Completed". When the queue
// rejects jobs, when the printer was removed after the program listed it, and when the print server has
// stopped, each print tells which printer could not print and why, and the project print lists the sheets
// it did not print instead. Nothing stays in the temporary folder, and nothing goes to the PDF file.
#include "tests/app/road/RoadDriver.h"
#include "tests/fixtures/PrintServer.h"

#include "accessories/controls/window/frmControls.h"
#include "platform/desktop/MessageBox.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>

#include <optional>

using namespace selvane;
using namespace roadtest;

class PrinterRefusalRoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareRoads(pageFolder_);
        // Before the program's printer first asks for the installed printers.
        server_.emplace();
        server_->AddQueue("Laser");
    }
    void cleanupTestCase() { server_.reset(); }
    void refusedJobsAreToldAndTakenOnesAreNamedAfterTheirSheets();

private:
    QTemporaryDir pageFolder_;
    std::optional<selvane::testing::PrintServer> server_;
};

void PrinterRefusalRoadTest::refusedJobsAreToldAndTakenOnesAreNamedAfterTheirSheets() {
    RoadDriver driver;
    PrintAnswerer printing(QStringLiteral("Laser"));
    const QString name = QStringLiteral("Lobby");
    driver.NewProjectWithUnit(name, Road{"International", "QBRA", "optAFR", "txtAFR", "200"});
    StoreUnit(driver, QStringLiteral("RD-2"));
    QVERIFY(!QTest::currentTestFailed());
    driver.OpenSideTool(name, "cmdOptions");
    accessories::frmControls* controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    Get<QLineEdit>(controls, "txtqty_2")->setText(QStringLiteral("3"));
    Get<QPushButton>(controls, "cmdUpdate")->click();
    QPushButton* printControls = Get<QPushButton>(controls, "cmdPrint");

    // Print of the unit window, opened on RD-1 from the explorer.
    const auto printUnit = [&driver, &name] {
        driver.ClickUnit(name, QStringLiteral("RD-1"));
        return Get<QToolButton>(driver.window, "cmdPrint");
    };
    // What the engineer is told after a print; a message not titled and marked as the program's warnings
    // are says so.
    const auto told = [&driver](QAbstractButton* print) {
        driver.Answers().Clear();
        print->click();
        QStringList seen;
        for (const ModalAnswerer::Seen& message : driver.Answers().seen) {
            const bool warning =
                message.title == desktop::ApplicationTitle() && message.icon == QMessageBox::Warning;
            seen << (warning ? message.text : "(not a warning: " + message.title + ") " + message.text);
        }
        return seen;
    };
    const auto refused = [](const QString& reason) {
        return QStringLiteral("The printer \"Laser\" could not print the document: ") + reason;
    };
    const auto projectRefused = [&refused](const QString& reason) {
        return "The performance data sheet of unit RD-1 could not be printed. " + refused(reason) +
               "\nSheets not printed (2 of 2):\nRD-1\nRD-2";
    };
    const auto titles = [this] {
        QStringList names;
        for (const auto& job : server_->Jobs("Laser")) {
            names << QString::fromStdString(job.title);
        }
        return names;
    };

    // The queue takes the jobs, then holds them paused.
    QCOMPARE(told(printUnit()), QStringList());
    QCOMPARE(told(printControls), QStringList());
    driver.PrintProject(name);
    server_->Pause("Laser");
    driver.PrintProject(name);
    const QStringList sheets = {"Lobby Performance Data Sheet RD-1", "Lobby Performance Data Sheet RD-2"};
    QCOMPARE(titles(), QStringList({"Lobby Performance Data Sheet RD-1", "Lobby Controls Price Sheet"}) +
                           sheets + sheets);

    // The queue rejects jobs.
    server_->Reject("Laser");
    const QString rejecting = QStringLiteral("Destination \"Laser\" is not accepting jobs.");
    QCOMPARE(told(printUnit()), QStringList{refused(rejecting)});
    QCOMPARE(told(printControls), QStringList{refused(rejecting)});
    driver.PrintProject(name, projectRefused(rejecting));
    QCOMPARE(titles().size(), 6);

    // The printer is deleted; Printer Setup still offers it, as the printing system listed it at the start.
    server_->Remove("Laser");
    const QString gone = QStringLiteral("The printer or class does not exist.");
    QCOMPARE(told(printUnit()), QStringList{refused(gone)});
    driver.PrintProject(name, projectRefused(gone));

    // The print server has stopped.
    server_->Stop();
    const QString silent = QStringLiteral("The printing system at \"%1\" does not answer.")
                               .arg(QString::fromStdString(server_->Address()));
    QCOMPARE(told(printUnit()), QStringList{refused(silent)});
    QCOMPARE(told(printControls), QStringList{refused(silent)});
    driver.PrintProject(name, projectRefused(silent));

    QCOMPARE(printing.setUps, 12);
    QCOMPARE(printing.previews, 7); // of the unit and controls sheets: a project's sheets print at once
    QVERIFY(QDir(pageFolder_.path()).isEmpty());
    QVERIFY(!std::filesystem::exists(driver.State().ProgramFolder / "Reports"));
}

QTEST_MAIN(PrinterRefusalRoadTest)
#include "PrinterRefusalRoadTest.moc"
