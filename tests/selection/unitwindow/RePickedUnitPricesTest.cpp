// A QBRA unit stored in region R (size 05 with an extended drain pan, the nylon filter, blue fins and a
// powder-coated casing: 525 / 48 / 66 on the demo tables) and picked again in region S, which prices no
// units. Picked as the same size with the same items it keeps the prices it was stored with; picked as
// another size, or stored with an item taken away or added after the pick, it is stored as a new unit is
// stored there, at 0. The stored prices are read back, the candidate grid shows the picked row at the unit's
// own price, after the pick and after Update, and the price
// summary, the price break-up and the order form show the unit at its stored prices.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/NumberText.h"
#include "reports/OrderForm.h"
#include "reports/PriceSummary.h"
#include "reports/breakup/PriceBreakUp.h"
#include "selection/store/ShowUnitPanel.h"
#include "tests/reports/package/PackageParts.h"

#include <QListWidgetItem>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;
using selvane::testing::PackageSheet;
using selvane::testing::ReadPackage;

namespace {

namespace fs = std::filesystem;

const QString kTag = QStringLiteral("R-03");
const QString kPowderCoating = QStringLiteral("Powder Coating for Casing");

// The bed's program folder made fit for the reports: the templates and the pictures.
void PrepareReports(const UnitWindowTestBed& bed) {
    selvane::testing::CopyBuiltProgramFiles(
        bed.state.ProgramFolder, {"lq.jpg", "hand.jpg", "RuviDIR.uro", "nc.bmp", "PriceBreakUp.xlsx"});
}

void Press(QWidget* window, const char* button) {
    Find<QToolButton>(window, button)->click();
}

// The item of that text ticked or unticked, as a click on its box does.
void Tick(QWidget* window, const char* list, const QString& text, bool ticked) {
    auto* items = Find<CheckListBox>(window, list);
    items->item(Position(items, text))->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Execute, every question answered Yes, and a double click on the candidate of that size.
void ExecuteAndPick(UnitWindowTestBed& bed, frmFCUSelect& window, const QString& size) {
    bed.messages.answers = {true, true, true, true};
    Press(&window, "cmdCalculate");
    auto* grid = Find<QTableWidget>(&window, "fgModel");
    int row = -1;
    for (int r = 2; r < grid->rowCount() && row < 0; ++r) {
        if (GridText(&window, r, 1).trimmed() == size) {
            row = r;
        }
    }
    QVERIFY2(row >= 2, qPrintable("no candidate of size " + size + ": " + bed.messages.Texts().join(" | ")));
    grid->setCurrentCell(row, 1);
    emit grid->cellDoubleClicked(row, 1);
    QCOMPARE(GridText(&window, 2, 1).trimmed(), size);
}

void Update(UnitWindowTestBed& bed, frmFCUSelect& window) {
    bed.messages.shown.clear();
    Press(&window, "cmdUpdate");
    QCOMPARE(bed.messages.Texts(), QStringList{"Unit Tag " + kTag.leftJustified(12) + " is saved"});
}

struct Prices {
    double unit = 0;
    double options = 0;
    double requests = 0;
    double Total() const { return unit + options + requests; }
};

Prices StoredPrices(const engine::UnitRecord& unit) {
    return {rt::Val(unit.UnitMLP), rt::Val(unit.OptMLP), rt::Val(unit.SQMlp)};
}

// "   E [30]+F1 [18]": the sum of the prices in brackets.
double BracketSum(const std::string& text) {
    double sum = 0;
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
        sum += rt::Val(text.substr(open + 1));
    }
    return sum;
}

} // namespace

class RePickedUnitPricesTest : public QObject {
    Q_OBJECT

private slots:
    void keptOnlyForTheSameModel_data();
    void keptOnlyForTheSameModel();
};

void RePickedUnitPricesTest::keptOnlyForTheSameModel_data() {
    QTest::addColumn<QString>("size");          // picked in region S
    QTest::addColumn<QString>("tickedAfter");   // an item ticked after the pick
    QTest::addColumn<QString>("untickedAfter"); // an item unticked after the pick
    QTest::addColumn<double>("storedUnit");     // the prices stored in region S
    QTest::addColumn<double>("storedOptions");
    QTest::addColumn<double>("storedRequests");
    QTest::addColumn<double>("tableOptions"); // the items as the tables of regions U and R price them
    QTest::addColumn<double>("tableRequests");
    const QString none;
    QTest::newRow("the same size and items keep their prices")
        << "05" << none << none << 525.0 << 48.0 << 66.0 << 48.0 << 66.0;
    QTest::newRow("another size is stored at 0") << "06" << none << none << 0.0 << 0.0 << 0.0 << 53.0 << 71.0;
    QTest::newRow("an item taken away is stored at 0")
        << "05" << none << kPowderCoating << 0.0 << 0.0 << 0.0 << 48.0 << 23.0;
    QTest::newRow("an item added is stored at 0")
        << "05" << QStringLiteral("Inlet Duct Flange") << none << 0.0 << 0.0 << 0.0 << 48.0 << 99.0;
}

