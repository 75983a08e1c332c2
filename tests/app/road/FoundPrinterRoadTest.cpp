// Printing on printers found on the network that no one has set up, through the real windows: the CUPS
// server of the test's own has no queue for them, yet Printer Setup lists them, and the sheet of a unit,
// the controls price sheet and the sheets of a project each print on one of them as `lp` would, every job
// named after its sheet; the project print closes with "Printing Completed". Each window prints on a printer
// of its own, so that each makes the printer's queue. Nothing stays in the temporary folder. Where avahi
// cannot announce the printers, the test skips (PrintServerFoundPrinters.h).
#include "tests/app/road/RoadDriver.h"
#include "tests/fixtures/PrintServer.h"
#include "tests/fixtures/PrintServerFoundPrinters.h"

#include "accessories/controls/window/frmControls.h"

#include <QDir>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolButton>

#include <optional>

using namespace selvane;
using namespace roadtest;

class FoundPrinterRoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareRoads(pageFolder_);
        // Before the program's printer first asks for the printers.
        found_.emplace(std::vector<std::string>{"Office", "Annex", "Hall"});
        if (!found_->Unavailable().empty()) {
            return;
        }
        server_.emplace();
        const auto listed = [] {
            const QStringList names = QPrinterInfo::availablePrinterNames();
            return names.contains(QStringLiteral("Office")) && names.contains(QStringLiteral("Annex")) &&
                   names.contains(QStringLiteral("Hall"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), 20000);
    }
    void cleanupTestCase() {
        server_.reset();
        found_.reset();
    }
    void everySheetPrintsOnAPrinterFoundOnTheNetwork();

private:
    QTemporaryDir pageFolder_;
    std::optional<selvane::testing::FoundPrinters> found_;
    std::optional<selvane::testing::PrintServer> server_;
};

void FoundPrinterRoadTest::everySheetPrintsOnAPrinterFoundOnTheNetwork() {
    if (!found_->Unavailable().empty()) {
        QSKIP(found_->Unavailable().c_str());
    }
    RoadDriver driver;
    const QString name = QStringLiteral("Lobby");
    driver.NewProjectWithUnit(name, Road{"International", "QBRA", "optAFR", "txtAFR", "200"});
    StoreUnit(driver, QStringLiteral("RD-2"));
    QVERIFY(!QTest::currentTestFailed());
    const auto titles = [this](const std::string& printer) {
        QStringList names;
        for (const auto& job : server_->Jobs(printer)) {
            names << QString::fromStdString(job.title);
        }
        return names;
    };
    // What the engineer is told after a print on `printer`.
    const auto told = [&driver](const QString& printer, QAbstractButton* print) {
        const PrintAnswerer printing(printer);
        driver.Answers().Clear();
        print->click();
        return driver.Answers().Texts().join(QLatin1Char('\n'));
    };

    // Print of the unit window, opened on RD-1 from the explorer.
    driver.ClickUnit(name, QStringLiteral("RD-1"));
    QCOMPARE(told(QStringLiteral("Office"), Get<QToolButton>(driver.window, "cmdPrint")), QString());
    QCOMPARE(titles("Office"), QStringList{"Lobby Performance Data Sheet RD-1"});

    driver.OpenSideTool(name, "cmdOptions");
    accessories::frmControls* controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    Get<QLineEdit>(controls, "txtqty_2")->setText(QStringLiteral("3"));
    Get<QPushButton>(controls, "cmdUpdate")->click();
    QCOMPARE(told(QStringLiteral("Annex"), Get<QPushButton>(controls, "cmdPrint")), QString());
    QCOMPARE(titles("Annex"), QStringList{"Lobby Controls Price Sheet"});

    {
        const PrintAnswerer printing(QStringLiteral("Hall"));
        driver.PrintProject(name);
    }
    QCOMPARE(titles("Hall"),
             QStringList({"Lobby Performance Data Sheet RD-1", "Lobby Performance Data Sheet RD-2"}));
    QVERIFY(QDir(pageFolder_.path()).isEmpty());
    QVERIFY(!std::filesystem::exists(driver.State().ProgramFolder / "Reports"));
}

QTEST_MAIN(FoundPrinterRoadTest)
#include "FoundPrinterRoadTest.moc"
