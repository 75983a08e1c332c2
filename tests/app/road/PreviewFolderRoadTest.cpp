// Print, Preview when the temporary folder of the preview pages cannot be written (TEMP naming a folder that
// does not exist, or a file): the performance data sheet of the unit window and the controls price sheet of
// the controls window each say which folder could not be written and why, and no preview window opens on an
// empty page. A whole project printed into the PDF file needs no preview page and prints.
#include "tests/app/road/RoadDriver.h"

#include "accessories/controls/window/frmControls.h"

#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <fstream>

using namespace selvane;
using namespace roadtest;

namespace fs = std::filesystem;

class PreviewFolderRoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareRoads(pageFolder_); }
    void cleanup() { qputenv("TEMP", pageFolder_.path().toUtf8()); }
    void unwritablePreviewFolderIsNamedAndNoEmptyPageShows();

private:
    QTemporaryDir pageFolder_;
};

void PreviewFolderRoadTest::unwritablePreviewFolderIsNamedAndNoEmptyPageShows() {
    RoadDriver driver;
    PrintAnswerer printing; // PDF file in the printer set-up; Print in a preview window, were one to open
    const QString name = QStringLiteral("Lobby");
    driver.NewProjectWithUnit(name, Road{"International", "QBRA", "optAFR", "txtAFR", "200"});
    QVERIFY(!QTest::currentTestFailed());

    const fs::path scratch = pageFolder_.path().toStdString();
    const fs::path aFile = scratch / "PreviewPages";
    std::ofstream(aFile) << "not a folder";
    struct Case {
        const char* what;
        fs::path folder;
        const char* reason;
    };
    const Case cases[] = {{"missing folder", scratch / "gone" / "temp", "No such file or directory"},
                          {"a file", aFile, "Not a directory"}};
    const auto told = [](const Case& c) {
        return QStringLiteral("The preview pages could not be written into the temporary folder \"%1\": %2.")
            .arg(QString::fromStdString(c.folder.string()), QLatin1String(c.reason));
    };
    const auto press = [&driver](QAbstractButton* print) {
        driver.Answers().Clear();
        print->click();
        return driver.Answers().Texts();
    };

    for (const Case& c : cases) {
        qputenv("TEMP", QByteArray::fromStdString(c.folder.string()));
        QVERIFY2(press(Get<QToolButton>(driver.window, "cmdPrint")) == QStringList{told(c)},
                 qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + driver.Said()));
    }
    driver.OpenSideTool(name, "cmdOptions");
    accessories::frmControls* controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    for (const Case& c : cases) {
        qputenv("TEMP", QByteArray::fromStdString(c.folder.string()));
        QVERIFY2(press(Get<QPushButton>(controls, "cmdPrint")) == QStringList{told(c)},
                 qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + driver.Said()));
    }
    Get<QPushButton>(controls, "Command1")->click();
    QCOMPARE(printing.setUps, 4);
    QCOMPARE(printing.previews, 0);
    const fs::path reports = driver.State().ProgramFolder / "Reports";
    QVERIFY(!fs::exists(reports));          // nothing was printed
    QVERIFY(!fs::exists(scratch / "gone")); // the folder TEMP names is not made

    // Into the PDF file the sheets of a project print straight away, without preview pages.
    driver.PrintProject(name);
    QVERIFY(fs::exists(reports / (name.toStdString() + " Performance Data Sheets.pdf")));
}

QTEST_MAIN(PreviewFolderRoadTest)
#include "PreviewFolderRoadTest.moc"
