// The walk of the multi-unit window over a checked input sheet, on the demo databases: per series and unit
// system the highlighted candidate of each row is picked and stored as the row asked; and a table of walks
// that pass over saved rows, skip rows with ">", meet a tag the project holds, close midway, read range
// codes as typed, or end at once. The engineer's file is only read; the copy with the marks is written.
#include "selection/automated/SheetWalk.h"
#include "AutomatedTestBed.h"
#include "engine/data/EngineeringDatabase.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/NumberText.h"
#include "platform/workbook/WorkbookCopy.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/inputsheet/SheetLimits.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/store/UnitStore.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;
using workbook::Value;

namespace {

using Cells = std::vector<std::pair<std::uint32_t, Value>>;

// The defaults of a project in the other unit system, converted through the demo conversion table.
engine::DefaultsRecord InternationalOf(engine::DefaultsRecord d) {
    db::Connection engineering = engine::OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
    const engine::ConversionTable table = engine::LoadConversionTable(engineering);
    const engine::UnitCaptions from = d.unit;
    d.Units = "International";
    d.unit = {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"};
    const auto convert = [&table](double& value, const std::string& source, const std::string& target) {
        value = engine::UnitConvert(table, value, source, target);
    };
    convert(d.AFR, from.AFR, d.unit.AFR);
    convert(d.esp, from.esp, d.unit.esp);
    for (double* temperature : {&d.CW.EDB, &d.CW.EWB, &d.CW.ldb, &d.CW.lwb, &d.CW.EWT, &d.CW.LWT}) {
        convert(*temperature, from.Temp, d.unit.Temp);
    }
    convert(d.CW.TotCap, from.cap, d.unit.cap);
    convert(d.CW.SenCap, from.cap, d.unit.cap);
    convert(d.CW.wfr, from.wfr, d.unit.wfr);
    convert(d.CW.wpd, from.wpd, d.unit.wpd);
    return d;
}

engine::DefaultsRecord Project(int series, bool international) {
    engine::DefaultsRecord d = series == 1 ? QdruImperial() : QbraImperialVc();
    if (series == 2) {
        d.series = "KRVE";
        d.range = "CC";
        d.ps = "220/240 50 Hz.";
    }
    return international ? InternationalOf(d) : d;
}

// A unit row with the project's design conditions, its air flow and duties scaled.
Cells ConditionsRow(const engine::DefaultsRecord& d, const char* tag, double scale, double quantity) {
    return {{kTagColumn, Value::Text(tag)},
            {kLocationColumn, Value::Text("Level 2")},
            {kRangeColumn, Value::Text(d.range)},
            {kAirFlowColumn, Value::Number(d.AFR * scale)},
            {kEspColumn, Value::Number(d.esp)},
            {kDryBulbColumn, Value::Number(d.CW.EDB)},
            {kWetBulbColumn, Value::Number(d.CW.EWB)},
            {kTotalDutyColumn, Value::Number(d.CW.TotCap * scale)},
            {kSensibleDutyColumn, Value::Number(d.CW.SenCap * scale)},
            {kLeavingDryBulbColumn, Value::Number(d.CW.ldb)},
            {kLeavingWetBulbColumn, Value::Number(d.CW.lwb)},
            {kEnteringWaterColumn, Value::Number(d.CW.EWT)},
            {kLeavingWaterColumn, Value::Number(d.CW.LWT)},
            {kWaterFlowColumn, Value::Number(d.CW.wfr * scale)},
            {kQuantityColumn, Value::Number(quantity)}};
}

Cells With(Cells row, std::uint32_t column, Value value) {
    for (auto& cell : row) {
        if (cell.first == column) {
            cell.second = std::move(value);
            return row;
        }
    }
    row.emplace_back(column, std::move(value));
    return row;
}

// The multi-unit window on a project, with its walk over a sheet written through the workbook layer.
class Walk {
public:
    Walk(const engine::DefaultsRecord& defaults, const std::vector<Cells>& rows) : bed(defaults) {
        input = bed.WriteSheet(InputWorkbook(rows));
        Open();
    }
    Walk(const engine::DefaultsRecord& defaults, const std::filesystem::path& fixture) : bed(defaults) {
        input = bed.Program() / fixture.filename();
        std::filesystem::copy_file(fixture, input);
        Open();
    }

    void Start() {
        bytes = AutomatedTestBed::Bytes(input);
        walk->Start(std::make_shared<workbook::WorkbookCopy>(input));
    }
    // Checks the sheet as the check window does, then walks the checked copy; returns what the check found.
    SheetCheckResult CheckAndStart() {
        bytes = AutomatedTestBed::Bytes(input);
        auto book = std::make_shared<workbook::WorkbookCopy>(input);
        const SheetCheckSetup setup = ReadSheetCheckSetup(bed.Program(), AutomatedTestBed::kProject,
                                                          bed.state.ProjectTempUnit, bed.state.RegionCode);
        const SheetCheckResult result = ValidateInputSheet(book->Book().ActiveSheet(), setup.setting);
        walk->Start(book);
        return result;
    }
    bool CandidatesListed() { return !GridText(window.get(), 2, 1).trimmed().isEmpty(); }
    // Double-clicks the candidate the search highlighted (the first when there is only one) and returns
    // the texts of its row.
    QStringList PickHighlighted() {
        auto* grid = Find<QTableWidget>(window.get(), "fgModel");
        const int row = grid->currentRow() >= 2 ? grid->currentRow() : 2;
        QStringList cells;
        for (int column = 0; column < 14; ++column) {
            cells << GridText(window.get(), row, column);
        }
        grid->setCurrentCell(row, 1);
        emit grid->cellDoubleClicked(row, 1);
        return cells;
    }
    void Next() { Find<QToolButton>(window.get(), "Command3")->click(); }
    QString Input(const char* box) { return Find<QLineEdit>(window.get(), box)->text(); }
    QString Range() { return Find<ChoiceBox>(window.get(), "cboRange")->Value(); }

    std::vector<engine::UnitRecord> Stored() const {
        std::vector<engine::UnitRecord> units;
        for (const engine::UnitRecord& record :
             engine::ReadUnitFile(bed.Project(AutomatedTestBed::kProject)).records) {
            if (HoldsUnit(record)) {
                units.push_back(record);
            }
        }
        return units;
    }
    // The copy the walk wrote into Reports.
    std::optional<workbook::Workbook> Copy() const {
        const std::filesystem::path file = bed.Reports() / "Tower A Automated Selection.xlsx";
        if (!std::filesystem::exists(file)) {
            return std::nullopt;
        }
        return workbook::ReadWorkbook(file);
    }
    bool InputUnchanged() const { return AutomatedTestBed::Bytes(input) == bytes; }

    AutomatedTestBed bed;
    std::filesystem::path input;
    QByteArray bytes;
    std::unique_ptr<frmFCUSelect> window;
    SheetWalk* walk = nullptr;

private:
    void Open() {
        window = bed.Open(AutomatedTestBed::kProject, kMultiUnitWindow);
        QVERIFY(window != nullptr);
        Activate(window.get());
        walk = new SheetWalk(bed.state, bed.messages, *window);
    }
};

// A stored figure agrees with the grid cell it was picked from to the decimals the cell shows.
bool AgreesWithCell(double stored, const QString& cell) {
    const std::string text = cell.trimmed().toStdString();
    const std::optional<double> shown = rt::ParseNumber(text);
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return shown && std::fabs(stored - *shown) <= 0.50001 * std::pow(10.0, -decimals) + 1e-9;
}

// The rows of a test over every series that the walk takes, in both unit systems.
void SeriesAndUnitSystems() {
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("international");
    for (int series = 0; series < 3; ++series) {
        const char* name = series == 0 ? "QBRA" : series == 1 ? "QDRU" : "KRVE";
        QTest::addRow("%s Imperial", name) << series << false;
        QTest::addRow("%s International", name) << series << true;
    }
}

QString Q(const workbook::Workbook& book, const char* cell) {
    return QString::fromStdString(book.ActiveSheet().ValueAt(cell).ToText());
}

} // namespace

class SheetWalkTest : public QObject {
    Q_OBJECT

private slots:
    void eachRowStoresThePickedCandidate_data();
    void eachRowStoresThePickedCandidate();
    void scenarios_data();
    void scenarios();
    void failedStoreLeavesTheRowUnmarked();
    void rangeCodes_data();
    void rangeCodes();
    void theCheckForeseesTheWalk_data();
    void theCheckForeseesTheWalk();
};

void SheetWalkTest::eachRowStoresThePickedCandidate_data() {
    SeriesAndUnitSystems();
}

// Three rows, each picked at its highlighted candidate: the stored units are the rows picked, with the
// rows' tags and quantities; Q reads "Saved" in the copy, and the engineer's file keeps its bytes.
void SheetWalkTest::eachRowStoresThePickedCandidate() {
    QFETCH(int, series);
    QFETCH(bool, international);
    const engine::DefaultsRecord defaults = Project(series, international);
    Walk walk(defaults, {ConditionsRow(defaults, "W-1", 1, 2), ConditionsRow(defaults, "W-2", 1.5, 1),
                         ConditionsRow(defaults, "W-3", series == 1 ? 1.25 : 0.75, 4)});
    walk.Start();
    std::vector<QStringList> picked;
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(walk.walk->SheetRow(), std::uint32_t(7 + row));
        QCOMPARE(walk.Input("txtUnitTag"), QStringLiteral("W-%1").arg(row + 1));
        QVERIFY2(!GridText(walk.window.get(), 2, 1).isEmpty(),
                 qPrintable("no candidate: " + walk.bed.messages.Texts().join(" | ")));
        picked.push_back(walk.PickHighlighted());
    }
    QCOMPARE(walk.walk->SheetRow(), std::uint32_t(0));
    QVERIFY(walk.bed.messages.Texts().contains("Import Process is complete"));
    for (const WindowMessage& message : walk.bed.messages.shown) {
        QVERIFY2(message.icon != WindowMessage::Icon::Critical, qPrintable(message.text));
    }
    QVERIFY(Find<QToolButton>(walk.window.get(), "Command3")->isHidden());