void RePickedUnitPricesTest::keptOnlyForTheSameModel() {
    QFETCH(QString, size);
    QFETCH(QString, tickedAfter);
    QFETCH(QString, untickedAfter);
    const bool itemsChanged = !tickedAfter.isEmpty() || !untickedAfter.isEmpty();
    QFETCH(double, storedUnit);
    QFETCH(double, storedOptions);
    QFETCH(double, storedRequests);
    QFETCH(double, tableOptions);
    QFETCH(double, tableRequests);
    UnitWindowTestBed bed;
    PrepareReports(bed);
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    defaults.unitTag = kTag.toStdString();
    bed.WriteProject("Tower", defaults);

    // Region R: Add New, the items ticked, size 05 picked and stored.
    bed.state.RegionCode = "R";
    {
        auto window = bed.Open("Tower");
        QVERIFY(window != nullptr);
        window->show();
        Press(window.get(), "cmdAdd");
        Tick(window.get(), "lstOption", "Extended Drain Pan", true);
        Tick(window.get(), "lstOption", "6mm Nylon Filter media with Rail", true);
        Tick(window.get(), "lstSQ", "Blue Fin", true);
        Tick(window.get(), "lstSQ", kPowderCoating, true);
        ExecuteAndPick(bed, *window, QStringLiteral("05"));
        Update(bed, *window);
    }
    const std::optional<engine::UnitRecord> inR = engine::FindUnitRecord(bed.Project("Tower"), "R-03");
    QVERIFY(inR.has_value());
    const Prices pricedInR = StoredPrices(*inR);
    QCOMPARE(pricedInR.unit, 525.0);
    QCOMPARE(pricedInR.options, 48.0);
    QCOMPARE(pricedInR.requests, 66.0);

    // Region S: the unit shown, Edit, picked again.
    bed.state.RegionCode = "S";
    auto window = bed.Open("Tower");
    QVERIFY(window != nullptr);
    window->show();
    window->LoadUnitData({"R-03"});
    Press(window.get(), "cmdEdit");
    ExecuteAndPick(bed, *window, size);
    QCOMPARE(GridText(window.get(), 2, 12), QString::fromStdString(PriceCell(window->Unit().UnitMLP)));
    QCOMPARE(rt::Val(window->Unit().UnitMLP), itemsChanged ? 525.0 : storedUnit);
    if (!tickedAfter.isEmpty()) {
        Tick(window.get(), "lstSQ", tickedAfter, true);
    }
    if (!untickedAfter.isEmpty()) {
        Tick(window.get(), "lstSQ", untickedAfter, false);
    }
    Update(bed, *window);

    const std::optional<engine::UnitRecord> inS = engine::FindUnitRecord(bed.Project("Tower"), "R-03");
    QVERIFY(inS.has_value());
    QCOMPARE(QString::fromStdString(inS->model).trimmed(), size);
    const Prices stored = StoredPrices(*inS);
    // The picked row shows the unit price stored, the M.L.P. box the unit's total.
    QCOMPARE(GridText(window.get(), 2, 12), QString::fromStdString(PriceCell(inS->UnitMLP)));
    QCOMPARE(rt::Val(Find<QLabel>(window.get(), "lblMLP")->text().toStdString()), stored.Total());
    QCOMPARE(stored.unit, storedUnit);
    QCOMPARE(stored.options, storedOptions);
    QCOMPARE(stored.requests, storedRequests);

    // The price summary: the unit's list prices and their total.
    const fs::path program = bed.state.ProgramFolder;
    const PackageSheet summary = ReadPackage(reports::PriceForm(program, "Tower").file).Sheet("Summary");
    QCOMPARE(summary.Cell("I7").number, stored.unit);
    QCOMPARE(summary.Cell("J7").number, stored.options);
    QCOMPARE(summary.Cell("K7").number, stored.requests);
    QCOMPARE(summary.Cell("L7").number, stored.Total());

    // The price break-up of an installation of region S: the unit's model price, its items.
    bool warned = true;
    const reports::BreakUpProject project{program, bed.Project("Tower"), "Tower", &warned};
    reports::BreakUpReport breakUp = reports::PriceBreakUpME(project);
    const PackageSheet line = ReadPackage(reports::SaveBreakUp(breakUp, project)).sheets.at(0);
    QCOMPARE(QString::fromStdString(line.Cell("A6").text).trimmed(), kTag);
    QCOMPARE(line.Cell("D6").number, stored.unit);
    QCOMPARE(line.Cell("J6").number, tableOptions);
    QCOMPARE(line.Cell("U6").number, tableRequests);
    QCOMPARE(line.Cell("V6").number, stored.unit + tableOptions + tableRequests);

    // The order form: the line's stored prices beside its options broken up.
    const reports::OrderFormResult order = reports::ExportProjectOrderForm(
        program, "Tower", "S", reports::SeriesButtons{true, false, false, false}, 0.85F, warned);
    const selvane::testing::PackageWorkbook book = ReadPackage(order.file);
    const auto sheet = std::find_if(book.sheets.begin(), book.sheets.end(),
                                    [](const PackageSheet& s) { return s.name.starts_with("QBRA"); });
    QVERIFY(sheet != book.sheets.end());
    const PackageSheet& form = *sheet;
    QCOMPARE(form.Cell("C6").text, size.toStdString());
    QCOMPARE(form.Cell("M6").number, stored.unit);
    QCOMPARE(form.Cell("N6").number, stored.options);
    QCOMPARE(form.Cell("O6").number, stored.requests);
    QCOMPARE(BracketSum(form.Cell("T6").text), tableOptions);
}

QTEST_MAIN(RePickedUnitPricesTest)
#include "RePickedUnitPricesTest.moc"
