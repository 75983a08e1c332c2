// The program started on a German or Turkish desktop: LANG names the desktop's language
// (SELVANE_TEST_DESKTOP, German when not set), from which the toolkit sets the C library's locale when the
// application is made, and then the program's own start. A QBRA project with two units, typed in through
// the defaults tab and the unit window, and its reports, the container sheet and the valve submittal sheet
// written through their windows: every workbook is, byte for byte but for the time it was written at, the
// one the same road writes under C.

#include "tests/app/road/RoadDriver.h"

#include "app/ProgramApplication.h"
#include "tests/fixtures/DesktopLocaleFiles.h"

#include <QLocale>
#include <QPushButton>
#include <QToolButton>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace selvane;
using namespace roadtest;

namespace fs = std::filesystem;

class DesktopLanguageRoadTest : public QObject {
    Q_OBJECT

public:
    // `signAtStart`: the decimal sign of the C library once the toolkit's application object was made.
    explicit DesktopLanguageRoadTest(std::string signAtStart) : signAtStart_(std::move(signAtStart)) {}

private slots:
    void initTestCase() { PrepareRoads(pageFolder_); }
    void startKeepsThePointForFilesAndTheDesktopForScreens();
    void workbooksOfTheRoadAreThoseWrittenUnderC();

private:
    std::string signAtStart_;
    QTemporaryDir pageFolder_;
};

void DesktopLanguageRoadTest::startKeepsThePointForFilesAndTheDesktopForScreens() {
    QCOMPARE(signAtStart_, std::string(",")); // the desktop's locale was really set
    QCOMPARE(selvane::testing::DecimalSign(), std::string("."));
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

namespace {

// The road: the project, its two units, and its workbooks written through the windows; the files written,
// kept in `keep` (the program's folder goes with the road).
std::vector<fs::path> WriteTheRoadsWorkbooks(const fs::path& keep) {
    RoadDriver driver;
    const QString name = QStringLiteral("Tower");
    driver.NewProjectWithUnit(name, Road{"International", "QBRA", "optAFR", "txtAFR", "200.5"});
    StoreUnit(driver, QStringLiteral("RD-2"));
    const fs::path reports = driver.State().ProgramFolder / "Reports";
    driver.ExportFromProject(name, QStringLiteral("Price Summary"));
    driver.ExportFromProject(name, QStringLiteral("Price Break-Up"));

    driver.OpenSideTool(name, "cmdCalculate");
    accessories::frmContainer* container = driver.ContainerWindow();
    if (container == nullptr) {
        return {};
    }
    Get<QToolButton>(container, "cmdPrint")->click();
    Get<QToolButton>(container, "cmdClose")->click();

    driver.OpenSideTool(name, "cmdOptions");
    accessories::frmControls* controls = driver.ControlsWindow();
    if (controls == nullptr) {
        return {};
    }
    Get<QPushButton>(controls, "Command2")->click(); // Select
    Get<QPushButton>(controls, "cmdExport")->click();

    std::vector<fs::path> files;
    for (const char* report : {" Price Summary.xlsx", " Price Break-Up.xlsx", " Containerization Sheet.xlsx",
                               " Valve Submittal Sheet.xlsx"}) {
        const fs::path written = reports / (name.toStdString() + report);
        if (!fs::exists(written)) {
            qWarning("not written: %s", written.c_str());
            return {};
        }
        files.push_back(keep / written.filename());
        fs::copy_file(written, files.back());
    }
    return files;
}

} // namespace

void DesktopLanguageRoadTest::workbooksOfTheRoadAreThoseWrittenUnderC() {
    const QTemporaryDir kept;
    const fs::path folder = kept.path().toStdString();
    fs::create_directories(folder / "desktop");
    fs::create_directories(folder / "C");
    const std::vector<fs::path> onTheDesktop = WriteTheRoadsWorkbooks(folder / "desktop");
    std::setlocale(LC_ALL, "C");
    const std::vector<fs::path> underC = WriteTheRoadsWorkbooks(folder / "C");
    std::setlocale(LC_ALL, ""); // the desktop's again, as the program runs there
    std::setlocale(LC_NUMERIC, "C");
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(onTheDesktop.size(), std::size_t{4});
    QCOMPARE(underC.size(), onTheDesktop.size());
    for (std::size_t i = 0; i < underC.size(); ++i) {
        const std::vector<std::string> differing =
            selvane::testing::DifferingParts(underC[i], onTheDesktop[i]);
        for (const std::string& part : differing) {
            QFAIL(qPrintable(QString::fromStdString(onTheDesktop[i].filename().string() + ": " + part)));
        }
    }
}

int main(int argc, char* argv[]) {
    const char* desktop = std::getenv("SELVANE_TEST_DESKTOP");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_NUMERIC");
    ::setenv("LANG", desktop != nullptr ? desktop : selvane::testing::kGermanDesktop, 1);
    selvane::testing::FindTestLocales();
    // The decimal sign the toolkit's application object leaves, then the program's own.
    const std::string signAtStart = [&] {
        const QApplication toolkit(argc, argv);
        return selvane::testing::DecimalSign();
    }();
    ProgramApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DesktopLanguageRoadTest test(signAtStart);
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopLanguageRoadTest.moc"
