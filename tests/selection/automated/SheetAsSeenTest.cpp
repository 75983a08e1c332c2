// Input sheets as engineers make them, with a spreadsheet program or a script, through the check window and
// the walk of the multi-unit window: numbers typed as text, formulas saved without their results, hidden and
// filtered rows, an empty row in the middle, a location and a tag longer than the unit file keeps, a no-break
// space and a line break in a tag, and another sheet shown when the workbook was saved. Each sheet is written
// as its package holds it; the walk picks the highlighted candidate of every row that lists one and skips the
// others. What is asserted: column R of the check's copy, the units stored, and the sheet the check read.
// Then one row each, in an Imperial or an International project, a cell typed as engineers type it (no-break
// spaces in and behind numbers, other thousands separators, the project's unit or another one behind a
// number, a quantity that is not whole, a formula of another sheet, values outside their limits on each
// selection basis, a quantity put in, a row marked "Saved"): the check's count, its column R and its red
// cells, and what the walk stores, refuses or says, read alike.
#include "AutomatedTestBed.h"
#include "platform/runtime/NumberText.h"
#include "selection/automated/SheetWalk.h"
#include "selection/automated/frmProgress.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/RowFaults.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/store/UnitStore.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"
#include "tests/platform/workbook/hostile/XlsStream.h"

#include <QFile>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

// A cell of a sheet part: its column and what stands inside its <c> element, with its attributes.
struct RawCell {
    std::uint32_t column;
    std::string attributes;
    std::string content;
};

RawCell Num(std::uint32_t column, const char* number) {
    return {column, "", std::string("<v>") + number + "</v>"};
}
RawCell Text(std::uint32_t column, const std::string& text) {
    return {column, " t=\"inlineStr\"", "<is><t xml:space=\"preserve\">" + text + "</t></is>"};
}
// A formula as a script writes it: without its result.
RawCell Formula(std::uint32_t column, const char* formula) {
    return {column, "", std::string("<f>") + formula + "</f>"};
}

using RawRow = std::vector<RawCell>;

// A unit row within every limit of the project (QBRA VC, Imperial or, `international`, the same conditions
// in International units), its cells replaced or added by `changes`.
RawRow UnitRow(const char* tag, const RawRow& changes = {}, bool international = false) {
    RawRow row{Text(kTagColumn, tag),
               Text(kLocationColumn, "Level 1"),
               Text(kRangeColumn, "VC"),
               Num(kAirFlowColumn, international ? "189" : "400"),
               Num(kEspColumn, "0"),
               Num(kDryBulbColumn, international ? "26.7" : "80"),
               Num(kWetBulbColumn, international ? "19.4" : "67"),
               Num(kTotalDutyColumn, international ? "3.5" : "12000"),
               Num(kSensibleDutyColumn, international ? "2.6" : "9000"),
               Num(kLeavingDryBulbColumn, international ? "13.9" : "57"),
               Num(kLeavingWetBulbColumn, international ? "13.3" : "56"),
               Num(kEnteringWaterColumn, international ? "7" : "45"),
               Num(kLeavingWaterColumn, international ? "12" : "55"),
               Num(kWaterFlowColumn, international ? "0.15" : "2.4"),
               Num(kQuantityColumn, "2")};
    for (const RawCell& change : changes) {
        auto same = std::find_if(row.begin(), row.end(),
                                 [&change](const RawCell& cell) { return cell.column == change.column; });
        if (same != row.end()) {
            *same = change;
        } else {
            row.push_back(change);
        }
    }
    std::sort(row.begin(), row.end(), [](const RawCell& a, const RawCell& b) { return a.column < b.column; });
    return row;
}

// A sheet part's children: headings in row 6, then the rows from 7 (an empty one for none), each with the
// attributes given for it (hidden="1"), then `after` (an <autoFilter>).
std::string SheetPart(const std::vector<RawRow>& rows,
                      const std::map<std::uint32_t, std::string>& rowAttributes = {},
                      const std::string& after = {}) {
    std::string xml = R"(<sheetData><row r="6"><c r="A6" t="inlineStr"><is><t>Unit Tag</t></is></c></row>)";
    std::uint32_t number = kFirstUnitRow;
    for (const RawRow& row : rows) {
        const std::string r = std::to_string(number);
        const auto attributes = rowAttributes.find(number);
        xml += "<row r=\"" + r + "\"" + (attributes != rowAttributes.end() ? " " + attributes->second : "") +
               ">";
        for (const RawCell& cell : row) {
            xml += "<c r=\"" + workbook::ColumnLetters(cell.column) + r + "\"" + cell.attributes + ">" +
                   cell.content + "</c>";
        }
        xml += "</row>";
        ++number;
    }
    return xml + "</sheetData>" + after;
}