    const std::vector<engine::UnitRecord> stored = walk.Stored();
    QCOMPARE(stored.size(), std::size_t(3));
    const double quantities[] = {2, 1, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::UnitRecord& unit = stored[i];
        QCOMPARE(QString::fromStdString(unit.unitTag).trimmed(), QStringLiteral("W-%1").arg(i + 1));
        QCOMPARE(unit.qty, quantities[i]);
        QCOMPARE(QString::fromStdString(unit.model).trimmed(), picked[i][1].trimmed());
        const engine::SpeedPerformance* block = SpeedBlock(unit, false);
        QVERIFY(block != nullptr);
        const double figures[] = {block->AFR, block->TotCap, block->SenCap, block->ldb, block->lwb,
                                  block->EWT, block->LWT,    block->wfr,    block->wpd};
        for (int column = 0; column < 9; ++column) {
            QVERIFY2(AgreesWithCell(figures[column], picked[i][3 + column]),
                     qPrintable(QStringLiteral("unit %1 column %2: stored %3, row %4")
                                    .arg(i + 1)
                                    .arg(3 + column)
                                    .arg(figures[column], 0, 'g', 10)
                                    .arg(picked[i][3 + column])));
        }
        QCOMPARE(unit.unit.AFR, defaults.unit.AFR);
        QVERIFY(unit.Selected.IsTrue());
    }
    const auto copy = walk.Copy();
    QVERIFY(copy.has_value());
    QCOMPARE(Q(*copy, "Q7"), QStringLiteral("Saved"));
    QCOMPARE(Q(*copy, "Q8"), QStringLiteral("Saved"));
    QCOMPARE(Q(*copy, "Q9"), QStringLiteral("Saved"));
    QCOMPARE(Q(*copy, "A9"), QStringLiteral("W-3"));
    QVERIFY(walk.InputUnchanged());
}

