// The road of one selection and one print through the real windows, as the engineer walks it: File > New
// Project, the header, Update, the defaults tab (unit system, series, conditions, Set), the explorer's
// "Units Selection", Add New, Execute, a double click on the highlighted candidate, Update, the list of
// selected units, Print > Printer Setup > Preview > Print to a PDF file. What the windows showed is then
// held against what the project files store and what the PDF prints.
#include "tests/app/road/RoadDriver.h"

#include "accessories/container/window/frmContainer.h"
#include "accessories/controls/window/frmControls.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "project/window/frmProject.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "session/AppState.h"
#include "tests/fixtures/GridFit.h"
#include "tests/reports/package/PackageParts.h"
#include "tests/selection/automated/AutomatedTestBed.h"
#include "tests/selection/automated/CheckWindowAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using namespace selvane;
using namespace roadtest;

namespace {

// The text without its thousands separators and surrounding blanks.
std::string PlainNumber(const QString& text) {
    std::string plain = rt::Trim(text.toStdString());
    std::erase(plain, ',');
    return plain;
}

// The figure of a grid cell agrees with the stored one to the decimals the cell shows, or to the decimals
// the unit stores when the cell shows more (the water flow of a heating-coil candidate: "3.096088" for a
// unit that stores 3.096).
bool AgreesWithCell(double stored, const QString& cell, int storedDecimals = 6) {
    const std::string text = PlainNumber(cell);
    const auto shown = rt::ParseNumber(text);
    if (!shown) {
        return false;
    }
    const std::size_t point = text.find('.');
    const int decimals =
        std::min(storedDecimals, point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1));
    return std::fabs(stored - *shown) <= 0.5 * std::pow(10.0, -decimals) * 1.0001 + 1e-9;
}

double Number(const QString& text) {
    return rt::Val(PlainNumber(text));
}

} // namespace

Q_DECLARE_METATYPE(roadtest::Road)

class RoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareRoads(pageFolder_); }
    void selectStorePrint_data();
    void selectStorePrint();
    void tagTypedWhereTheDefaultsGiveNoneIsStored();
    void nextProjectStartsFromItsOwnDefaults();
    void candidateGridReadsWhereverItScrolls();
    void projectPrintHoldsEveryUnit();
    void newProjectClosesTheUnitWindowFirst();
    void newProjectDuringAWalkClosesTheWalkFirst();
    void walkNamesNothingOfTheUnitOpenedBefore();
    void sideToolsKeepTheirProject();
    void firstPickWithTheMouseIsStored_data();
    void firstPickWithTheMouseIsStored();
    void explorerFollowsTheUnitFile();

private:
    QTemporaryDir pageFolder_;
};

void RoadTest::selectStorePrint_data() {
    QTest::addColumn<Road>("road");
    QTest::newRow("QBRA Imperial") << Road{"Imperial", "QBRA", "optAFR", "txtAFR", "420"};
    QTest::newRow("QBRA International") << Road{"International", "QBRA", "optAFR", "txtAFR", "200"};
    QTest::newRow("QDRU Imperial") << Road{"Imperial", "QDRU", "optAFR", "txtAFR", "800"};
    QTest::newRow("QDRU International") << Road{"International", "QDRU", "optAFR", "txtAFR", "380"};
    QTest::newRow("KRVE Imperial") << Road{"Imperial", "KRVE", "optTotal", "txtTotCap", "12000"};
    QTest::newRow("KRVE International") << Road{"International", "KRVE", "optTotal", "txtTotCap", "3.5"};
    QTest::newRow("QDRU International, region E")
        << Road{"International", "QDRU", "optAFR", "txtAFR", "380", "E"};
    QTest::newRow("KRVE Imperial, region E")
        << Road{"Imperial", "KRVE", "optTotal", "txtTotCap", "12000", "E"};
    QTest::newRow("QBRA Imperial, region G") << Road{"Imperial", "QBRA", "optAFR", "txtAFR", "420", "G"};
    QTest::newRow("QBRA Imperial, heating, High")
        << Road{"Imperial", "QBRA", "optAFR", "txtAFR", "520", "U", "Cooling + Heating", "High"};
    QTest::newRow("QDRU International, heating, Low")
        << Road{"International", "QDRU", "optAFR", "txtAFR", "300", "U", "Cooling + Heating", "Low"};
    QTest::newRow("QBRA International, water flow given")
        << Road{"International", "QBRA", "optAFR", "txtAFR", "200", "U", "Cooling", "Medium", "0.2"};
    QTest::newRow("QBRA International, extended drain pan")
        << Road{"International",     "QBRA", "optAFR", "txtAFR", "200", "U", "Cooling", "Medium", {},
                "Extended Drain Pan"};
    QTest::newRow("QDRU Imperial, aluminium filter")
        << Road{"Imperial", "QDRU",    "optAFR", "txtAFR", "800",
                "U",        "Cooling", "Medium", {},       "25mm Al Filter media with Rail"};
    QTest::newRow("QBRA Imperial, nylon filter accounted for")
        << Road{"Imperial", "QBRA",    "optAFR", "txtAFR", "420",
                "U",        "Cooling", "Medium", {},       "6mm Nylon Filter media with Rail",
                true};
    QTest::newRow("KRVE Imperial, water flow given")
        << Road{"Imperial", "KRVE", "optTotal", "txtTotCap", "12000", "U", "Cooling", "Medium", "3"};
}

