// The unit windows' load on the fixture projects, Add New, the refusal of a project without series and the
// explorer's hook.
#include "tests/fixtures/WidestBoxValues.h"
#include "tests/fixtures/WindowFit.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/UnitWindowHooks.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Opens the unit window on fixture projects in a temporary program folder and compares its
// controls with the fixtures' values. A test gets the window either from bed.Open, which returns
// nullptr when the load refuses, or through the hooks that InstallUnitWindowHooks puts into
// bed.state.Windows, where the project comes from bed.state.ProjectName and must be set before
// ShowUnitWindow. Messages go to the bed's recorder instead of the screen, so a refusal is checked
// by its count, text or icon. The last test shows the window with its widest values and checks
// that its texts and boxes fit.
class UnitWindowLoadTest : public QObject {
    Q_OBJECT

private slots:
    void loadAndAddNew_data();
    void loadAndAddNew();
    void refusesAProjectWithoutSeries();
    void missingDefaultsLeavesThePanel();
    void dryBulbTipOfTheDemoQbraLimits();
    void explorerOpensTheWindowOnUnitDetails();
    void explorerGetsNoWindowWithoutSeries();
    void explorerReportsAMissingDatabase();
    void labelsKeepClearOfTheirBoxes_data();
    void labelsKeepClearOfTheirBoxes();
};