// The packages of the cases: the sheet "Units", and for "notes" a sheet "Notes" shown when it was saved.
std::map<std::string, std::string> Package(const QString& sheet) {
    if (sheet == "textNumbers") {
        return workbook::testing::WorkbookParts(
            {SheetPart({UnitRow("T-1", {Text(kDryBulbColumn, "80,6")}),
                        UnitRow("T-2", {Text(kAirFlowColumn, "400 cfm"), Text(kDryBulbColumn, "80 ")}),
                        UnitRow("T-3", {Text(kQuantityColumn, "two")}),
                        UnitRow("T-4", {Text(kTotalDutyColumn, "12,000")})})});
    }
    if (sheet == "formulas") {
        return workbook::testing::WorkbookParts(
            {SheetPart({UnitRow("F-1", {Formula(kAirFlowColumn, "200*2"), Formula(kQuantityColumn, "1+2")}),
                        UnitRow("F-2", {Formula(kAirFlowColumn, "Data!A2")}),
                        UnitRow("F-3", {Formula(kQuantityColumn, "D9-400")})})});
    }
    if (sheet == "hidden" || sheet == "filtered") {
        return workbook::testing::WorkbookParts(
            {SheetPart({UnitRow("H-1"), UnitRow("H-2", {Num(kAirFlowColumn, "300")}), UnitRow("H-3")},
                       {{8, "hidden=\"1\""}}, sheet == "filtered" ? R"(<autoFilter ref="A6:Q9"/>)" : "")});
    }
    if (sheet == "blankRow") {
        return workbook::testing::WorkbookParts(
            {SheetPart({UnitRow("B-1"),
                        {},
                        UnitRow("B-3"),
                        {Text(kTagColumn, "Total"), {kQuantityColumn, "", "<f>SUM(O7:O9)</f><v>4</v>"}}})});
    }
    if (sheet == "longTexts") {
        return workbook::testing::WorkbookParts(
            {SheetPart({UnitRow("L-1", {Text(kLocationColumn, "Level 12 North Wing A")}),
                        UnitRow("AHU-LEVEL-12-NORTH-WING-CORRIDOR-01"),
                        UnitRow("ABCDEFGHIJKL", {Text(kLocationColumn, "Level 12, North Wing")})})});
    }
    if (sheet == "tagBlanks") {
        return workbook::testing::WorkbookParts(
            {SheetPart({UnitRow("FCU-D"), UnitRow("FCU-D\u00a0"), UnitRow("FCU\nE"), UnitRow("FCU-F")})});
    }
    auto parts = workbook::testing::WorkbookParts(
        {SheetPart({UnitRow("N-1")}),
         R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Notes</t></is></c></row></sheetData>)"});
    std::string& book = parts["xl/workbook.xml"];
    book.replace(book.find("name=\"Units2\""), 13, "name=\"Notes\"");
    book.replace(book.find("<sheets>"), 8, R"(<bookViews><workbookView activeTab="1"/></bookViews><sheets>)");
    return parts;
}

// The defaults of the QBRA VC project in International units: the Imperial project's conditions converted.
engine::DefaultsRecord QbraInternationalVc() {
    engine::DefaultsRecord d = QbraImperialVc();
    d.Units = "International";
    d.AFR = 189;
    d.CW = {26.7, 19.4, 13.9, 13.3, 3.5, 2.6, "LWT", 7, 12, 0.15, 30};
    d.HW = {15.6, 10, 35, 21.1, 0, 0, "LWT", 82.2, 71.1, 0.08, 15};
    d.unit = {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"};
    return d;
}

// A stored unit as the test compares it: tag, identification, air flow, entering dry bulb and quantity.
QString Described(const engine::UnitRecord& unit) {
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::fromStdString(engine::TextAsShown(unit.unitTag)),
             QString::fromStdString(engine::TextAsShown(unit.Loc)))
        .arg(unit.AFR)
        .arg(unit.CW.EDB)
        .arg(unit.qty);
}

// The check as its window runs it, the engineer answering Yes to proceed.
std::unique_ptr<frmProgress> CheckSheet(AutomatedTestBed& bed, const std::filesystem::path& input) {
    bed.state.InputSheetPath = input.string();
    auto check = std::make_unique<frmProgress>(bed.state, bed.messages);
    Find<QTimer>(check.get(), "Timer1")->stop();
    for (int tick = 0; tick < 5; ++tick) {
        check->Timer1_Timer();
    }
    return check;
}

std::unique_ptr<frmProgress> CheckSheet(AutomatedTestBed& bed,
                                        const std::map<std::string, std::string>& parts) {
    const std::filesystem::path input = bed.Program() / "Units.xlsx";
    workbook::testing::WriteZip(input, parts);
    return CheckSheet(bed, input);
}

// The walk over the checked copy in the multi-unit window: the highlighted candidate of every row that lists
// one is picked, the other rows are skipped. The units stored, as `described` gives them.
QStringList WalkSheet(AutomatedTestBed& bed, frmProgress& check,
                      const std::function<QString(const engine::UnitRecord&)>& described) {
    std::unique_ptr<frmFCUSelect> window = bed.Open(AutomatedTestBed::kProject, kMultiUnitWindow);
    if (window == nullptr) {
        return {"no window"};
    }
    Activate(window.get());
    auto* walk = new SheetWalk(bed.state, bed.messages, *window);
    walk->Start(check.CheckedWorkbook());
    for (int step = 0; step < 20 && walk->SheetRow() != 0; ++step) {
        if (GridText(window.get(), 2, 1).trimmed().isEmpty()) {
            Find<QToolButton>(window.get(), "Command3")->click();
            continue;
        }
        auto* grid = Find<QTableWidget>(window.get(), "fgModel");
        const int row = grid->currentRow() >= 2 ? grid->currentRow() : 2;
        grid->setCurrentCell(row, 1);
        emit grid->cellDoubleClicked(row, 1);
    }
    if (walk->SheetRow() != 0) {
        return {"the walk did not end"};
    }
    QStringList units;
    for (const engine::UnitRecord& unit :
         engine::ReadUnitFile(bed.Project(AutomatedTestBed::kProject)).records) {
        if (HoldsUnit(unit)) {
            units << described(unit);
        }
    }
    return units;
}

// The values of a stored unit that the cells of the one-row sheets give: air flow, total duty and quantity.
QString ValuesRead(const engine::UnitRecord& unit) {
    return QStringLiteral("%1|%2|%3").arg(unit.AFR).arg(unit.CW.TotCap).arg(unit.qty);
}

// A cell of the date sheets: a text, or a number with one of the number formats of kDateFormats.
struct TypedCell {
    std::string text; // "" for a number
    double number = 0;
    std::uint16_t format = 0; // its index in kDateFormats
};

// The number formats of the date sheets, by the index of their cell format: the format's number (a built-in
// one below 164) and its code.
const std::vector<std::pair<std::uint16_t, std::string>> kDateFormats = {
    {0, "General"},    {16, "d-mmm"}, {164, "dd/mm/yyyy"}, {14, "m/d/yyyy"}, {165, "yyyy-mm-dd hh:mm"},
    {166, "[h]:mm:ss"}};

// The unit rows of the date sheets by their tags and identifications, each within every limit of the
// Imperial QBRA VC project.
const std::vector<std::pair<TypedCell, TypedCell>> kDateRows = {
    {{"", 46054, 1}, {"Level 1"}},      // 1 February 2026 under "d-mmm"
    {{"D-2"}, {"", 46371, 2}},          // 15 December 2026 under "dd/mm/yyyy"
    {{"", 46054, 3}, {"", 46054.5, 4}}, // the built-in short date; a date and time
    {{"", 12, 0}, {"Level 3"}},         // a number stays a number
    {{"", 1.5, 5}, {"Level 4"}}};       // elapsed hours: not shown here

// The cells A to O of a unit row of the date sheets, in a workbook that counts its days in `dates`: there a
// date (under the formats 1 to 4) is 1462 days less from 1904 on.
std::vector<TypedCell> DateUnitRow(TypedCell tag, TypedCell location, workbook::DateSystem dates) {
    for (TypedCell* cell : {&tag, &location}) {
        if (dates == workbook::DateSystem::From1904 && cell->format >= 1 && cell->format <= 4) {
            cell->number -= 1462;
        }
    }
    std::vector<TypedCell> row{tag, location, {"VC"}};
    for (const double number : {400.0, 0.0, 80.0, 67.0, 12000.0, 9000.0, 57.0, 56.0, 45.0, 55.0, 2.4, 2.0}) {
        row.push_back({"", number, 0});
    }
    return row;
}

// The sheet as a spreadsheet program saves it as .xlsx, the numbers styled with their formats.
void WriteDatesXlsx(const std::filesystem::path& file, workbook::DateSystem dates) {
    std::vector<RawRow> rows;
    for (const auto& [tag, location] : kDateRows) {
        RawRow row;
        std::uint32_t column = kTagColumn;
        for (const TypedCell& cell : DateUnitRow(tag, location, dates)) {
            row.push_back(cell.text.empty() ? RawCell{column, " s=\"" + std::to_string(cell.format) + "\"",
                                                      "<v>" + rt::CStr(cell.number) + "</v>"}
                                            : Text(column, cell.text));
            ++column;
        }
        rows.push_back(row);
    }
    auto parts = workbook::testing::WorkbookParts({SheetPart(rows)});
    if (dates == workbook::DateSystem::From1904) {
        std::string& workbookPart = parts["xl/workbook.xml"];
        workbookPart.insert(workbookPart.find("<sheets>"), "<workbookPr date1904=\"1\"/>");
    }
    std::string numberFormats;
    std::string cellFormats;
    for (const auto& [id, code] : kDateFormats) {
        const std::string number = std::to_string(id);
        if (id >= 164) {
            numberFormats += "<numFmt numFmtId=\"" + number + "\" formatCode=\"" + code + "\"/>";
        }
        cellFormats += "<xf numFmtId=\"" + number + "\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>";
    }
    std::string& styles = parts["xl/styles.xml"];
    styles.insert(styles.find("<fonts"), "<numFmts>" + numberFormats + "</numFmts>");
    const std::size_t xfs = styles.find("<cellXfs");
    styles.replace(xfs, styles.find("</cellXfs>") - xfs, "<cellXfs>" + cellFormats);
    workbook::testing::WriteZip(file, parts);
}

// The same sheet as a spreadsheet program saves it as .xls: the date system in a DATEMODE record, FORMAT and
// XF records, then the texts in LABEL and the numbers in NUMBER records, each with its cell format.
void WriteDatesXls(const std::filesystem::path& file, workbook::DateSystem dates) {
    using namespace workbook::testing;
    Bytes stream;
    Record(stream, kBofRecord, Bof(kGlobalsKind));
    Bytes dateMode;
    Put16(dateMode, dates == workbook::DateSystem::From1904 ? 1 : 0);
    Record(stream, kDateModeRecord, dateMode);
    for (const auto& [id, code] : kDateFormats) {
        if (id >= 164) {
            Record(stream, kFormatRecord, FormatRecordData(id, code));
        }
    }
    for (const auto& [id, code] : kDateFormats) {
        Record(stream, kXfRecord, XfRecordData(id));
    }
    const std::size_t offsetAt = stream.size() + 4;
    Record(stream, kBoundSheetRecord, BoundSheet("Units"));
    Record(stream, kEofRecord, {});
    Patch32(stream, offsetAt, stream.size());
    Record(stream, kBofRecord, Bof(kWorksheetKind));
    std::uint16_t row = kFirstUnitRow - 1;
    for (const auto& [tag, location] : kDateRows) {
        std::uint16_t column = 0;
        for (const TypedCell& typed : DateUnitRow(tag, location, dates)) {
            Bytes cell;
            Put16(cell, row);
            Put16(cell, column++);
            Put16(cell, typed.format);
            if (typed.text.empty()) {
                PutDouble(cell, typed.number);
                Record(stream, kNumberRecord, cell);
            } else {
                Put16(cell, static_cast<std::uint32_t>(typed.text.size()));
                cell.push_back(0);
                PutText(cell, typed.text);
                Record(stream, kLabelRecord, cell);
            }
        }
        ++row;
    }
    Record(stream, kEofRecord, {});
    WriteXls(file, stream);
}

} // namespace