// A project whose defaults give no unit tag: the defaults file holds the tag never written (zero bytes),
// Add New shows the tag box empty, and what the engineer types there is the tag stored, listed and told.
// Its leaving air, given in no system, is still not given after the switch to Imperial: Execute asks for it.
void RoadTest::tagTypedWhereTheDefaultsGiveNoneIsStored() {
    RoadDriver driver;
    Road road{"Imperial", "QBRA", "optAFR", "txtAFR", "420"};
    road.defaultTag.clear();
    const QString name = QStringLiteral("Harbour");
    driver.NewProject(name, road);
    QVERIFY(!QTest::currentTestFailed());
    const engine::ProjectFiles files = driver.Files(name);
    QCOMPARE(engine::ReadFileContents(files.DefaultsPath()).substr(14, 12), std::string(12, '\0'));
    driver.OpenUnitsSelection(name);
    QVERIFY(!QTest::currentTestFailed());

    const QStringList tags{QStringLiteral("FCU-01"), QStringLiteral("FCU-02")};
    for (const QString& tag : tags) {
        driver.AddNew();
        QVERIFY(!QTest::currentTestFailed());
        // A click into the box, wherever it lands, then the tag typed.
        auto* box = Get<QLineEdit>(driver.window, "txtUnitTag");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QTest::keyClicks(box, tag);
        QCOMPARE(box->text(), tag);
        driver.Execute();
        QVERIFY(!QTest::currentTestFailed());
        const QStringList asked = driver.Answers().Texts();
        QVERIFY2(asked.size() == 1 && asked.first().contains(QStringLiteral(" Leaving DB, Leaving WB,")),
                 qPrintable(driver.Said()));
        driver.PickHighlighted();
        QVERIFY(!QTest::currentTestFailed());
        driver.Update(tag);
        QVERIFY(!QTest::currentTestFailed());
    }

    // Each unit is stored under its tag, blank-padded, and listed.
    const std::string units = engine::ReadFileContents(files.UnitsPath());
    QCOMPARE(units.size(), 2 * engine::UnitRecord::kRecordLength);
    for (int i = 0; i < tags.size(); ++i) {
        QCOMPARE(units.substr(i * engine::UnitRecord::kRecordLength + engine::UnitRecord::kUnitTagOffset, 12),
                 tags[i].leftJustified(12).toStdString());
    }
    Get<QTabWidget>(driver.window, "sstFCU")->setCurrentIndex(0);
    auto* list = Get<QTableWidget>(driver.window, "fgSelect");
    QStringList listed;
    for (int r = 1; r < list->rowCount(); ++r) {
        if (list->item(r, 1) != nullptr && !list->item(r, 1)->text().trimmed().isEmpty()) {
            listed << list->item(r, 1)->text().trimmed();
        }
    }
    QCOMPARE(listed, tags);
}