// The first column is an index into the defaults array of loadAndAddNew, so rows and array have to
// keep the same order. The other columns hold the texts that the load is expected to make of that
// record.
void UnitWindowLoadTest::loadAndAddNew_data() {
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QStringList>("supplies");
    QTest::addColumn<QStringList>("captions"); // lblAFR, lblAlt, lblCEAT, lblCTC, lblCWFR, lblCWPD, lblESP
    QTest::addColumn<QStringList>("gridRow");  // row 1, columns 2 to 12
    QTest::addColumn<QString>("airFlow");

    const QStringList imperial{"cfm", "Ft", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    // The blanks are part of the expected text: the cells are compared whole, without trimming.
    const QStringList imperialRow{"  #      ", "   cfm ", "   Btuh",   "   Btuh",   "   °F",  "   °F",
                                  "  °F",      "  °F",    "    USgpm", "    ft.wg", "    US$"};
    const QStringList qbraSupplies{"220V/1P/50 Hz.", "220V/1P/60 Hz."};
    QTest::newRow("QbraImperialVc") << 0 << "VC  Vertical Concealed"
                                    << "220V/1P/50 Hz." << qbraSupplies << imperial << imperialRow << "400";
    QTest::newRow("Qdru") << 1 << "CB  Ceiling Concealed with Back Plenum"
                          << "220V/1P/50 Hz." << QStringList{"220V/1P/50 Hz."} << imperial << imperialRow
                          << "800";
    QTest::newRow("Zolt") << 2 << "CB  Ceiling Concealed with Back Plenum"
                          << "220V/1P/50 Hz." << QStringList{"220V/1P/50 Hz."} << imperial << imperialRow
                          << "800";
    // The only International row: captions and grid units change to L/s, °C, kW and the pressures
    // in kPa and Pa, while the price column stays in US$. The blank at the end of the range text
    // counts in the comparison.
    QTest::newRow("KrveInternationalCc")
        << 3 << "CC  Cassette "
        << "220/240 50 Hz." << QStringList{"220/240 50 Hz.", "208/230 60 Hz."}
        << QStringList{"L/s", "m", "°C", "kW", "L/s", "kPa", "Pa"}
        << QStringList{"  #      ", "   L/s ", "   kW  ",   "   kW  ",   "   °C",  "   °C",
                       "  °C",      "  °C",    "    L/s  ", "    kPa  ", "    US$"}
        << "200";
}

void UnitWindowLoadTest::loadAndAddNew() {
    QFETCH(int, fixture);
    QFETCH(QString, range);
    QFETCH(QString, supply);
    QFETCH(QStringList, supplies);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, gridRow);
    QFETCH(QString, airFlow);
    // Fixture 0 is QBRA, 1 QDRU, 2 ZOLT and 3 KRVE, as numbered in the data rows.
    const engine::DefaultsRecord defaults[] = {QbraImperialVc(), QdruImperial(), ZoltImperial(),
                                               KrveInternationalCc()};
    const engine::DefaultsRecord& d = defaults[fixture];

    UnitWindowTestBed bed;
    bed.WriteProject("Tower", d);
    auto window = bed.Open("Tower");
    QVERIFY(window != nullptr);
    QWidget* w = window.get();

    // After the load: browse mode on "Selected Units", the defaults in the panel.
    QCOMPARE(Find<QTabWidget>(w, "sstFCU")->currentIndex(), 0);
    QCOMPARE(Find<QLabel>(w, "lblProject")->text(), QString("Tower"));
    // The series box offers the project's own series and nothing else, while the supply box below
    // may list more than the one chosen: two entries for QBRA, of which the 50 Hz one is selected.
    QCOMPARE(Find<ChoiceBox>(w, "cboSeries")->Items(), QStringList{QString::fromStdString(d.series)});
    QCOMPARE(Find<ChoiceBox>(w, "cboSeries")->Value(), QString::fromStdString(d.series));
    QCOMPARE(Find<ChoiceBox>(w, "cboRange")->Value(), range);
    QCOMPARE(Find<ChoiceBox>(w, "cboPS")->Value(), supply);
    QCOMPARE(Find<ChoiceBox>(w, "cboPS")->Items(), supplies);
    QCOMPARE(Find<QLineEdit>(w, "txtAFR")->text(), airFlow);
    // The same order as the captions column, since both are read with one index.
    const char* labels[] = {"lblAFR", "lblAlt", "lblCEAT", "lblCTC", "lblCWFR", "lblCWPD", "lblESP"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(Find<QLabel>(w, labels[i])->text(), captions[i]);
    }
    // Column 2 reads gridRow[0] and column 12 reads gridRow[10], so each data row needs eleven
    // texts.
    for (int column = 2; column <= 12; ++column) {
        QCOMPARE(GridText(w, 1, column), gridRow[column - 2]);
    }
    QCOMPARE(GridText(w, 0, 1), QString("  Size"));
    QVERIFY(bed.messages.shown.empty());
    // Both input frames stay locked after a load; Add New is what opens fraUI, as checked further
    // down.
    QVERIFY(!Find<QWidget>(w, "fraUI")->isEnabled());
    QVERIFY(!Find<QWidget>(w, "fraCW")->isEnabled());

    window->AddNew();
    QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Add"));
    QVERIFY(window->EditingUnit());
    QCOMPARE(Find<QLineEdit>(w, "txtQty")->text(), QString("1"));
    // Add New starts from the defaults: the tag and the range are those of the project, with a
    // quantity of 1.
    QCOMPARE(Find<QLineEdit>(w, "txtUnitTag")->text(), QString::fromStdString(d.unitTag));
    QCOMPARE(Find<ChoiceBox>(w, "cboRange")->Value(), range);
    QVERIFY(Find<QWidget>(w, "fraUI")->isEnabled());
    // The list page is locked while a unit is edited, so the user cannot leave the details half
    // entered.
    QVERIFY(!Find<QTabWidget>(w, "sstFCU")->isTabEnabled(0));
    QCOMPARE(window->Unit().Units, d.Units);
    // The three prices are strings in the unit record, so a new unit is compared with the text
    // "0", not with a number.
    QCOMPARE(window->Unit().UnitMLP, std::string("0"));
    QCOMPARE(window->Unit().OptMLP, std::string("0"));
    QCOMPARE(window->Unit().SQMlp, std::string("0"));
}

void UnitWindowLoadTest::refusesAProjectWithoutSeries() {
    UnitWindowTestBed bed;
    engine::DefaultsRecord d = QbraImperialVc();
    // The series stays "QBRA" here. A cooling EDB of 0 alone makes the load treat the defaults as
    // never filled in.
    d.CW.EDB = 0;
    bed.WriteProject("Empty", d);
    QVERIFY(bed.Open("Empty") == nullptr);
    QCOMPARE(bed.messages.Texts(),
             QStringList{"Please select series in the Project Defaults screen in order to proceed"});
    QCOMPARE(bed.messages.shown[0].icon, WindowMessage::Icon::Information);
    // A project with no files at all is refused too, and the refused load must not leave a
    // defaults file behind.
    QVERIFY(bed.Open("NoFileAtAll") == nullptr);
    QVERIFY(!std::filesystem::exists(bed.Project("NoFileAtAll").DefaultsPath()));
}