// What each walk does: "pick" picks the highlighted candidate, "next" presses ">", "close" closes the
// window; then what it leaves: units stored by tag, the marks of Q in the copy (written at the end or the
// closing), the row the walk is at and the messages it gave.
void SheetWalkTest::scenarios_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("marks"); // Q7, Q8, Q9
    QTest::addColumn<QString>("message");
    QTest::newRow("rows 7 and 8 saved: the walk starts at 9")
        << "saved7and8" << QStringList{"pick"} << QStringList{"S-3"}
        << QStringList{"Saved", " Saved", "Saved"} << "Import Process is complete";
    QTest::newRow("> on every row: nothing stored")
        << "three" << QStringList{"next", "next", "next"} << QStringList{} << QStringList{"", "", ""}
        << "Import Process is complete";
    QTest::newRow("a tag the project holds: unmarked, and the walk goes on")
        << "duplicated" << QStringList{"pick", "pick", "pick"} << QStringList{"S-1", "S-3"}
        << QStringList{"Saved", "", "Saved"}
        << "Unit Tag already exists. Please provide a unique Unit Tag within the project";
    QTest::newRow("closed midway: the marks so far")
        << "three" << QStringList{"pick", "close"} << QStringList{"S-1"} << QStringList{"Saved", "", ""}
        << "Unit Tag S-1          is saved";
    // The units below an empty row 7 are not read, and the end of the walk says so.
    QTest::newRow("row 7 empty: the walk ends at once")
        << "xls" << QStringList{} << QStringList{} << QStringList{"", "", "Saved"}
        << "Import Process is complete\r\nNo unit row was read: row 7 has no air flow, duties or entering "
           "water, and the rows below an empty row 7 are not read.";
}