void RoadTest::selectStorePrint() {
    QFETCH(Road, road);
    RoadDriver driver(road.region);
    PrintAnswerer printing;
    const QString name = QStringLiteral("Road ") + road.series;
    driver.NewProject(name, road);
    QVERIFY(!QTest::currentTestFailed());
    driver.OpenUnitsSelection(name);
    QVERIFY(!QTest::currentTestFailed());
    driver.AddNew();
    if (!road.option.isEmpty()) {
        driver.TickOption(road.option);
    }
    Get<QCheckBox>(driver.window, "chkFilter")->setChecked(road.accountFilter);
    driver.Execute();
    QVERIFY(!QTest::currentTestFailed());
    driver.PickHighlighted();
    QVERIFY(!QTest::currentTestFailed());
    driver.Update();
    QVERIFY(!QTest::currentTestFailed());
    selection::frmFCUSelect* window = driver.window;
    const QStringList& row = driver.picked;
    AppState& state = driver.State();
    ModalAnswerer& answers = driver.Answers();
    auto* grid = Get<QTableWidget>(window, "fgModel");

    // The stored unit is the row double-clicked, at the unit's speed.
    const engine::ProjectFiles files = driver.Files(name);
    const auto stored = engine::FindUnitRecord(files, "RD-1");
    QVERIFY(stored.has_value());
    QCOMPARE(Stored(stored->model), row[1].trimmed());
    const engine::SpeedPerformance* block = selection::SpeedBlock(*stored, false);
    QVERIFY(block != nullptr);
    const char* names[] = {"AFR", "TotCap", "SenCap", "ldb", "lwb", "EWT", "LWT", "wfr", "wpd"};
    const double figures[] = {block->AFR, block->TotCap, block->SenCap, block->ldb, block->lwb,
                              block->EWT, block->LWT,    block->wfr,    block->wpd};
    for (int i = 0; i < 9; ++i) {
        const int storedDecimals = i == 7 ? 3 : 6; // the water flow is stored with three
        QVERIFY2(AgreesWithCell(figures[i], row[3 + i], storedDecimals),
                 qPrintable(
                     QStringLiteral("%1: stored %2, row %3").arg(names[i]).arg(figures[i]).arg(row[3 + i])));
    }
    QCOMPARE(Stored(stored->unit.AFR), grid->item(1, 3)->text().trimmed());
    QCOMPARE(Stored(stored->Units), road.units);
    if (!road.waterFlow.isEmpty()) { // the unit runs on the water flow asked for
        QCOMPARE(Stored(stored->CW.totcapopt), QStringLiteral("WFR"));
        QVERIFY2(AgreesWithCell(block->wfr, road.waterFlow), qPrintable(QString::number(block->wfr)));
    }

    // The price shown is the price stored and the sum of its lines: the model line is the price the row
    // listed, the options and special requests add theirs.
    const QString shown = Get<QLabel>(window, "lblMLP")->text();
    QCOMPARE(shown.toStdString(), selection::UnitPriceCaption(*stored));
    QVERIFY2(std::fabs(Number(shown) -
                       (rt::Val(stored->UnitMLP) + rt::Val(stored->OptMLP) + rt::Val(stored->SQMlp))) < 0.005,
             qPrintable(shown));
    if (road.region == "U") {
        QVERIFY2(std::fabs(rt::Val(stored->UnitMLP) - Number(row[12])) < 0.005,
                 qPrintable(QString::fromStdString(stored->UnitMLP) + " / " + row[12]));
    } else if (road.region == "E") {
        // Region E prices the model from its own table; the list shows the general one.
        QVERIFY2(rt::Val(stored->UnitMLP) > 0, stored->UnitMLP.c_str());
    } else {
        QCOMPARE(Number(shown), 0.0); // no prices in this region
    }

    // The project's revision date is today.
    QCOMPARE(engine::ReadProjectRecord(files).record.RevisionDate, rt::Today());

    // Selected Units lists the unit with its size, air flow and total price.
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(0);
    auto* list = Get<QTableWidget>(window, "fgSelect");
    int listed = -1;
    for (int r = 1; r < list->rowCount(); ++r) {
        if (list->item(r, 1) != nullptr && list->item(r, 1)->text().trimmed() == QLatin1String("RD-1")) {
            listed = r;
        }
    }
    QVERIFY(listed > 0);
    QCOMPARE(list->item(listed, 5)->text().trimmed(), row[1].trimmed());
    QVERIFY2(std::fabs(Number(list->item(listed, 10)->text()) - Number(shown) * stored->qty) < 0.005,
             qPrintable(list->item(listed, 10)->text()));
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(1);

    // Print > Printer Setup (PDF file, list price, input data) > Preview > Print.
    answers.Clear();
    Get<QToolButton>(window, "cmdPrint")->click();
    QCOMPARE(printing.setUps, 1);
    QCOMPARE(printing.previews, 1);
    QVERIFY2(answers.Texts().isEmpty(), qPrintable(answers.Texts().join(" | ")));
    const std::filesystem::path pdf =
        state.ProgramFolder / "Reports" / (name.toStdString() + " Performance Data Sheet RD-1.pdf");
    QVERIFY(std::filesystem::exists(pdf));
    const QString text = PdfText(pdf);
    const QString capacity = Stored(stored->unit.cap);
    const QStringList printed{
        "PERFORMANCE DATA SHEET",
        "RD-1",
        Stored(stored->noman).simplified(),
        QString::fromStdString(rt::CStr(std::round(block->AFR))) + " " + Stored(stored->unit.AFR),
        QString::fromStdString(rt::CStr(static_cast<float>(block->TotCap))) + " " + capacity,
        QString::fromStdString(rt::CStr(static_cast<float>(block->SenCap))) + " " + capacity,
        // The price shown, in the sheet's format (the window keeps two leading digits: "00.00").
        QString::fromStdString(rt::Format(Number(shown), "##,##0.00")),
    };
    for (const QString& expected : printed) {
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text.left(900)));
    }
    if (!road.option.isEmpty()) { // the option stored, priced and printed
        QVERIFY2(rt::Val(stored->OptMLP) > 0, stored->OptMLP.c_str());
        // The names follow each other with bare commas.
        const QString options =
            text.section(QStringLiteral("Options & Special Requests\n"), 1).section('\n', 0, 0);
        const QStringList names = options.split(QLatin1Char(','));
        QVERIFY2(std::any_of(names.begin(), names.end(),
                             [&road](const QString& name) {
                                 return !name.isEmpty() && road.option.startsWith(name);
                             }),
                 qPrintable(options)); // "6mm Nylon Filter media" for "6mm Nylon Filter media with Rail"
    }
    // The sheet names the configuration the figures are for.
    QCOMPARE(text.contains(QStringLiteral("[ Performance are based upon selected configuration ]")),
             road.accountFilter);
    QCOMPARE(bool(stored->FilterPressure), road.accountFilter);
    // The heating block of the output data, for a unit with a heating coil only.
    QCOMPARE(text.split(QLatin1Char('\n')).contains(QStringLiteral("Heating Data")),
             road.coil != QLatin1String("Cooling"));
    // Each speed's air flow in the output data, in the order High, Medium, Low.
    const QString airFlows = QStringLiteral("Air Flow Rate [ %1 ] %2 %3 %4")
                                 .arg(Stored(stored->unit.AFR))
                                 .arg(std::lround(stored->CoolHigh.AFR))
                                 .arg(std::lround(stored->CoolMedium.AFR))
                                 .arg(std::lround(stored->CoolLow.AFR));
    QVERIFY2(text.contains(airFlows), qPrintable(airFlows + " not in: " + text));

    // Export, "Price Summary": the unit's row is the stored unit, its totals the sum of its prices.
    driver.ExportFromProject(name, QStringLiteral("Price Summary"));
    QVERIFY(!QTest::currentTestFailed());
    const std::filesystem::path summary =
        state.ProgramFolder / "Reports" / (name.toStdString() + " Price Summary.xlsx");
    QVERIFY(std::filesystem::exists(summary));
    const testing::PackageSheet sheet = testing::ReadPackage(summary).Sheet("Summary");
    QCOMPARE(Stored(sheet.Cell("B7").text), QStringLiteral("RD-1"));
    QCOMPARE(Stored(sheet.Cell("H7").text), Stored(stored->noman));
    QCOMPARE(Stored(sheet.Cell("D6").text), Stored(stored->unit.AFR));
    QCOMPARE(sheet.Cell("D7").number, stored->AFR);
    QCOMPARE(sheet.Cell("E7").number, block->AFR);
    QCOMPARE(sheet.Cell("F7").number, stored->esp);
    QCOMPARE(sheet.Cell("M7").number, double(stored->qty));
    const double unitTotal = rt::Val(stored->UnitMLP) + rt::Val(stored->OptMLP) + rt::Val(stored->SQMlp);
    QCOMPARE(sheet.Cell("L7").number, unitTotal);
    QCOMPARE(sheet.Cell("N7").number, unitTotal * stored->qty);
    QVERIFY(!sheet.Cell("A8").hasValue);
}