void UnitWindowLoadTest::missingDefaultsLeavesThePanel() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    window->AddNew();
    // 555 differs from the fixture's 400, so finding it afterwards shows that Defaults wrote
    // nothing into the panel.
    Find<QLineEdit>(window.get(), "txtAFR")->setText("555");
    // The file goes only after the load and Add New, both of which had it; Defaults is the first
    // command to meet the gap.
    std::filesystem::remove(bed.Project("Tower").DefaultsPath());
    window->Defaults();
    QCOMPARE(Find<QLineEdit>(window.get(), "txtAFR")->text(), QString("555"));
    // Two heading rows and one empty row below them, the same count as after a load.
    QCOMPARE(Find<QTableWidget>(window.get(), "fgModel")->rowCount(), 3);
}

void UnitWindowLoadTest::dryBulbTipOfTheDemoQbraLimits() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    // The tip is read after a focus change, and a window that is not active gets no focus events.
    Activate(window.get());
    Find<QTabWidget>(window.get(), "sstFCU")->setCurrentIndex(1);
    // Add New comes before setFocus because a disabled input takes no focus in Qt.
    window->AddNew();
    auto* dryBulb = Find<QLineEdit>(window.get(), "txtEDB");
    dryBulb->setFocus();
    QCOMPARE(dryBulb->toolTip(), QString("Limits [ °F ] :  60  to  100"));
}

void UnitWindowLoadTest::explorerOpensTheWindowOnUnitDetails() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    bed.state.ProjectName = "Tower";
    InstallUnitWindowHooks(bed.state, bed.messages);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    // With no window open there is no flag to share, and callers get nullptr.
    QCOMPARE(bed.state.Windows.UnitWindowPriceWarned(), nullptr);
    bed.state.Windows.ShowUnitWindow(main, true);
    QCOMPARE(area->subWindowList().size(), 1);
    QMdiSubWindow* frame = area->subWindowList().front();
    QWidget* window = frame->widget();
    QCOMPARE(window->objectName(), QString("frmFCUSelect"));
    // The reports that price through the window share its missing-price flag.
    bool* priceWarned = bed.state.Windows.UnitWindowPriceWarned();
    QVERIFY(priceWarned != nullptr);
    *priceWarned = true;
    QVERIFY(bed.state.SqPriceWarned);
    // The flags are those of the MDI frame, not of the form inside it: its title bar must offer no
    // button to close, minimize or maximize the window.
    const Qt::WindowFlags flags = frame->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A plain load ends on page 0; opened through this hook the window stands on page 1, already
    // filled with the fixture's tag and a zero price.
    QCOMPARE(Find<QTabWidget>(window, "sstFCU")->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(window, "txtUnitTag")->text(), QString("FCU-1"));
    QCOMPARE(Find<QLabel>(window, "lblMLP")->text(), QString("0.00"));
    // A second click opens it afresh: still one window.
    bed.state.Windows.ShowUnitWindow(main, false);
    // The frame and window pointers taken above are not used past this second call, since the
    // window they point to may be gone.
    QCOMPARE(area->subWindowList().size(), 1);
    bed.state.Windows.UnloadUnitWindow();
    // Unloading removes the MDI frame as well, so no empty frame stays in the area.
    QCOMPARE(area->subWindowList().size(), 0);
    QCOMPARE(bed.state.Windows.UnitWindowPriceWarned(), nullptr);
}

void UnitWindowLoadTest::explorerGetsNoWindowWithoutSeries() {
    UnitWindowTestBed bed;
    // No project of this name is written, so the load behind the hook refuses.
    bed.state.ProjectName = "Nothing";
    InstallUnitWindowHooks(bed.state, bed.messages);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    bed.state.Windows.ShowUnitWindow(main, true);
    // A refused load must leave no empty frame in the area, and the user is told once.
    QCOMPARE(area->subWindowList().size(), 0);
    QCOMPARE(bed.messages.shown.size(), std::size_t{1});
}