void SheetWalkTest::scenarios() {
    QFETCH(QString, sheet);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, marks);
    QFETCH(QString, message);
    const engine::DefaultsRecord defaults = QbraImperialVc();
    std::vector<Cells> rows{ConditionsRow(defaults, "S-1", 1, 1), ConditionsRow(defaults, "S-2", 1.5, 1),
                            ConditionsRow(defaults, "S-3", 1, 1)};
    if (sheet == QStringLiteral("saved7and8")) {
        rows[0] = With(rows[0], kSavedColumn, Value::Text("Saved"));
        rows[1] = With(rows[1], kSavedColumn, Value::Text(" Saved"));
    } else if (sheet == QStringLiteral("duplicated")) {
        rows[1] = With(rows[1], kTagColumn, Value::Text("S-1 "));
    }
    std::unique_ptr<Walk> walk =
        sheet == QStringLiteral("xls")
            ? std::make_unique<Walk>(
                  defaults,
                  std::filesystem::path(SELVANE_SOURCE_DIR "/tests/fixtures/workbook/InputSheet.xls"))
            : std::make_unique<Walk>(defaults, rows);
    walk->Start();
    for (const QString& step : steps) {
        if (step == QStringLiteral("pick")) {
            walk->PickHighlighted();
        } else if (step == QStringLiteral("next")) {
            walk->Next();
        } else {
            QVERIFY(walk->window->close());
        }
    }
    QStringList tags;
    for (const engine::UnitRecord& unit : walk->Stored()) {
        tags << QString::fromStdString(unit.unitTag).trimmed();
    }
    QCOMPARE(tags, stored);
    QVERIFY2(walk->bed.messages.Texts().contains(message),
             qPrintable(walk->bed.messages.Texts().join(" | ")));
    QCOMPARE(walk->walk->SheetRow(), std::uint32_t(0));
    const auto copy = walk->Copy();
    QVERIFY(copy.has_value());
    QCOMPARE((QStringList{Q(*copy, "Q7"), Q(*copy, "Q8"), Q(*copy, "Q9")}), marks);
    QVERIFY(walk->InputUnchanged());
    if (steps.contains(QStringLiteral("close"))) {
        QVERIFY(walk->bed.state.EditMode.empty());
        QVERIFY(!walk->bed.messages.Texts().contains("Import Process is complete"));
    } else {
        // The end of the walk ends the Add mode too: the window has no Cancel to end it with.
        QVERIFY(walk->bed.state.EditMode.empty());
        QVERIFY(!walk->window->EditingUnit());
        QCOMPARE(Find<QTableWidget>(walk->window.get(), "fgModel")->rowCount(), 3);
        QVERIFY(Find<QToolButton>(walk->window.get(), "Command3")->isHidden());
    }
}