// A unit stored in one project leaves nothing of its own in the next project's selection: the options of
// a QDRU unit (its CE MARK) are no defaults of a KRVE project, and Execute names none as not applicable.
void RoadTest::nextProjectStartsFromItsOwnDefaults() {
    RoadDriver driver;
    driver.NewProjectWithUnit(QStringLiteral("Ducts"),
                              Road{"International", "QDRU", "optAFR", "txtAFR", "380"});
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(bool(driver.window->Unit().Opt.at(4))); // the QDRU unit carries its CE MARK

    driver.NewProjectWithUnit(QStringLiteral("Cassettes"),
                              Road{"International", "KRVE", "optTotal", "txtTotCap", "3.5"});
    QVERIFY(!QTest::currentTestFailed());
    const auto stored = engine::FindUnitRecord(driver.Files(QStringLiteral("Cassettes")), "RD-1");
    QVERIFY(stored.has_value());
    QCOMPARE(Stored(stored->series), QStringLiteral("KRVE"));
    for (std::size_t slot = 0; slot < stored->Opt.size(); ++slot) {
        QVERIFY2(!stored->Opt.at(slot), qPrintable(QString::number(slot + 1)));
    }
}

namespace {

double Luminance(QRgb colour) {
    return 0.299 * qRed(colour) + 0.587 * qGreen(colour) + 0.114 * qBlue(colour);
}

// The grid as it is on the screen: its headings band at the top of its rows' area, every text within
// its column, the highlighted row's text in a colour that stands out from its background.
void CheckGridReads(QTableWidget* grid, const char* when, bool withHighlight = true) {
    const QImage shot = grid->grab().toImage();
    // The band at the top of the grid, under its frame, is the headings' grey, whatever row is scrolled to.
    const QPoint topLeft = grid->viewport()->mapTo(grid, QPoint(0, 0));
    int grey = 0;
    for (int x = 2; x < grid->columnWidth(3) - 2; ++x) {
        const QRgb pixel =
            shot.pixel(topLeft.x() + grid->columnViewportPosition(3) + x, grid->frameWidth() + 2);
        grey += qRed(pixel) == 224 && qGreen(pixel) == 224 && qBlue(pixel) == 224 ? 1 : 0;
    }
    QVERIFY2(grey > grid->columnWidth(3) / 2,
             qPrintable(QStringLiteral("%1: no headings in sight").arg(when)));

    // Every text fits its column: the figures whole, the headings by their words as they wrap.
    const QFontMetrics metrics(grid->font());
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (grid->isColumnHidden(column) || item == nullptr) {
                continue;
            }
            int needed = 0;
            for (const QString& word : row < 2 ? item->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                               : QStringList{item->text().trimmed()}) {
                needed = std::max(needed, metrics.horizontalAdvance(word));
            }
            QVERIFY2(needed + 6 <= grid->columnWidth(column),
                     qPrintable(QStringLiteral("%1: \"%2\" in %3 px")
                                    .arg(when, item->text())
                                    .arg(grid->columnWidth(column))));
        }
    }

    if (!withHighlight) {
        return;
    }
    // The highlighted row, whole in sight, its figures standing out from its background.
    const int highlighted = grid->currentRow();
    QVERIFY(highlighted >= 2);
    const QRect cell = grid->visualItemRect(grid->item(highlighted, 3));
    QVERIFY2(grid->viewport()->rect().contains(cell),
             qPrintable(QStringLiteral("%1: the highlighted row is cut").arg(when)));
    const QRect shown = cell.translated(topLeft);
    const double back = Luminance(shot.pixel(shown.left() + 2, shown.top() + 2));
    int inked = 0;
    for (int y = shown.top() + 1; y < shown.bottom(); ++y) {
        for (int x = shown.left() + 1; x < shown.right(); ++x) {
            inked += std::fabs(back - Luminance(shot.pixel(x, y))) > 80 ? 1 : 0;
        }
    }
    QVERIFY2(inked >= 10,
             qPrintable(QStringLiteral("%1: the highlighted row's text does not stand out").arg(when)));
}

} // namespace