Q_DECLARE_METATYPE(RawRow)

class SheetAsSeenTest : public QObject {
    Q_OBJECT

private slots:
    void checkedAndWalked_data();
    void checkedAndWalked();
    void oneRowReadAlike_data();
    void oneRowReadAlike();
    void datesInTextColumns_data();
    void datesInTextColumns();
    void xlsOfOtherPrograms_data();
    void xlsOfOtherPrograms();
};

void SheetAsSeenTest::checkedAndWalked_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("columnR"); // from row 7: what column R says ("" for nothing)
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("read"); // the sheet the check and the walk read

    QTest::newRow("numbers typed as text")
        << "textNumbers"
        << QStringList{"The entering dry bulb in F7, \"80,6\", is not a number", "",
                       "The quantity in O9, \"two\", is not a number",
                       "The total duty in H10, \"12,000\", is not a number"}
        << QStringList{"T-2|Level 1|400|80|2"} << "Units";
    QTest::newRow("formulas without results")
        << "formulas"
        << QStringList{"",
                       "The air flow in D8 is the formula =Data!A2, whose result the workbook does not hold",
                       "The quantity in O9 is the formula =D9-400, which gives 0"}
        << QStringList{"F-1|Level 1|400|80|3"} << "Units";
    QTest::newRow("a hidden row")
        << "hidden"
        << QStringList{"", "This row is hidden in the sheet; the walk reads it as every other row.", ""}
        << QStringList{"H-1|Level 1|400|80|2", "H-2|Level 1|300|80|2", "H-3|Level 1|400|80|2"} << "Units";
    QTest::newRow("a row the filter hides")
        << "filtered"
        << QStringList{"", "This row is hidden by the sheet's filter; the walk reads it as every other row.",
                       ""}
        << QStringList{"H-1|Level 1|400|80|2", "H-2|Level 1|300|80|2", "H-3|Level 1|400|80|2"} << "Units";
    QTest::newRow("an empty row in the middle")
        << "blankRow"
        << QStringList{"",
                       "The unit rows end at this row, which has no air flow, duties or entering water: the "
                       "check "
                       "and the walk do not read rows 9 to 10 below it.",
                       "", ""}
        << QStringList{"B-1|Level 1|400|80|2"} << "Units";
    QTest::newRow("a location and a tag longer than kept")
        << "longTexts"
        << QStringList{"The location in B7, \"Level 12 North Wing A\", is longer than a unit file keeps: it "
                       "would be stored as \"Level 12 North Wing\"",
                       "The unit tag in A8, \"AHU-LEVEL-12-NORTH-WING-CORRIDOR-01\", is longer than a unit "
                       "file "
                       "keeps: it would be stored as \"AHU-LEVEL-12\"",
                       ""}
        << QStringList{"ABCDEFGHIJKL|Level 12, North Wing|400|80|2"} << "Units";
    QTest::newRow("a no-break space and a line break in a tag")
        << "tagBlanks"
        << QStringList{"", kDuplicateTagMessage,
                       "The unit tag in A9 holds a line break, which a unit file cannot keep", ""}
        << QStringList{"FCU-D|Level 1|400|80|2", "FCU-F|Level 1|400|80|2"} << "Units";
    QTest::newRow("a notes sheet shown when saved")
        << "notes" << QStringList{""} << QStringList{} << "Notes";
}