// A unit file that cannot take another record (it is read-only): each pick tells why, no row is marked, and
// the walk goes on to its end.
void SheetWalkTest::failedStoreLeavesTheRowUnmarked() {
    const engine::DefaultsRecord defaults = QbraImperialVc();
    Walk walk(defaults, {ConditionsRow(defaults, "F-1", 1, 1), ConditionsRow(defaults, "F-2", 1, 1)});
    const std::filesystem::path units = walk.bed.Project(AutomatedTestBed::kProject).UnitsPath();
    {
        QFile readOnly(QString::fromStdString(units.string()));
        QVERIFY(readOnly.open(QIODevice::WriteOnly));
        readOnly.write(QByteArray(100, 'x'));
    }
    std::filesystem::permissions(units,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    walk.Start();
    walk.PickHighlighted();
    QCOMPARE(walk.walk->SheetRow(), std::uint32_t(8));
    walk.PickHighlighted();
    QCOMPARE(walk.walk->SheetRow(), std::uint32_t(0));
    int failures = 0;
    for (const WindowMessage& message : walk.bed.messages.shown) {
        failures += message.icon == WindowMessage::Icon::Critical ? 1 : 0;
    }
    QCOMPARE(failures, 2);
    QCOMPARE(AutomatedTestBed::Bytes(units), QByteArray(100, 'x'));
    const auto copy = walk.Copy();
    QVERIFY(copy.has_value());
    QCOMPARE(Q(*copy, "Q7"), QString());
    QCOMPARE(Q(*copy, "Q8"), QString());
}

void SheetWalkTest::rangeCodes_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("range"); // the range the row is selected in; empty: the row is refused
    const struct {
        int series;
        const char* code;
        const char* range;
    } cases[] = {
        {0, "CB", "CB"}, {0, "CE", "CE"}, {0, "VE", "VE"}, {0, "", "VC"},   {0, "HW", ""}, {0, "CC", ""},
        {0, "ZZ", ""},   {0, "ce", ""},   {0, "CE ", ""},  {1, "CB", "CB"}, {1, "CE", ""}, {1, "CC", ""},
        {2, "HW", "HW"}, {2, "CM", "CM"}, {2, "", "CC"},   {2, "CE", ""},   {2, "CB", ""}, {2, "hw", ""},
    };
    for (const auto& c : cases) {
        const char* series = c.series == 0 ? "QBRA" : c.series == 1 ? "QDRU" : "KRVE";
        QTest::addRow("%s \"%s\"", series, c.code) << c.series << c.code << c.range;
    }
}

// Column C through the walk: a code of one of the series' ranges selects the row in that range and an empty
// one in the project's; any other code (another series' code, letter case, a blank behind it) refuses the
// row with a message, lists no candidate and stores nothing, and ">" goes on.
void SheetWalkTest::rangeCodes() {
    QFETCH(int, series);
    QFETCH(QString, code);
    QFETCH(QString, range);
    const engine::DefaultsRecord defaults = Project(series, false);
    Walk walk(defaults,
              {With(ConditionsRow(defaults, "R-1", 1, 1), kRangeColumn, Value::Text(code.toStdString()))});
    walk.Start();
    QCOMPARE(walk.Input("txtUnitTag"), QStringLiteral("R-1"));
    const QStringList said = walk.bed.messages.Texts();
    if (range.isEmpty()) {
        const QString refusal = QStringLiteral("Row 7: The range code \"%1\" is not a range of the %2 series")
                                    .arg(code, QString::fromStdString(defaults.series));
        QVERIFY2(said.size() == 1 && said[0].startsWith(refusal), qPrintable(said.join(" | ")));
        QVERIFY(!walk.CandidatesListed());
        walk.Next();
        QVERIFY(walk.Stored().empty());
    } else {
        QVERIFY(walk.Range().startsWith(range));
        QVERIFY2(walk.CandidatesListed(), qPrintable(said.join(" | ")));
        walk.PickHighlighted();
        const std::vector<engine::UnitRecord> stored = walk.Stored();
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(stored[0].range), range);
    }
    QCOMPARE(walk.walk->SheetRow(), std::uint32_t(0));
    const auto copy = walk.Copy();
    QVERIFY(copy.has_value());
    QCOMPARE(Q(*copy, "Q7"), range.isEmpty() ? QString() : QStringLiteral("Saved"));
}

void SheetWalkTest::theCheckForeseesTheWalk_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("international");
    QTest::addColumn<QString>("basis"); // of the defaults; "" ticks no basis and no cooling water side
    for (int series = 0; series < 3; ++series) {
        const char* name = series == 0 ? "QBRA" : series == 1 ? "QDRU" : "KRVE";
        for (const bool international : {false, true}) {
            for (const char* basis : {"", "AFR", "TC", "SC"}) {
                QTest::addRow("%s %s %s", name, international ? "International" : "Imperial",
                              *basis != 0 ? basis : "no basis")
                    << series << international << QString::fromLatin1(basis);
            }
        }
    }
}