// Many candidates of an Imperial QDRU search: the grid scrolls to the highlighted one, and after the pick
// shows the unit alone; the headings and captions stay in sight, no figure is cut, the highlighted row
// can be read.
void RoadTest::candidateGridReadsWhereverItScrolls() {
    RoadDriver driver;
    driver.NewProject(QStringLiteral("Wide"), Road{"Imperial", "QDRU", "optAFR", "txtAFR", "1200"});
    driver.OpenUnitsSelection(QStringLiteral("Wide"));
    driver.AddNew();
    QVERIFY(!QTest::currentTestFailed());
    driver.window->resize(driver.window->size()); // shown as laid out
    Get<QLineEdit>(driver.window, "txtTol1")->setText(QStringLiteral("90"));
    Get<QLineEdit>(driver.window, "txtTol2")->setText(QStringLiteral("90"));
    driver.Execute();
    QVERIFY(!QTest::currentTestFailed());
    auto* grid = Get<QTableWidget>(driver.window, "fgModel");
    QVERIFY2(grid->rowCount() > 8, qPrintable(QString::number(grid->rowCount())));
    // As the engineer sees it: the window active, the grid in focus.
    grid->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid->window()));
    grid->setFocus();
    QCoreApplication::processEvents();
    CheckGridReads(grid, "after Execute");
    driver.PickHighlighted();
    QCoreApplication::processEvents();
    CheckGridReads(grid, "after the pick", false);
    QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(2, 3))));
}

// Two units of a project, then "Print Performan." of the project window: one PDF, a page a unit, each
// page with its own unit's tag, designation and offered figures.
void RoadTest::projectPrintHoldsEveryUnit() {
    RoadDriver driver;
    PrintAnswerer printing;
    const QString name = QStringLiteral("Two Floors");
    driver.NewProjectWithUnit(name, Road{"International", "QBRA", "optAFR", "txtAFR", "200"});
    Get<QToolButton>(driver.window, "cmdAdd")->click();
    Get<QLineEdit>(driver.window, "txtUnitTag")->setText(QStringLiteral("RD-2"));
    Get<QLineEdit>(driver.window, "txtAFR")->setText(QStringLiteral("300"));
    driver.Execute();
    driver.PickHighlighted();
    driver.Update(QStringLiteral("RD-2"));
    QVERIFY(!QTest::currentTestFailed());

    driver.PrintProject(name);
    QVERIFY(!QTest::currentTestFailed());
    const std::filesystem::path pdf =
        driver.State().ProgramFolder / "Reports" / (name.toStdString() + " Performance Data Sheets.pdf");
    QVERIFY(std::filesystem::exists(pdf));
    const QStringList pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    const engine::UnitFileContents units = engine::ReadUnitFile(driver.Files(name));
    QCOMPARE(units.records.size(), std::size_t{2});
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::UnitRecord& unit = units.records[i];
        const engine::SpeedPerformance* block = selection::SpeedBlock(unit, false);
        const QString summary = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                                    .arg(Stored(unit.unitTag))
                                    .arg(unit.qty)
                                    .arg(Stored(unit.noman).simplified())
                                    .arg(std::lround(block->AFR))
                                    .arg(Stored(unit.unit.AFR))
                                    .arg(QString::fromStdString(rt::CStr(static_cast<float>(block->TotCap))))
                                    .arg(Stored(unit.unit.cap))
                                    .arg(QString::fromStdString(rt::CStr(static_cast<float>(block->SenCap))));
        QVERIFY2(pages[static_cast<qsizetype>(i)].contains(summary),
                 qPrintable(summary + " not on page " + QString::number(i + 1)));
    }
}

// New Project while a unit is being added: the unit window asks; answered No, nothing changes; answered
// Yes, it closes, so its unit can go into no other project than the one it showed. After New Project and
// Cancel, the unit window opened again adds and stores as before.
void RoadTest::newProjectClosesTheUnitWindowFirst() {
    RoadDriver driver;
    const Road road{"Imperial", "QBRA", "optAFR", "txtAFR", "420"};
    driver.NewProject(QStringLiteral("Alpha"), road);
    driver.OpenUnitsSelection(QStringLiteral("Alpha"));
    driver.AddNew();
    driver.Execute();
    driver.PickHighlighted();
    QVERIFY(!QTest::currentTestFailed());
    const QPointer<selection::frmFCUSelect> adding = driver.window;

    driver.Answers().Clear();
    driver.Answers().Reply(QMessageBox::No);
    driver.FileNewProject();
    QCOMPARE(driver.Answers().Texts().size(), 1);
    QVERIFY2(
        driver.Answers().Texts().first().contains("A unit is being added or edited in \"Unit Selection\""),
        qPrintable(driver.Said()));
    QVERIFY(!adding.isNull() && adding->isVisible());
    QCOMPARE(driver.State().EditMode, std::string("Add"));
    QCOMPARE(driver.State().ProjectName, std::string("Alpha"));

    driver.NewProject(QStringLiteral("Beta"), road); // the question answered Yes
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(adding.isNull());
    QCOMPARE(driver.State().ProjectName, std::string("Beta"));
    for (const char* project : {"Alpha", "Beta"}) {
        QVERIFY(engine::ReadUnitFile(driver.Files(QString::fromUtf8(project))).records.empty());
    }

    driver.Answers().Clear();
    driver.FileNewProject();
    QVERIFY2(driver.Answers().Texts().isEmpty(), qPrintable(driver.Said()));
    QVERIFY(driver.ProjectWindow() != nullptr);
    Get<QToolButton>(driver.ProjectWindow(), "cmdCancel")->click();
    QVERIFY(driver.State().EditMode.empty());
    driver.OpenUnitsSelection(QStringLiteral("Alpha"));
    driver.AddNew();
    driver.Execute();
    driver.PickHighlighted();
    driver.Update();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(engine::FindUnitRecord(driver.Files(QStringLiteral("Alpha")), "RD-1").has_value());
    QVERIFY(engine::ReadUnitFile(driver.Files(QStringLiteral("Beta"))).records.empty());
}