void SheetAsSeenTest::checkedAndWalked() {
    QFETCH(QString, sheet);
    QFETCH(QStringList, columnR);
    QFETCH(QStringList, stored);
    QFETCH(QString, read);
    AutomatedTestBed bed;
    const std::unique_ptr<frmProgress> check = CheckSheet(bed, Package(sheet));
    QVERIFY(check->SheetChecked());
    QVERIFY2(bed.messages.Texts().value(0).contains(
                 QStringLiteral("\nThe sheet \"%1\" was read: the one shown when the workbook was saved.\n")
                     .arg(read)),
             qPrintable(bed.messages.Texts().join(" | ")));
    const auto reports = bed.ReportFiles();
    QCOMPARE(reports.size(), std::size_t(1));
    const workbook::Workbook copy = workbook::ReadWorkbook(reports.front());
    const workbook::Sheet& checked = copy.ActiveSheet();
    QCOMPARE(QString::fromStdString(checked.Name()), read);
    for (int i = 0; i < columnR.size(); ++i) {
        const std::string cell = "R" + std::to_string(kFirstUnitRow + i);
        const QString said = QString::fromStdString(checked.ValueAt(cell).ToText());
        QVERIFY2(columnR[i].isEmpty() ? said.isEmpty() : said.startsWith(columnR[i]),
                 qPrintable(QString::fromStdString(cell) + ": " + said));
    }
    // The engineer's formulas stay in the copy: a quantity formula is not replaced by 1.
    if (sheet == "formulas") {
        QCOMPARE(checked.Find(workbook::ParseAddress("O7"))->formula, std::string("1+2"));
        QCOMPARE(checked.Find(workbook::ParseAddress("O9"))->formula, std::string("D9-400"));
    }
    QCOMPARE(WalkSheet(bed, *check, Described), stored);
}