void UnitWindowLoadTest::explorerReportsAMissingDatabase() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    bed.state.ProjectName = "Tower";
    // The defaults are complete, so the missing database is the only reason left for the window
    // not to open. The file has to go before the hook runs, because the bed copied it in.
    std::filesystem::remove(bed.state.ProgramFolder / "FCU.dta");
    InstallUnitWindowHooks(bed.state, bed.messages);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    bed.state.Windows.ShowUnitWindow(main, false);
    QCOMPARE(area->subWindowList().size(), 0);
    QCOMPARE(bed.messages.shown.size(), std::size_t{1});
    // A missing file is reported as Critical, unlike the missing series, which is only
    // Information.
    QCOMPARE(bed.messages.shown[0].icon, WindowMessage::Icon::Critical);
    // The text must name the file, in whatever letter case; on failure the whole message is
    // printed.
    QVERIFY2(bed.messages.shown[0].text.contains("FCU.dta", Qt::CaseInsensitive),
             qPrintable(bed.messages.shown[0].text));
}

// Two variants by two unit systems give four rows, with names such as "multi-unit window,
// Imperial".
void UnitWindowLoadTest::labelsKeepClearOfTheirBoxes_data() {
    QTest::addColumn<bool>("multiUnit");
    QTest::addColumn<bool>("imperial");
    for (const bool multiUnit : {false, true}) {
        for (const bool imperial : {true, false}) {
            QTest::addRow("%s, %s", multiUnit ? "multi-unit window" : "single-unit window",
                          imperial ? "Imperial" : "International")
                << multiUnit << imperial;
        }
    }
}

// "Power Supply" and "FCU Series" end before the boxes they name, and every text of the windows shows whole,
// on every page, in the font the windows are drawn with: the widest values the boxes hold in an Imperial and
// in an International project too.
void UnitWindowLoadTest::labelsKeepClearOfTheirBoxes() {
    QFETCH(bool, multiUnit);
    QFETCH(bool, imperial);
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", imperial ? QbraImperialVc() : KrveInternationalCc());
    auto window = bed.Open("Tower", multiUnit ? kMultiUnitWindow : kSingleUnitWindow);
    QVERIFY(window != nullptr);
    window->show();
    // The check measures the window as laid out, so it has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Filling comes before the check, so that the fit is judged on the longest values. The names
    // of the filled boxes are kept for the comparison below.
    const QStringList filled = selvane::testing::FillWidestValues(*window, imperial);
    const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(*window);
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
    // An empty fault list would also come from a check that looked at nothing, so these label and
    // box pairs must be among those it really compared.
    for (const char* checked : {"Label6/cboSeries", "Label9/cboPS", "Label13/txtESP", "Label21/txtWPD",
                                "Label29/txtHWPD", "lblIdentification/txtUnitLoc", "fraUI"}) {
        QVERIFY2(check.checked.contains(QString::fromLatin1(checked)), checked);
    }
    for (const QString& box : filled) { // but the heating duties, which these windows keep hidden
        QVERIFY2(check.checked.contains(box) || box == "txtHTotCap" || box == "txtHSenCap", qPrintable(box));
    }
    if (!multiUnit) { // the options frame of the unit details, over the coil frame and the grid
        Find<QTabWidget>(window.get(), "sstFCU")->setCurrentIndex(1);
        window->OpenOptions();
        QVERIFY(Find<QWidget>(window.get(), "fraOption")->isVisible());
        // A second check is needed because the options frame was not open during the first one.
        const selvane::testing::WindowFitCheck options = selvane::testing::CheckWindowFit(*window);
        QVERIFY2(options.faults.isEmpty(), qPrintable(options.faults.join("\n")));
        QVERIFY(options.checked.contains(QStringLiteral("fraOption")));
    }
}

// QTEST_MAIN creates the QApplication that the widgets need; the moc file is included since the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(UnitWindowLoadTest)
#include "UnitWindowLoadTest.moc"