// New Project during a walk of the automated selection: the multi-unit window asks as the single-unit window
// does; answered No, the walk goes on; answered Yes, the window closes with the marks made so far, and no
// unit of the walk goes into the new project.
void RoadTest::newProjectDuringAWalkClosesTheWalkFirst() {
    using namespace selection::testing;
    RoadDriver driver;
    const Road road{"Imperial", "QBRA", "optAFR", "txtAFR", "400"};
    driver.NewProject(QStringLiteral("Alpha"), road);
    const QPointer<selection::frmFCUSelect> walking =
        driver.ImportRows({ImperialRow("W-1"), ImperialRow("W-2")});
    QVERIFY2(walking != nullptr, qPrintable(driver.Said()));
    QCOMPARE(driver.State().EditMode, std::string("Add"));
    auto* grid = Get<QTableWidget>(walking, "fgModel");
    QVERIFY2(grid->rowCount() > 2 && !grid->item(2, 1)->text().trimmed().isEmpty(),
             qPrintable(driver.Said()));
    const int row = grid->currentRow() >= 2 ? grid->currentRow() : 2;
    grid->setCurrentCell(row, 1);
    emit grid->cellDoubleClicked(row, 1);
    QCOMPARE(Get<QLineEdit>(walking, "txtUnitTag")->text(), QStringLiteral("W-2"));

    driver.Answers().Clear();
    driver.Answers().Reply(QMessageBox::No);
    driver.FileNewProject();
    QCOMPARE(driver.Answers().Texts().size(), 1);
    QVERIFY2(driver.Answers().Texts().first().startsWith("A unit is being added or edited in"),
             qPrintable(driver.Said()));
    QVERIFY(!walking.isNull() && walking->isVisible());
    QCOMPARE(driver.State().EditMode, std::string("Add"));
    QCOMPARE(driver.State().ProjectName, std::string("Alpha"));

    driver.NewProject(QStringLiteral("Beta"), road); // the question answered Yes
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(walking.isNull());
    QCOMPARE(driver.State().ProjectName, std::string("Beta"));
    const std::vector<engine::UnitRecord> alpha =
        engine::ReadUnitFile(driver.Files(QStringLiteral("Alpha"))).records;
    QCOMPARE(alpha.size(), std::size_t{1});
    QCOMPARE(Stored(alpha.front().unitTag), QStringLiteral("W-1"));
    QVERIFY(engine::ReadUnitFile(driver.Files(QStringLiteral("Beta"))).records.empty());
    const workbook::Workbook copy =
        workbook::ReadWorkbook(driver.State().ProgramFolder / "Reports" /
                               ("Alpha " + std::string(selection::kWalkedSheetReport) + ".xlsx"));
    QCOMPARE(copy.ActiveSheet().ValueAt("Q7").ToText(), std::string("Saved"));
    QCOMPARE(copy.ActiveSheet().ValueAt("Q8").ToText(), std::string());
}

// A KRVE unit with its Carbon Filter, opened last, then a walk in a QBRA CB project: what the walk says
// names nothing of the KRVE unit, and when the walk ends the explorer answers again without a Cancel.
void RoadTest::walkNamesNothingOfTheUnitOpenedBefore() {
    using namespace selection::testing;
    RoadDriver driver;
    driver.NewProject(QStringLiteral("Kappa"), Road{"Imperial", "KRVE", "optTotal", "txtTotCap", "12000"});
    driver.OpenUnitsSelection(QStringLiteral("Kappa"));
    driver.AddNew();
    auto* range = Get<selection::ChoiceBox>(driver.window, "cboRange");
    range->SetEntry(range->findText(QStringLiteral("HW"), Qt::MatchStartsWith));
    driver.TickOption(QStringLiteral("Carbon Filter"));
    driver.Execute();
    driver.PickHighlighted();
    driver.Update();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(Stored(driver.window->Unit().series), QStringLiteral("KRVE"));
    QVERIFY(driver.State().EditMode.empty());

    driver.NewProject(QStringLiteral("Quay"), Road{"Imperial", "QBRA", "optAFR", "txtAFR", "400"});
    driver.Answers().Clear();
    const QPointer<selection::frmFCUSelect> walking =
        driver.ImportRows({ImperialRow("Q-1", {{selection::kRangeColumn, workbook::Value::Text("CB")}})});
    QVERIFY2(walking != nullptr, qPrintable(driver.Said()));
    QCOMPARE(Get<selection::ChoiceBox>(walking, "cboRange")->Value().left(2), QStringLiteral("CB"));
    auto* grid = Get<QTableWidget>(walking, "fgModel");
    QVERIFY2(grid->rowCount() > 2 && !grid->item(2, 1)->text().trimmed().isEmpty(),
             qPrintable(driver.Said()));
    QVERIFY2(!driver.Said().contains(QStringLiteral("Carbon Filter")), qPrintable(driver.Said()));

    Get<QAbstractButton>(walking, "Command3")->click(); // ">": the sheet ends after its one row
    QVERIFY2(driver.Answers().Texts().contains(QStringLiteral("Import Process is complete")),
             qPrintable(driver.Said()));
    QVERIFY(driver.State().EditMode.empty());
    driver.Answers().Clear();
    driver.OpenUnitsSelection(QStringLiteral("Kappa"));
    QVERIFY2(!driver.Said().contains(QStringLiteral("Add Mode")), qPrintable(driver.Said()));
    QVERIFY(engine::ReadUnitFile(driver.Files(QStringLiteral("Quay"))).records.empty());
}