// One unit row with a cell as engineers type it, read alike by the check and the walk on the basis of the
// project defaults: a value the walk stores passes the check, or stays red with a note of what the walk does
// with it; one it refuses is counted and gets the walk's reason in column R; no cell is red without a reason
// there.
void SheetAsSeenTest::oneRowReadAlike_data() {
    QTest::addColumn<RawRow>("cells");
    QTest::addColumn<QString>("units");    // of the project: "Imperial" or "International"
    QTest::addColumn<QString>("basis");    // of the project defaults
    QTest::addColumn<int>("errors");       // the check's count
    QTest::addColumn<QString>("columnR");  // the start of column R ("" for nothing)
    QTest::addColumn<QStringList>("red");  // the red cells of A to O
    QTest::addColumn<QString>("walkSays"); // the start of what the walk says of the row ("" for nothing)
    QTest::addColumn<QString>("stored");   // air flow, total duty and quantity stored ("" for none)

    const QString imperial = "Imperial";
    const QString international = "International";
    const QString noNumber = "\", is not a number: type it with \".\" as its decimal point";
    const auto refused = [](const QString& reason) { return "Row 7: " + reason; };
    const QString thousands = "The total duty in H7, \"3\u00a0500" + noNumber;
    QTest::newRow("no-break space in the thousands")
        << RawRow{Text(kTotalDutyColumn, "3\u00a0500")} << imperial << "AFR" << 1 << thousands
        << QStringList{"H7"} << refused(thousands) << "";
    const QString narrow = "The total duty in H7, \"3\u202f500" + noNumber;
    QTest::newRow("narrow no-break space in the thousands")
        << RawRow{Text(kTotalDutyColumn, "3\u202f500")} << imperial << "AFR" << 1 << narrow
        << QStringList{"H7"} << refused(narrow) << "";
    const QString airFlowSpace = "The air flow in D7, \"1\u00a0200" + noNumber;
    QTest::newRow("no-break space in an air flow")
        << RawRow{Text(kAirFlowColumn, "1\u00a0200")} << imperial << "AFR" << 1 << airFlowSpace
        << QStringList{"D7"} << refused(airFlowSpace) << "";
    const QString airFlowBlank = "The air flow in D7, \"1 200" + noNumber;
    QTest::newRow("blank in an air flow") << RawRow{Text(kAirFlowColumn, "1 200")} << imperial << "AFR" << 1
                                          << airFlowBlank << QStringList{"D7"} << refused(airFlowBlank) << "";
    const QString notWhole =
        "The quantity in O7, \"2.5\", is not a whole number: enter the number of units as "
        "a whole number.";
    QTest::newRow("quantity not whole") << RawRow{Num(kQuantityColumn, "2.5")} << imperial << "AFR" << 1
                                        << notWhole << QStringList{"O7"} << refused(notWhole) << "";
    const QString notWholeText = "The quantity in O7, \"1.5 \", is not a whole number";
    QTest::newRow("quantity not whole as text")
        << RawRow{Text(kQuantityColumn, "1.5 ")} << imperial << "AFR" << 1 << notWholeText
        << QStringList{"O7"} << refused(notWholeText) << "";
    const QString otherSheet =
        "The air flow in D7 is the formula =Data!A2, whose result the workbook does not "
        "hold";
    QTest::newRow("formula of another sheet")
        << RawRow{Formula(kAirFlowColumn, "Data!A2")} << imperial << "AFR" << 1 << otherSheet
        << QStringList{"D7"} << refused(otherSheet) << "";
    QTest::newRow("blank behind an air flow")
        << RawRow{Text(kAirFlowColumn, "400 ")} << imperial << "AFR" << 0 << "" << QStringList{} << ""
        << "400|12000|2";
    QTest::newRow("no-break space behind an air flow")
        << RawRow{Text(kAirFlowColumn, "400\u00a0")} << imperial << "AFR" << 0 << "" << QStringList{} << ""
        << "400|12000|2";
    QTest::newRow("air flow with its unit")
        << RawRow{Text(kAirFlowColumn, "500 cfm")} << imperial << "AFR" << 0 << "" << QStringList{} << ""
        << "500|12000|2";
    QTest::newRow("total duty with a no-break space before its unit")
        << RawRow{Text(kTotalDutyColumn, "11000\u00a0Btuh")} << imperial << "AFR" << 0 << "" << QStringList{}
        << ""
        << "400|11000|2";
    QTest::newRow("whole quantity as text")
        << RawRow{Text(kQuantityColumn, "3 ")} << imperial << "AFR" << 0 << "" << QStringList{} << ""
        << "400|12000|3";

    // Every value with the unit of its column as the project shows it: each column is read in its own unit.
    QTest::newRow("every value with its unit in Imperial units")
        << RawRow{Text(kAirFlowColumn, "400 cfm"),      Text(kEspColumn, "0 in.wg"),
                  Text(kDryBulbColumn, "80 °F"),        Text(kWetBulbColumn, "67 °F"),
                  Text(kTotalDutyColumn, "12000 Btuh"), Text(kSensibleDutyColumn, "9000 Btuh"),
                  Text(kLeavingDryBulbColumn, "57 °F"), Text(kLeavingWetBulbColumn, "56 °F"),
                  Text(kEnteringWaterColumn, "45 °F"),  Text(kLeavingWaterColumn, "55 °F"),
                  Text(kWaterFlowColumn, "2.4 USgpm")}
        << imperial << "AFR" << 0 << "" << QStringList{} << ""
        << "400|12000|2";
    QTest::newRow("every value with its unit in International units")
        << RawRow{Text(kAirFlowColumn, "189 L/s"),        Text(kEspColumn, "0 Pa"),
                  Text(kDryBulbColumn, "26.7 °C"),        Text(kWetBulbColumn, "19.4 °C"),
                  Text(kTotalDutyColumn, "3.5 kW"),       Text(kSensibleDutyColumn, "2.6 kW"),
                  Text(kLeavingDryBulbColumn, "13.9 °C"), Text(kLeavingWetBulbColumn, "13.3 °C"),
                  Text(kEnteringWaterColumn, "7 °C"),     Text(kLeavingWaterColumn, "12 °C"),
                  Text(kWaterFlowColumn, "0.15 L/s")}
        << international << "AFR" << 0 << "" << QStringList{} << ""
        << "189|3.5|2";

    // Behind a number only blanks and the unit of its column as the project shows it are read, the unit
    // compared without letter case; another thousands separator, another unit or a word refuses the row by
    // name, and the reason names the unit expected: no unit is converted. The unit written with the ordinal
    // sign for the degree sign, or followed by a word, is told as such.
    struct TextBehind {
        const char* name;
        const char* units;
        std::uint32_t column;
        const char* text;
        const char* stored;           // air flow, total duty and quantity; nullptr for a row refused
        const char* unit = nullptr;   // of the column in the project, which the refusal names
        const char* behind = nullptr; // another unit or a word behind the number; nullptr for a character
        const char* why = nullptr;    // what the refusal says of `behind` where it is no other unit
    };
    for (const TextBehind& row : std::initializer_list<TextBehind>{
             {"air flow with its unit", "International", kAirFlowColumn, "300 L/s", "300|3.5|2"},
             {"air flow with its unit in small letters", "International", kAirFlowColumn, "300 l/s",
              "300|3.5|2"},
             {"total duty with its unit", "International", kTotalDutyColumn, "3.5 kW", "189|3.5|2"},
             {"entering water with its unit", "International", kEnteringWaterColumn, "7 °C", "189|3.5|2"},
             {"entering water with its unit", "Imperial", kEnteringWaterColumn, "45 °F", "400|12000|2"},
             {"air flow with its unit in capitals", "Imperial", kAirFlowColumn, "400 CFM", "400|12000|2"},
             {"apostrophe in the thousands", "International", kTotalDutyColumn, "3\u2019500", nullptr, "kW"},
             {"Arabic separator in the thousands", "International", kTotalDutyColumn, "3\u066c500", nullptr,
              "kW"},
             {"middle dot in the thousands", "International", kTotalDutyColumn, "3\u00b7500", nullptr, "kW"},
             {"apostrophe in an air flow", "International", kAirFlowColumn, "1\u2019200", nullptr, "L/s"},
             {"air flow in cfm inside the limits of L/s", "International", kAirFlowColumn, "400 cfm", nullptr,
              "L/s", "cfm"},
             {"air flow in cfm outside the limits of L/s", "International", kAirFlowColumn, "1000 cfm",
              nullptr, "L/s", "cfm"},
             {"entering water in °F", "International", kEnteringWaterColumn, "45 °F", nullptr, "°C", "°F"},
             {"apostrophe in the thousands", "Imperial", kTotalDutyColumn, "12\u2019000", nullptr, "Btuh"},
             {"Arabic separator in the thousands", "Imperial", kTotalDutyColumn, "12\u066c000", nullptr,
              "Btuh"},
             {"middle dot in the thousands", "Imperial", kTotalDutyColumn, "12\u00b7000", nullptr, "Btuh"},
             {"apostrophe in an air flow", "Imperial", kAirFlowColumn, "1\u2019200", nullptr, "cfm"},
             {"air flow in L/s inside the limits of cfm", "Imperial", kAirFlowColumn, "189 L/s", nullptr,
              "cfm", "L/s"},
             {"air flow in L/s outside the limits of cfm", "Imperial", kAirFlowColumn, "50 L/s", nullptr,
              "cfm", "L/s"},
             {"entering water in °C", "Imperial", kEnteringWaterColumn, "7 °C", nullptr, "°F", "°C"},
             {"total duty in another spelling of its unit", "Imperial", kTotalDutyColumn, "12000 Btu/h",
              nullptr, "Btuh", "Btu/h"},
             {"air flow with a word behind it", "Imperial", kAirFlowColumn, "400 approx", nullptr, "cfm",
              "approx"},
             {"ESP in inches of water", "International", kEspColumn, "30 in.wg", nullptr, "Pa", "in.wg"},
             {"sensible duty in kW", "Imperial", kSensibleDutyColumn, "2.6 kW", nullptr, "Btuh", "kW"},
             {"leaving wet bulb in °C", "Imperial", kLeavingWetBulbColumn, "13.3 °C", nullptr, "°F", "°C"},
             {"water flow in L/s", "Imperial", kWaterFlowColumn, "0.15 L/s", nullptr, "USgpm", "L/s"},
             {"water flow in USgpm", "International", kWaterFlowColumn, "2.4 USgpm", nullptr, "L/s", "USgpm"},
             {"entering water with the ordinal sign", "International", kEnteringWaterColumn, "7 \u00BAC",
              nullptr, "°C", "\u00BAC",
              "behind it is written with the ordinal sign \u00BA, not the degree sign °."},
             {"air flow with a word behind its unit", "International", kAirFlowColumn, "300 L/s ea", nullptr,
              "L/s", "ea", "behind its unit is not read."},
         }) {
        QTestData& data = QTest::addRow("%s in %s units", row.name, row.units)
                          << RawRow{Text(row.column, row.text)} << QString::fromUtf8(row.units) << "AFR";
        if (row.stored != nullptr) {
            data << 0 << "" << QStringList{} << "" << row.stored;
            continue;
        }
        const QString named = QString::fromStdString(CellNamed(kFirstUnitRow, row.column));
        const QString text = QString::fromUtf8(row.text);
        const QString unit = QString::fromUtf8(row.unit);
        const QString reason =
            row.behind == nullptr
                ? named + ", \"" + text + noNumber + " and no thousands separator, alone or followed by \"" +
                      unit + "\", or leave the cell empty."
                : named + ", \"" + text + "\", is not a number in " + unit + ": \"" +
                      QString::fromUtf8(row.behind) + "\" " +
                      QString::fromUtf8(
                          row.why != nullptr
                              ? row.why
                              : "behind it is not the project's unit, and no unit is converted.") +
                      " Type the value in " + unit + ", alone or followed by \"" + unit +
                      "\", or leave the cell empty.";
        data << 1 << reason
             << QStringList{QString::fromStdString(
                    workbook::FormatAddress(workbook::MakeAddress(kFirstUnitRow, row.column)))}
             << refused(reason) << "";
    }

    // An air flow outside its limits: refused on the air-flow basis; on a duty, which the walk searches
    // without it, stored as given, red with a note and not counted.
    const QString airFlowLimits = "Air Flow is outside the limits : [ cfm ]  100 - 1600";
    QTest::newRow("air flow above on the air-flow basis")
        << RawRow{Num(kAirFlowColumn, "2000")} << imperial << "AFR" << 1 << airFlowLimits << QStringList{"D7"}
        << airFlowLimits << "";
    QTest::newRow("air flow above on total duty")
        << RawRow{Num(kAirFlowColumn, "2000")} << imperial << "TC" << 0
        << "The air flow in D7, \"2000\", lies outside the limits of the QBRA series (100 - 1600 cfm): the "
           "rows are selected on their total duty, which the walk searches without the air flow, and a unit "
           "picked for this row is stored with this air flow as the sheet gives it."
        << QStringList{"D7"} << ""
        << "2000|12000|2";
    QTest::newRow("air flow below on sensible duty")
        << RawRow{Text(kAirFlowColumn, "50 cfm")} << imperial << "SC" << 0
        << "The air flow in D7, \"50 cfm\", lies outside the limits of the QBRA series (100 - 1600 cfm): the "
           "rows are selected on their sensible duty"
        << QStringList{"D7"} << ""
        << "50|12000|2";
    // A wet bulb outside the band of 40 % to 60 % relative humidity of its dry bulb: the walk refuses it on
    // every basis, and says so as column R does.
    const QString wetBulbBand = "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ °F ]  "
                                "63.5 - 69.6";
    QTest::newRow("wet bulb below its band") << RawRow{Num(kWetBulbColumn, "62")} << imperial << "AFR" << 1
                                             << wetBulbBand << QStringList{"G7"} << wetBulbBand << "";
    QTest::newRow("wet bulb above its band on total duty")
        << RawRow{Num(kWetBulbColumn, "71")} << imperial << "TC" << 1 << wetBulbBand << QStringList{"G7"}
        << wetBulbBand << "";
    // What the check puts in and what the walk passes over: red, noted, not counted.
    QTest::newRow("quantity zero")
        << RawRow{Num(kQuantityColumn, "0")} << imperial << "AFR" << 0
        << "The quantity in O7 was \"0\": the check put 1 into it, as a unit needs a quantity of 1 or more."
        << QStringList{"O7"} << ""
        << "400|12000|1";
    QTest::newRow("air flow above in a row marked Saved")
        << RawRow{Num(kAirFlowColumn, "2000"), Text(kSavedColumn, "Saved")} << imperial << "AFR" << 0
        << "This row is marked \"Saved\": the walk passes over it" << QStringList{"D7"} << ""
        << "";
}

