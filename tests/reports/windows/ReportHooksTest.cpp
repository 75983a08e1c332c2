// The reports as the project window and the Data Export menu start them through their hooks: the chooser's
// ticks decide the price summary's rows, and a report that cannot be written says why and leaves no file.

#include "reports/windows/ReportHooks.h"
#include "session/AppState.h"
#include "engine/records/ProjectRecord.h"
#include "engine/records/RecordCodec.h"
#include "engine/records/UnitRecord.h"
#include "tests/fixtures/ModalAnswerer.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/reports/package/PackageParts.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

using selvane::AppState;
using selvane::ProjectReport;
using selvane::engine::UnitRecord;

namespace {

namespace fs = std::filesystem;

// The blank is carried into the file names; init spells "Tower A" out again, so both must change
// together.
constexpr char kProject[] = "Tower A";

// Builds a selected unit; only tag and price vary, so a row of the summary can be traced to its
// record by them.
UnitRecord Unit(const std::string& tag, const std::string& price) {
    UnitRecord unit;
    unit.unitTag = tag;
    unit.series = "QDRU";
    unit.range = "CE";
    unit.Type = "Std";
    unit.CoilType = "HC";
    unit.model = "10";
    unit.Speed = "Medium";
    // Differs from the cooling air flow on the next line, so that the 410 expected in E8 shows
    // which of the two the report takes.
    unit.AFR = 400;
    unit.CoolMedium.AFR = 410;
    unit.esp = 50;
    unit.noman = "QDRUCE10";
    unit.UnitMLP = price;
    unit.OptMLP = "0";
    unit.SQMlp = "0";
    unit.qty = 2;
    unit.unit = selvane::testing::InternationalCaptions();
    unit.Selected = true;
    return unit;
}

} // namespace

// Calls the reports only through state_.Windows, as the program's windows do. The chooser saves
// its ticks to the project's files and the report reads them back from there, so the two calls
// share nothing but the disk and state_. For that reason init rebuilds the project before each
// test.
class ReportHooksTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;
    // A widget as a member needs the application object first; QTEST_MAIN creates that before the
    // test object.
    QWidget caller_;

    fs::path Program() const { return fs::path(folder_.path().toStdString()); }
    fs::path Reports() const { return Program() / "Reports"; }

private slots:
    void init() {
        fs::remove_all(Program() / "projects");
        fs::remove_all(Reports());
        fs::create_directories(Program() / "projects");
        // Copied again each time because one test deletes it.
        fs::copy_file(SELVANE_SOURCE_DIR "/data/Pictures/RuviDIR.uro", Program() / "RuviDIR.uro",
                      fs::copy_options::overwrite_existing);
        // A header never written: the chooser's ticks are saved to a project that exists.
        std::ofstream(Program() / "projects" / "Tower A.prj", std::ios::binary)
            << std::string(selvane::engine::ProjectRecord::kRecordLength, '\0');
        // Records lie end to end in binary, without separators. The stream closes when init
        // returns, so the file is complete once the test function starts.
        std::ofstream out(Program() / "projects" / "Tower A.fcu", std::ios::binary);
        for (const UnitRecord& unit : {Unit("FCU-1", "1000"), Unit("FCU-2", "2000"), Unit("FCU-3", "3000")}) {
            out << selvane::engine::EncodeRecord(unit);
        }
        state_ = AppState{};
        state_.ProgramFolder = Program();
        state_.ProjectName = kProject;
        // Must follow the assignment of a new AppState, which would otherwise wipe the installed
        // hooks.
        selvane::reports::InstallReportHooks(state_);
    }

    // Data Export, "MLP Price Summary": untick the second unit and Export; then the project window's
    // "Price Summary" lists the two units still ticked, each row as its stored unit.
    void chooserTicksDecideThePriceSummaryRows() {
        state_.ReportName = "PriceForm";
        // The chooser is modal and its call returns only after it closes, so the clicks are queued
        // beforehand and run inside the chooser's own event loop.
        QTimer::singleShot(0, [] {
            QWidget* chooser = QApplication::activeModalWidget();
            QVERIFY(chooser != nullptr);
            QCOMPARE(chooser->objectName(), QStringLiteral("frmSelectUnits"));
            chooser->findChild<QListWidget*>(QStringLiteral("lstUnit"))
                ->item(1)
                ->setCheckState(Qt::Unchecked);
            chooser->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
        });
        state_.Windows.ShowReportChooser(caller_);
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // Created after the chooser has closed, so anything it has seen comes from the price
        // summary.
        ModalAnswerer answerer;
        state_.Windows.WriteProjectReport(caller_, ProjectReport::PriceForm);
        QVERIFY2(answerer.seen.isEmpty(), qPrintable(answerer.Texts().join(QLatin1Char('\n'))));

        const fs::path file = Reports() / "Tower A Price Summary.xlsx";
        QVERIFY(fs::exists(file));
        const auto sheet = selvane::testing::ReadPackage(file).Sheet("Summary");
        QCOMPARE(QString::fromStdString(sheet.Cell("B7").text), QStringLiteral("FCU-1       "));
        QCOMPARE(QString::fromStdString(sheet.Cell("B8").text), QStringLiteral("FCU-3       "));
        QCOMPARE(sheet.Cell("E8").number, 410.0);
        // Quantity 2 times the third unit's price of 3000.
        QCOMPARE(sheet.Cell("N8").number, 6000.0);
        QCOMPARE(QString::fromStdString(sheet.Cell("D6").text), QStringLiteral("L/s "));
        // Rows 7 and 8 hold the two ticked units; a value in row 9 would mean that the unticked
        // one was listed too.
        QVERIFY(!sheet.Cell("A9").hasValue);
    }

    void missingLogoIsToldAndNoReportWritten() {
        fs::remove(Program() / "RuviDIR.uro");
        ModalAnswerer answerer;
        state_.Windows.WriteProjectReport(caller_, ProjectReport::PriceForm);
        QCOMPARE(answerer.seen.size(), 1);
        // The message gives the name in lower case, unlike the file on disk, and contains()
        // compares case by case.
        QVERIFY2(answerer.seen.front().text.contains(QStringLiteral("\"ruvidir.uro\"")),
                 qPrintable(answerer.seen.front().text));
        // Not even the folder is left behind, so the report stops before it creates anything.
        QVERIFY(!fs::exists(Reports()));
    }
};

QTEST_MAIN(ReportHooksTest)
#include "ReportHooksTest.moc"