// Two QBRA projects with a unit each. The controls window of Alpha opens whole, every text shown; Select
// there, then Controls of Beta: the window asks about Alpha's unsaved lines and, kept, stays on Alpha, whose
// Update writes Alpha's files and not Beta's; Controls of Beta then opens on Beta's saved lines. The
// containerisation window of Alpha exports Alpha's sheet while Beta is the current project.
void RoadTest::sideToolsKeepTheirProject() {
    RoadDriver driver;
    const Road road{"International", "QBRA", "optAFR", "txtAFR", "200"};
    for (const QString& name : {QStringLiteral("Beta"), QStringLiteral("Alpha")}) {
        driver.NewProjectWithUnit(name, road);
        QVERIFY(!QTest::currentTestFailed());
    }
    driver.OpenSideTool(QStringLiteral("Beta"), "cmdOptions");
    accessories::frmControls* controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    Get<QLineEdit>(controls, "txtqty_2")->setText(QStringLiteral("3"));
    driver.Answers().Clear();
    Get<QPushButton>(controls, "cmdUpdate")->click();
    QCOMPARE(driver.Said(), QStringLiteral("Valve selections are saved."));
    const QByteArray betaControls = Bytes(driver.Files(QStringLiteral("Beta")).WithExtension(".ctl"));
    const QByteArray betaValves = Bytes(driver.Files(QStringLiteral("Beta")).WithExtension(".val"));
    Get<QPushButton>(controls, "Command1")->click();
    QTRY_VERIFY(driver.ControlsWindow() == nullptr);

    driver.OpenSideTool(QStringLiteral("Alpha"), "cmdOptions");
    controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    QCOMPARE(Get<QLabel>(controls, "lblProject")->text(), QStringLiteral("Alpha"));
    Get<QPushButton>(controls, "Command2")->click();
    QVERIFY(!Get<QLabel>(controls, "lblTotSelect")->text().isEmpty());
    QCOMPARE(Get<QTableWidget>(controls, "fgDetails")->rowCount(), 4);
    const QStringList cut = testing::CheckWindowFit(*controls).faults + testing::CheckGridsFit(*controls);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    driver.Answers().Clear();
    driver.Answers().Reply(QMessageBox::Cancel);
    driver.OpenSideTool(QStringLiteral("Beta"), "cmdOptions");
    QCOMPARE(driver.Answers().Texts().size(), 1);
    QCOMPARE(driver.ControlsWindow(), controls);
    QCOMPARE(driver.State().ProjectName, std::string("Beta"));
    driver.Answers().Clear();
    Get<QPushButton>(controls, "cmdUpdate")->click();
    QCOMPARE(driver.Said(), QStringLiteral("Valve selections are saved."));
    QCOMPARE(Bytes(driver.Files(QStringLiteral("Alpha")).WithExtension(".val")).size(), 2 * 97);
    QCOMPARE(Bytes(driver.Files(QStringLiteral("Beta")).WithExtension(".ctl")), betaControls);
    QCOMPARE(Bytes(driver.Files(QStringLiteral("Beta")).WithExtension(".val")), betaValves);

    driver.Answers().Clear();
    driver.OpenSideTool(QStringLiteral("Beta"), "cmdOptions");
    QVERIFY2(driver.Answers().Texts().isEmpty(), qPrintable(driver.Said()));
    controls = driver.ControlsWindow();
    QVERIFY(controls != nullptr);
    QCOMPARE(Get<QLabel>(controls, "lblProject")->text(), QStringLiteral("Beta"));
    QCOMPARE(Get<QLineEdit>(controls, "txtqty_2")->text(), QStringLiteral("3"));

    driver.OpenSideTool(QStringLiteral("Alpha"), "cmdCalculate");
    accessories::frmContainer* container = driver.ContainerWindow();
    QVERIFY(container != nullptr);
    QVERIFY(container->windowTitle().contains(QStringLiteral("Alpha")));
    driver.OpenUnitsSelection(QStringLiteral("Beta"));
    Get<QToolButton>(container, "cmdPrint")->click();
    const std::filesystem::path reports = driver.State().ProgramFolder / "Reports";
    QVERIFY(std::filesystem::exists(reports / "Alpha Containerization Sheet.xlsx"));
    QVERIFY(!std::filesystem::exists(reports / "Beta Containerization Sheet.xlsx"));
    Get<QToolButton>(container, "cmdClose")->click();
}

// Select all of a box's text and type over it, as the engineer does after clicking into it.
void TypeInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
}

void RoadTest::firstPickWithTheMouseIsStored_data() {
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("QBRA Imperial, air flow") << Road{"Imperial", "QBRA", "optAFR", "txtAFR", "420"}
                                             << QStringLiteral("txtAFR") << QStringLiteral("300");
    QTest::newRow("QDRU International, air flow") << Road{"International", "QDRU", "optAFR", "txtAFR", "380"}
                                                  << QStringLiteral("txtAFR") << QStringLiteral("300");
    QTest::newRow("KRVE International, total duty")
        << Road{"International", "KRVE", "optTotal", "txtTotCap", "3"} << QStringLiteral("txtTotCap")
        << QStringLiteral("3.5");
}