void SheetAsSeenTest::oneRowReadAlike() {
    QFETCH(RawRow, cells);
    QFETCH(QString, units);
    QFETCH(QString, basis);
    QFETCH(int, errors);
    QFETCH(QString, columnR);
    QFETCH(QStringList, red);
    QFETCH(QString, walkSays);
    QFETCH(QString, stored);
    const bool inInternational = units == QStringLiteral("International");
    engine::DefaultsRecord defaults = inInternational ? QbraInternationalVc() : QbraImperialVc();
    defaults.Basis = basis.toStdString();
    AutomatedTestBed bed(defaults);
    const std::unique_ptr<frmProgress> check = CheckSheet(
        bed, workbook::testing::WorkbookParts({SheetPart({UnitRow("U-1", cells, inInternational)})}));
    QVERIFY(check->SheetChecked());
    const QString closing = bed.messages.Texts().value(0);
    QVERIFY2(closing.startsWith(errors == 0 ? QStringLiteral("Validation Process completed")
                                            : QStringLiteral("There are %1 errors.").arg(errors)),
             qPrintable(closing));
    const workbook::Workbook copy = workbook::ReadWorkbook(bed.ReportFiles().at(0));
    const workbook::Sheet& checked = copy.ActiveSheet();
    const QString said = QString::fromStdString(checked.ValueAt("R7").ToText());
    QVERIFY2(columnR.isEmpty() ? said.isEmpty() : said.startsWith(columnR), qPrintable(said));
    QStringList redCells;
    for (std::uint32_t column = kTagColumn; column <= kQuantityColumn; ++column) {
        const workbook::CellAddress address = workbook::MakeAddress(kFirstUnitRow, column);
        if (checked.FormatAt(address).fill == MarkColor()) {
            redCells << QString::fromStdString(workbook::FormatAddress(address));
        }
    }
    QCOMPARE(redCells, red);
    QVERIFY2(redCells.isEmpty() || !said.isEmpty(), "a red cell without a reason in column R");

    bed.messages.shown.clear();
    QCOMPARE(WalkSheet(bed, *check, ValuesRead), stored.isEmpty() ? QStringList{} : QStringList{stored});
    const QStringList walked = bed.messages.Texts();
    const auto saying = [&walked](const QString& start) {
        return std::count_if(walked.begin(), walked.end(),
                             [&start](const QString& text) { return text.startsWith(start); });
    };
    if (walkSays.isEmpty()) {
        QCOMPARE(saying(QStringLiteral("Row 7: ")), 0);
        QVERIFY2(walked.filter(QStringLiteral("outside the limits")).isEmpty(),
                 qPrintable(walked.join(" | ")));
    } else {
        QVERIFY2(saying(walkSays) == 1, qPrintable(walked.join(" | ")));
    }
}

