// The road of a unit through the single-unit window on the demo databases: Add New, Execute, a double click
// on the highlighted candidate, Update. The unit stored is the unit picked.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/options/ModelCode.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <cmath>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Drives a new unit from entry to the stored record, for three series in imperial and
// international units, and compares the record read back from the project files with the grid row
// that was picked. The data function supplies a fixture number, a units flag and a region; the
// test builds the defaults from them and works the window in the order AddNew, Execute, Pick,
// Update. The row's texts are copied before the pick, because they are the reference for the
// checks that follow. The test bed carries the shared state: the region, the edit mode and the
// messages shown.
class UnitStoreRoadTest : public QObject {
    Q_OBJECT

private slots:
    void road_data();
    void road();
};

namespace {

// Only these four fields differ from the QBRA fixture; the rest of the record, the coil conditions
// included, stays as QbraImperialVc() gives it.
engine::DefaultsRecord ImperialKrve() {
    engine::DefaultsRecord d = QbraImperialVc();
    d.series = "KRVE";
    d.range = "CC";
    d.ps = "220/240 50 Hz.";
    d.AFR = 400;
    return d;
}

// The figure of a grid cell agrees with the stored one to the decimals the cell shows.
void CompareToCell(double stored, const QString& cell, const char* what) {
    // A failed check here leaves this function only, so the loop in road() still goes on to the
    // next figure, with the test already marked as failed.
    const std::string text = cell.trimmed().toStdString();
    const auto shown = rt::ParseNumber(text);
    QVERIFY2(shown.has_value(), qPrintable(QString("%1: %2").arg(what, cell)));
    const std::size_t point = text.find('.');
    // "12.35" has its point at index 2 and a length of 5, which gives 5 - 2 - 1 = 2 decimals;
    // "400" has no point and gives 0.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    // Half a unit of the last shown decimal: about 0.005 for "12.35" and 0.5 for "400". The factor
    // and the small addend keep a stored value that lies exactly on the rounding boundary from
    // failing through binary floating-point error.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) * 1.0001 + 1e-9;
    QVERIFY2(std::fabs(stored - *shown) <= tolerance,
             qPrintable(QString("%1: stored %2, row %3").arg(what).arg(stored, 0, 'g', 10).arg(cell)));
}

} // namespace

void UnitStoreRoadTest::road_data() {
    QTest::addColumn<int>("fixture");
    QTest::addColumn<bool>("international");
    QTest::addColumn<QString>("region");
    QTest::newRow("QbraImperialU") << 0 << false << "U";
    QTest::newRow("QbraInternationalE") << 0 << true << "E";
    QTest::newRow("QdruImperialU") << 1 << false << "U";
    QTest::newRow("QdruInternationalG") << 1 << true << "G";
    QTest::newRow("KrveImperialU") << 2 << false << "U";
    QTest::newRow("KrveInternationalE") << 2 << true << "E";
}

void UnitStoreRoadTest::road() {
    QFETCH(int, fixture);
    QFETCH(bool, international);
    QFETCH(QString, region);
    engine::DefaultsRecord defaults = fixture == 0   ? QbraImperialVc()
                                      : fixture == 1 ? QdruImperial()
                                                     : ImperialKrve();
    // The range is replaced before International() runs, so both QBRA rows of the table search in
    // CB.
    if (fixture == 0) {
        defaults.range = "CB";
    }
    if (international) {
        defaults = International(defaults);
    }
    UnitWindowTestBed bed;
    bed.state.RegionCode = region.toStdString();
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    Activate(window.get());
    Find<QTabWidget>(window.get(), "sstFCU")->setCurrentIndex(1);
    window->AddNew();
    Find<QLineEdit>(window.get(), "txtUnitTag")->setText("ROAD-1");
    // Messages from AddNew are dropped here, so the check below judges Execute alone.
    bed.messages.shown.clear();
    window->Execute();
    QVERIFY2(bed.messages.shown.empty(), qPrintable(bed.messages.Texts().join(" | ")));
    auto* grid = Find<QTableWidget>(window.get(), "fgModel");
    // Candidates start at row 2, and an empty model cell there counts as no candidate. The row
    // count is tested first, so the cell is read only when the row exists.
    QVERIFY2(grid->rowCount() > 2 && !GridText(window.get(), 2, 1).isEmpty(), "no candidate listed");
    // Takes the row Execute highlighted; a current row of -1, 0 or 1 is no candidate and falls
    // back to row 2.
    const int picked = grid->currentRow() >= 2 ? grid->currentRow() : 2;
    QStringList row;
    for (int column = 0; column < 14; ++column) {
        row << GridText(window.get(), picked, column);
    }
    grid->setCurrentCell(picked, 1);
    bed.messages.answers = {true};
    window->Pick();
    window->Update();
    // The tag is padded in this text: ROAD-1 is followed by seven spaces, FCU-1 in
    // UnitStoreUpdateTest by eight, so "is saved" starts at the same place.
    QVERIFY2(bed.messages.Texts().contains("Unit Tag ROAD-1       is saved"),
             qPrintable(bed.messages.Texts().join(" | ")));

    const engine::ProjectFiles project = bed.Project("Tower");
    const auto stored = engine::FindUnitRecord(project, "ROAD-1");
    QVERIFY(stored.has_value());
    const engine::SpeedPerformance* block = SpeedBlock(*stored, false);
    QVERIFY(block != nullptr);
    const char* names[] = {"AFR", "TotCap", "SenCap", "ldb", "lwb", "EWT", "LWT", "wfr", "wpd"};
    const double figures[] = {block->AFR, block->TotCap, block->SenCap, block->ldb, block->lwb,
                              block->EWT, block->LWT,    block->wfr,    block->wpd};
    // Column 3 + i holds figure i: AFR is in column 3, TotCap in 4 and wpd in 11. The names, the
    // figures and the grid columns must keep the same order.
    for (int i = 0; i < 9; ++i) {
        CompareToCell(figures[i], row[3 + i], names[i]);
    }
    QCOMPARE(QString::fromStdString(stored->model), row[1].trimmed());
    QCOMPARE(stored->CW.EDB, defaults.CW.EDB);
    QCOMPARE(stored->unit.Temp, defaults.unit.Temp);
    QCOMPARE(stored->unit.AFR, defaults.unit.AFR);
    QVERIFY(stored->Selected.IsTrue());
    // The expected code is composed again from the stored record's own fields and the region, so
    // this proves that noman agrees with the fields saved beside it.
    QCOMPARE(stored->noman, rt::Trim(ComposeModelCode({stored->series,
                                                       stored->model,
                                                       stored->Type,
                                                       stored->range,
                                                       stored->CoilType,
                                                       stored->rows,
                                                       stored->ps,
                                                       stored->Hand,
                                                       {stored->Opt, stored->sq}},
                                                      bed.state.RegionCode)));
    QCOMPARE(engine::ReadProjectRecord(project).record.RevisionDate, rt::Today());
    // EditMode is "Add" while a unit is being entered; a completed store must empty it and end the
    // editing.
    QVERIFY(bed.state.EditMode.empty());
    QVERIFY(!window->EditingUnit());
    // QdruInternationalG is the one row that comes here: region G must store the text "0", while U
    // and E must store a number above zero.
    if (region == "G") {
        QCOMPARE(QString::fromStdString(stored->UnitMLP), QString("0"));
    } else {
        QVERIFY2(rt::Val(stored->UnitMLP) > 0, stored->UnitMLP.c_str());
    }
}

QTEST_MAIN(UnitStoreRoadTest)
#include "UnitStoreRoadTest.moc"