// The check judges each row as the walk will, which picks the highlighted candidate wherever one is listed:
// every reason the check gives is told by the walk and stands in column R of the walk's copy; a row refused
// by its inputs lists no candidate; and the units stored are exactly those of the rows the check lets pass
// or finds searched with a value set otherwise. Rows that break each rule the walk refuses by, per series,
// unit system and basis of the defaults (defaults that tick none leave the buttons of the window's set-up
// chosen, also after a stored unit of another basis was shown there): inputs the basis asks for or leaves
// free, a tag longer than the unit file keeps, and tags the unit file will hold by then (the tag of a row
// stored before, the same tag with a no-break space behind it, the tag of a row refused before).
void SheetWalkTest::theCheckForeseesTheWalk() {
    QFETCH(int, series);
    QFETCH(bool, international);
    QFETCH(QString, basis);
    // On a duty basis the search takes each tolerance as a band around the duty: wide ones, so that every
    // series lists candidates for the rows it searches.
    engine::DefaultsRecord d =
        basis.endsWith('C') ? WideBand(Project(series, international)) : Project(series, international);
    d.Basis = basis.toStdString();
    if (basis.isEmpty()) {
        d.CW.totcapopt = "";
    }
    const bool krve = series == 2;
    const auto temperature = [&d](double fahrenheit) {
        return engine::TextAsShown(d.unit.Temp) == "°F" ? fahrenheit : (fahrenheit - 32) / 1.8;
    };
    std::vector<Cells> rows{
        ConditionsRow(d, "OK", 1, 1),
        With(ConditionsRow(d, "ZZ", 1, 1), kRangeColumn, Value::Text("ZZ")),
        With(ConditionsRow(d, "OTHER", 1, 1), kRangeColumn, Value::Text(krve ? "CE" : "HW")),
        With(ConditionsRow(d, "", 1, 1), kTagColumn, Value::Text("")),
        With(ConditionsRow(d, "AIR", 1, 1), kWetBulbColumn, Value::Number(d.CW.EDB)),
        With(ConditionsRow(d, "WATER", 1, 1), kLeavingWaterColumn, Value::Number(d.CW.EWT)),
        With(ConditionsRow(d, "QTY", 1, 1), kQuantityColumn, Value::Number(40000)),
        ConditionsRow(d, "HELD", 1, 1),
        ConditionsRow(d, "\u03a9-1", 1, 1),
        With(ConditionsRow(d, "AIR HIGH", 1, 1), kAirFlowColumn, Value::Number(d.AFR * 20)),
        With(ConditionsRow(d, "NO AIR", 1, 1), kAirFlowColumn, Value()),
        With(ConditionsRow(d, "NO TOTAL", 1, 1), kTotalDutyColumn, Value()),
        With(ConditionsRow(d, "NO SENSIBLE", 1, 1), kSensibleDutyColumn, Value()),
        With(ConditionsRow(d, "NO LWT", 1, 1), kLeavingWaterColumn, Value()),
        ConditionsRow(d, "OK", 1, 1),
        ConditionsRow(d, "LONGTAG-123456", 1, 1),
        ConditionsRow(d, "ZZ", 1, 1),
        ConditionsRow(d, "ZZ\u00a0", 1, 1),
    };
    if (series != 1) {
        // A range without ESP: the walk searches it at 0 after saying so.
        rows.push_back(
            With(With(ConditionsRow(d, "ESP", 1, 1), kRangeColumn, Value::Text(krve ? "HW" : "CE")),
                 kEspColumn, Value::Number(engine::TextAsShown(d.unit.esp) == "Pa" ? 25 : 0.1)));
    }
    if (krve) {
        // Within the wet-bulb band of its dry bulb, below the catalogue's own wet-bulb range.
        rows.push_back(
            With(With(ConditionsRow(d, "KRVE WB", 1, 1), kDryBulbColumn, Value::Number(temperature(60))),
                 kWetBulbColumn, Value::Number(temperature(50))));
    }
    Walk walk(d, rows);
    engine::UnitRecord held;
    held.unitTag = "HELD";
    held.series = d.series;
    held.Units = d.Units;
    held.unit = d.unit;
    held.range = d.range;
    held.Type = d.Type;
    held.ps = d.ps;
    held.Speed = d.Speed;
    held.CoilType = d.CoilType;
    held.CW = d.CW;
    held.Basis = "SC";
    held.CW.totcapopt = "WFR";
    engine::AppendUnitRecord(walk.bed.Project(AutomatedTestBed::kProject), held);
    // A stored unit shown in the window before the walk chooses its own buttons there.
    walk.window->LoadUnitData({"HELD"});
    QVERIFY(Find<QRadioButton>(walk.window.get(), "optSensible")->isChecked());
    const SheetCheckResult checked = walk.CheckAndStart();

    QStringList expected{QStringLiteral("HELD")};
    QStringList passed;
    QStringList said;
    for (std::uint32_t row = kFirstUnitRow; row < kFirstUnitRow + rows.size(); ++row) {
        const auto reason = std::find_if(checked.reasons.begin(), checked.reasons.end(),
                                         [row](const RowReason& r) { return r.row == row; });
        QCOMPARE(walk.walk->SheetRow(), row);
        const bool listed = walk.CandidatesListed();
        // What the walk tells of this row: its own messages, and (after the messages of the row before it)
        // those of its pick.
        said = walk.bed.messages.Texts();
        walk.bed.messages.shown.clear();
        if (listed) {
            walk.PickHighlighted();
            said += walk.bed.messages.Texts();
        } else {
            walk.Next();
        }
        const QString tag = QString::fromStdString(rows[row - kFirstUnitRow][0].second.Text());
        const QString what = QStringLiteral("row %1: %2").arg(row).arg(said.join(" | "));
        if (reason == checked.reasons.end() || reason->judgement.kind == WalkJudgement::Kind::Changed) {
            QVERIFY2(listed, qPrintable(what));
            expected << tag.left(12);
        }
        if (reason == checked.reasons.end()) {
            passed << tag;
        } else {
            const QString text = QString::fromStdString(reason->judgement.reason);
            QVERIFY2(
                std::any_of(said.begin(), said.end(), [&text](const QString& m) { return m.contains(text); }),
                qPrintable(text + " not told; " + what));
            const bool byTheStore = reason->judgement.reason == kDuplicateTagMessage ||
                                    reason->judgement.reason.find("not saved") != std::string::npos;
            QCOMPARE(listed, reason->judgement.kind == WalkJudgement::Kind::Changed || byTheStore);
        }
    }
    QCOMPARE(walk.walk->SheetRow(), std::uint32_t(0));
    QStringList stored;
    for (const engine::UnitRecord& unit : walk.Stored()) {
        stored << QString::fromStdString(engine::TextAsShown(unit.unitTag));
    }
    QCOMPARE(stored, expected);
    // Let pass: the rows within every rule, and those whose only fault lies in a value their basis leaves
    // free (no basis in the defaults is the air-flow basis of the window).
    const QStringList onTheBasis = basis == QStringLiteral("TC")   ? QStringList{"NO TOTAL"}
                                   : basis == QStringLiteral("SC") ? QStringList{"NO SENSIBLE"}
                                                                   : QStringList{"AIR HIGH", "NO AIR"};
    QStringList free{QStringLiteral("OK")};
    for (const QString tag : {"AIR HIGH", "NO AIR", "NO TOTAL", "NO SENSIBLE"}) {
        if (!onTheBasis.contains(tag)) {
            free << tag;
        }
    }
    QCOMPARE(passed, free << QStringLiteral("ZZ"));
    const auto copy = walk.Copy();
    QVERIFY(copy.has_value());
    for (std::uint32_t row = kFirstUnitRow; row < kFirstUnitRow + rows.size(); ++row) {
        const auto reason = std::find_if(checked.reasons.begin(), checked.reasons.end(),
                                         [row](const RowReason& r) { return r.row == row; });
        // Column R: the reason, then the notes of the row (a value in red that the walk takes).
        const std::string cell = "R" + std::to_string(row);
        const QString columnR = Q(*copy, cell.c_str());
        bool noted = false;
        for (const RowNote& note : checked.notes) {
            if (note.row == row) {
                noted = true;
                QVERIFY2(columnR.contains(QString::fromStdString(note.text)), qPrintable(columnR));
            }
        }
        if (reason == checked.reasons.end()) {
            QVERIFY2(columnR.isEmpty() != noted, qPrintable(columnR));
        } else {
            QVERIFY2(columnR.startsWith(QString::fromStdString(reason->judgement.reason)),
                     qPrintable(columnR));
        }
    }
}

QTEST_MAIN(SheetWalkTest)
#include "SheetWalkTest.moc"