// A tag or identification that the spreadsheet program took for a date ("1-2" typed becomes 1 February) is
// the date as the sheet shows it, never its day number; a number stays a number. A date whose text is not
// had here is refused by name in column R and by the walk. Alike from an .xlsx and an .xls sheet.
// The same dates show alike from a workbook that counts its days from 1904, with their day numbers 1462 less.
void SheetAsSeenTest::datesInTextColumns_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("from1904");
    QTest::newRow("xlsx") << "Units.xlsx" << false;
    QTest::newRow("xls") << "Units.xls" << false;
    QTest::newRow("xlsx from 1904") << "Units.xlsx" << true;
    QTest::newRow("xls from 1904") << "Units.xls" << true;
}

void SheetAsSeenTest::datesInTextColumns() {
    QFETCH(QString, file);
    QFETCH(bool, from1904);
    const workbook::DateSystem dates =
        from1904 ? workbook::DateSystem::From1904 : workbook::DateSystem::From1900;
    AutomatedTestBed bed;
    const std::filesystem::path input = bed.Program() / file.toStdString();
    file.endsWith(".xls") ? WriteDatesXls(input, dates) : WriteDatesXlsx(input, dates);
    const std::unique_ptr<frmProgress> check = CheckSheet(bed, input);
    QVERIFY(check->SheetChecked());
    const auto reports = bed.ReportFiles();
    QCOMPARE(reports.size(), std::size_t(1));
    const workbook::Workbook copy = workbook::ReadWorkbook(reports.front());
    QStringList columnR;
    for (std::uint32_t row = kFirstUnitRow; row < kFirstUnitRow + kDateRows.size(); ++row) {
        columnR << QString::fromStdString(
            copy.ActiveSheet().ValueAt(workbook::MakeAddress(row, kReasonColumn)).ToText());
    }
    QCOMPARE(columnR,
             (QStringList{"", "", "", "",
                          "The unit tag in A11 is a date or time shown in the format \"[h]:mm:ss\", which is "
                          "not read here: give the cell the format Text and type it again."}));
    // The copy, counting its days as the sheet counts them, shows the dates the sheet shows.
    QCOMPARE(QString::fromStdString(selection::CellText(copy.ActiveSheet(), kFirstUnitRow, 1)),
             QStringLiteral("1-Feb"));
    QCOMPARE(QString::fromStdString(selection::CellText(copy.ActiveSheet(), kFirstUnitRow + 1, 2)),
             QStringLiteral("15/12/2026"));
    QCOMPARE(WalkSheet(bed, *check, Described),
             (QStringList{"1-Feb|Level 1|400|80|2", "D-2|15/12/2026|400|80|2",
                          "2/1/2026|2026-02-01 12:00|400|80|2", "12|Level 3|400|80|2"}));
}