// The first unit of a new project, picked with the mouse as a new engineer picks it: Add New, a tag typed, a
// click into the basis box and a value typed, a click on Execute (Yes to a question), a double click on a
// candidate, a click on Update. The click on Execute leaves the box first, so its leave rule runs before the
// search and not on the double click: the candidates listed stay to be picked, and the unit picked is the
// unit stored.
void RoadTest::firstPickWithTheMouseIsStored() {
    QFETCH(Road, road);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    RoadDriver driver;
    const QString name = QStringLiteral("First Pick");
    driver.NewProject(name, road);
    driver.OpenUnitsSelection(name);
    QVERIFY(!QTest::currentTestFailed());
    selection::frmFCUSelect* window = driver.window;
    window->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->window()));

    QTest::mouseClick(Get<QToolButton>(window, "cmdAdd"), Qt::LeftButton);
    QCOMPARE(driver.State().EditMode, std::string("Add"));
    TypeInto(Get<QLineEdit>(window, "txtUnitTag"), QStringLiteral("FCU-7"));
    auto* basis = Get<QLineEdit>(window, qPrintable(box));
    TypeInto(basis, typed);
    QCOMPARE(basis->text(), typed);
    QCOMPARE(QApplication::focusWidget(), basis);

    driver.Answers().Clear();
    auto* execute = Get<QToolButton>(window, "cmdCalculate");
    QTest::mouseClick(execute, Qt::LeftButton);
    for (const QString& text : driver.Answers().Texts()) {
        QVERIFY2(text.endsWith(QStringLiteral("Do you want to proceed anyway?")), qPrintable(text));
    }
    QCOMPARE(window->focusWidget(), execute);
    auto* grid = Get<QTableWidget>(window, "fgModel");
    QVERIFY2(grid->rowCount() > 2 && !grid->item(2, 1)->text().trimmed().isEmpty(), "no candidate listed");
    // The main window active again after the question, as the desktop gives it back.
    window->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->window()));

    driver.PickHighlighted();
    QVERIFY(!QTest::currentTestFailed());

    driver.Answers().Clear();
    QTest::mouseClick(Get<QToolButton>(window, "cmdUpdate"), Qt::LeftButton);
    QCOMPARE(driver.Answers().Texts(), QStringList{QStringLiteral("Unit Tag FCU-7        is saved")});
    QVERIFY2(Get<QLabel>(window, "lblMLP")->text() != QStringLiteral("0.00"),
             qPrintable(Get<QLabel>(window, "lblMLP")->text()));
    const engine::UnitFileContents units = engine::ReadUnitFile(driver.Files(name));
    QCOMPARE(units.records.size(), std::size_t{1});
    QCOMPARE(Stored(units.records.front().unitTag), QStringLiteral("FCU-7"));
    QCOMPARE(Stored(units.records.front().model), driver.picked[1].trimmed());
}

// The explorer lists the units that the unit files hold: a unit stored or deleted in the unit window shows
// under its project at once, also when the window came to that project through a unit node of it. A node
// whose unit another copy of the program removed says so when it is clicked and goes; the unit window then
// shows no unit, so nothing of another unit shows under that unit's tag.
void RoadTest::explorerFollowsTheUnitFile() {
    RoadDriver driver;
    const Road road{"International", "QBRA", "optAFR", "txtAFR", "200"};
    const QString alpha = QStringLiteral("Alpha");
    const QString beta = QStringLiteral("Beta");
    driver.NewProject(alpha, road);
    driver.NewProject(beta, road);
    driver.OpenUnitsSelection(alpha);
    StoreUnit(driver, QStringLiteral("A-1"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(driver.ListedUnits(alpha), QStringList{QStringLiteral("A-1")});

    driver.OpenUnitsSelection(beta);
    StoreUnit(driver, QStringLiteral("B-1"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(driver.ListedUnits(beta), QStringList{QStringLiteral("B-1")});

    driver.ClickUnit(alpha, QStringLiteral("A-1"));
    QCOMPARE(driver.State().ProjectName, std::string("Alpha"));
    StoreUnit(driver, QStringLiteral("A-2"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(driver.ListedUnits(alpha), QStringList({QStringLiteral("A-1"), QStringLiteral("A-2")}));
    QCOMPARE(driver.ListedUnits(beta), QStringList{QStringLiteral("B-1")});

    driver.ClickUnit(alpha, QStringLiteral("A-1"));
    QCOMPARE(Get<QLineEdit>(driver.window, "txtUnitTag")->text().trimmed(), QStringLiteral("A-1"));
    driver.Answers().Clear();
    Get<QToolButton>(driver.window, "cmdDelete")->click();
    QVERIFY2(driver.Answers().Texts().size() == 1 && driver.Answers().Texts().first().startsWith(
                                                         QStringLiteral("Are you sure you want to delete")),
             qPrintable(driver.Said()));
    QCOMPARE(driver.ListedUnits(alpha), QStringList{QStringLiteral("A-2")});

    // Another copy of the program removes A-2, the last record, behind the explorer's back.
    const std::filesystem::path units = driver.Files(alpha).UnitsPath();
    std::filesystem::resize_file(units,
                                 std::filesystem::file_size(units) - engine::UnitRecord::kRecordLength);
    QVERIFY(!engine::FindUnitRecord(driver.Files(alpha), "A-2"));
    QCOMPARE(ShownUnit(driver.window).value(1).trimmed(), QStringLiteral("A-2"));
    driver.Answers().Clear();
    driver.ClickUnit(alpha, QStringLiteral("A-2"));
    QCOMPARE(driver.Answers().Texts(),
             QStringList{QStringLiteral(
                 "The unit \"A-2\" is no longer in the project \"Alpha\"; it is taken off the list.")});
    QTRY_COMPARE(driver.ListedUnits(alpha), QStringList());
    QCOMPARE(ShownUnit(driver.window), (QStringList{alpha, "", "", "0.00", ""}));
    QCOMPARE(driver.ListedUnits(beta), QStringList{QStringLiteral("B-1")});
}

QTEST_MAIN(RoadTest)
#include "RoadTest.moc"