// Input sheets that other spreadsheet programs saved as .xls (tests/fixtures/workbook/README.md): texts with
// a bold or a red part (Gnumeric), a text formula filled down (LibreOffice), and a workbook counted from 1904
// with dates, times of day, elapsed times and numbers of the unit columns under date formats (LibreOffice).
// The check reads every row as the sheet shows it; its copy holds every cell of the sheet with its value and
// number format, in the sheet's date system; and that copy, checked and walked as an input sheet, stores
// what the sheet stores.
void SheetAsSeenTest::xlsOfOtherPrograms_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("rich text by Gnumeric")
        << "RichText.xls" << QStringList{"FCU-10|Lev \u00e92 ok|300|80|2", "FCU-11|Level 2|400|80|2"};
    QTest::newRow("a text formula filled down by LibreOffice")
        << "FilledFormula.xls"
        << QStringList{"FCU-7|Level 7|400|80|2", "FCU-8|Level 8|400|80|2", "FCU-9|Level 9|400|80|2"};
    QTest::newRow("counted from 1904 by LibreOffice")
        << "Dates1904.xls"
        << QStringList{"1-Feb|Level 1|400|80|2", "D-2|13:30|400|80|2", "E-3|15/12/2026|400|80|2"};
}

void SheetAsSeenTest::xlsOfOtherPrograms() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, stored);
    QByteArray checkedCopy;
    {
        AutomatedTestBed bed;
        const std::filesystem::path input = bed.Program() / fixture.toStdString();
        std::filesystem::copy_file(SELVANE_SOURCE_DIR "/tests/fixtures/workbook/" + fixture.toStdString(),
                                   input);
        const std::unique_ptr<frmProgress> check = CheckSheet(bed, input);
        QVERIFY(check->SheetChecked());
        QVERIFY2(bed.messages.Texts().value(0).startsWith(QStringLiteral("Validation Process completed\n")),
                 qPrintable(bed.messages.Texts().join(" | ")));
        const auto reports = bed.ReportFiles();
        QCOMPARE(reports.size(), std::size_t(1));
        const workbook::Workbook sheetBook = workbook::ReadWorkbook(input);
        const workbook::Workbook copy = workbook::ReadWorkbook(reports.front());
        QVERIFY(copy.Dates() == sheetBook.Dates());
        for (const auto& [address, cell] : sheetBook.ActiveSheet().Cells()) {
            const QString where = QString::fromStdString(workbook::FormatAddress(address));
            QVERIFY2(copy.ActiveSheet().ValueAt(address) == cell.value, qPrintable(where));
            QVERIFY2(copy.ActiveSheet().FormatAt(address).numberFormat == cell.format.numberFormat,
                     qPrintable(where));
        }
        checkedCopy = AutomatedTestBed::Bytes(reports.front());
        QCOMPARE(WalkSheet(bed, *check, Described), stored);
    }
    AutomatedTestBed bed;
    const std::filesystem::path input = bed.Program() / "Checked.xlsx";
    {
        QFile file(QString::fromStdString(input.string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(checkedCopy), checkedCopy.size());
    }
    const std::unique_ptr<frmProgress> check = CheckSheet(bed, input);
    QVERIFY2(bed.messages.Texts().value(0).startsWith(QStringLiteral("Validation Process completed\n")),
             qPrintable(bed.messages.Texts().join(" | ")));
    QCOMPARE(WalkSheet(bed, *check, Described), stored);
}

QTEST_MAIN(SheetAsSeenTest)
#include "SheetAsSeenTest.moc"
