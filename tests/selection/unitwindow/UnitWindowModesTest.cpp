// Browse mode, Add New, Cancel and Defaults: what shows, what is enabled, the tab locks; Print, the unit
// list click, the candidate grid and the tolerance inputs of the coil tabs.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "selection/unitwindow/ChoiceBox.h"

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Drives the unit window by calling its commands directly and checks what each leaves shown,
// enabled, locked or filled in. The mode is visible in two places that must agree,
// bed.state.EditMode ("Add" or empty) and EditingUnit(). Most tests load project "Tower" and then
// run Add New, since the inputs are locked until then; the print test can instead start from a
// stored unit. Print is followed up to the printer set-up hook, which the test replaces with a
// recorder.
class UnitWindowModesTest : public QObject {
    Q_OBJECT

private slots:
    void layoutPerMode_data();
    void layoutPerMode();
    void cancelGoesBackToTheDefaults();
    void printSaysWhyNoSheetIsPrinted_data();
    void printSaysWhyNoSheetIsPrinted();
    void unitListClickChoosesTheTag();
    void clearModelGridKeepsTheHeadings();
    void heatingTabSwitchesTheToleranceOff();
};

// Each letter of steps is one command: A for Add New, C for Cancel, D for Defaults. "ACA" adds,
// cancels and adds again, so it ends in editing and shows that Cancel leaves nothing that hinders
// a second Add New.
void UnitWindowModesTest::layoutPerMode_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("editing");
    QTest::newRow("Browse") << "" << false;
    QTest::newRow("AddNew") << "A" << true;
    QTest::newRow("Cancel") << "AC" << false;
    QTest::newRow("Defaults") << "AD" << true;
    QTest::newRow("AddAfterCancel") << "ACA" << true;
}

void UnitWindowModesTest::layoutPerMode() {
    QFETCH(QString, steps);
    QFETCH(bool, editing);
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    // An empty string runs no command, so the Browse row checks the window just as the load left
    // it.
    for (const QChar step : steps) {
        if (step == 'A') {
            window->AddNew();
        } else if (step == 'C') {
            window->Cancel();
        } else {
            window->Defaults();
        }
    }
    QWidget* w = window.get();
    // Browsing is an empty EditMode; Qt compares a null and an empty QString as equal.
    QCOMPARE(QString::fromStdString(bed.state.EditMode), editing ? QString("Add") : QString());
    QCOMPARE(window->EditingUnit(), editing);
    QCOMPARE(Find<QTabWidget>(w, "sstFCU")->isTabEnabled(0), !editing);
    // isHidden() asks for the widget's own setting. isVisible() would be false for all of them
    // here, because the window is never shown. The frames fraMain and fraSub swap places with the
    // mode.
    QCOMPARE(Find<QWidget>(w, "fraMain")->isHidden(), editing);
    QCOMPARE(Find<QWidget>(w, "fraSub")->isHidden(), !editing);
    QCOMPARE(Find<QWidget>(w, "cmdCalculate")->isHidden(), !editing);
    QCOMPARE(Find<QWidget>(w, "cmdDefault")->isHidden(), !editing);
    QVERIFY(!Find<QWidget>(w, "cmdOptions")->isHidden());
    for (const char* frame : {"fraUI", "fraCW", "fraHW", "fraCoilHead", "chkCoilChange"}) {
        // The control's own state: the heating page itself is disabled while its tab is.
        QCOMPARE(!Find<QWidget>(w, frame)->testAttribute(Qt::WA_ForceDisabled), editing);
    }
    // The candidate frame is enabled at the load and follows the mode once the window has been editing.
    QCOMPARE(Find<QWidget>(w, "fraData")->isEnabled(), editing || steps.isEmpty());
    // No command of this test searches, so the grid keeps its two heading rows and one empty row
    // in either mode.
    QCOMPARE(Find<QTableWidget>(w, "fgModel")->rowCount(), 3);
    QVERIFY(bed.messages.shown.empty());
}

void UnitWindowModesTest::cancelGoesBackToTheDefaults() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    window->AddNew();
    auto* airFlow = Find<QLineEdit>(window.get(), "txtAFR");
    airFlow->setText("999");
    QVERIFY(window->InputsChanged());
    // Sets by hand what an edit and a search could leave behind, a locked tag and a longer grid,
    // so that Cancel has something to undo.
    Find<QLineEdit>(window.get(), "txtUnitTag")->setReadOnly(true);
    Find<QTableWidget>(window.get(), "fgModel")->setRowCount(6);
    window->Cancel();
    // 400 is the air flow of the fixture's defaults, put back over the 999 typed above.
    QCOMPARE(airFlow->text(), QString("400"));
    QVERIFY(window->InputsChanged()); // Cancel asks nothing and keeps the mark
    QVERIFY(!Find<QLineEdit>(window.get(), "txtUnitTag")->isReadOnly());
    QCOMPARE(Find<QTableWidget>(window.get(), "fgModel")->rowCount(), 3);
}

void UnitWindowModesTest::printSaysWhyNoSheetIsPrinted_data() {
    QTest::addColumn<QString>("series"); // of the stored unit shown; empty: none shown
    QTest::addColumn<bool>(
        "rated"); // the stored unit's sound levels; a ZOLT unit's figures of the row picked
    QTest::addColumn<bool>("editCanceled"); // Edit, then Cancel, before Print
    QTest::addColumn<QString>("said");      // empty: the printer set-up opens on the unit shown
    // The tag in this text must match the unit.unitTag that the test stores.
    const QString why = QStringLiteral("No performance data sheet is printed for the unit \"U1\": ");
    QTest::newRow("no unit shown") << "" << false << false << "Please select a unit to print";
    QTest::newRow("rated unit shown") << "QBRA" << true << false << "";
    QTest::newRow("ZOLT unit with the figures of its row shown") << "ZOLT" << true << false << "";
    QTest::newRow("ZOLT unit without figures shown")
        << "ZOLT" << false << false
        << why + "it holds no figures of a picked size. Edit it, execute and pick its size again.";
    QTest::newRow("unit not rated shown")
        << "QBRA" << false << false
        << why + "it is not rated. Edit it, execute and pick its size again to rate it.";
    // The unit is rated, so the canceled edit is the only thing that can stop the print: after it
    // the window no longer shows a unit.
    QTest::newRow("Edit canceled: no unit shown")
        << "QBRA" << true << true << "Please select a unit to print";
}

// Print prints the unit the window shows, on the window's project, and says why when it prints nothing.
void UnitWindowModesTest::printSaysWhyNoSheetIsPrinted() {
    QFETCH(QString, series);
    QFETCH(bool, rated);
    QFETCH(bool, editCanceled);
    QFETCH(QString, said);
    UnitWindowTestBed bed;
    engine::DefaultsRecord defaults = QbraImperialVc();
    // The row without a unit still needs a series in the project, or the window would not load.
    defaults.series = series.isEmpty() ? "QBRA" : series.toStdString();
    bed.WriteProject("Tower", defaults);
    std::unique_ptr<frmFCUSelect> window;
    if (series.isEmpty()) {
        window = bed.Open("Tower");
    } else {
        engine::UnitRecord unit;
        unit.unitTag = "U1";
        unit.series = series.toStdString();
        unit.range = "VC";
        unit.model = "05";
        unit.Speed = "High";
        if (series == "ZOLT") {
            // The figures go into CoolHigh because the unit's speed is High; 480 stands for a
            // picked row, 0 for none.
            unit.CoolHigh.AFR = rated ? 480 : 0; // not rated: the figures of the row picked at its speed
        } else {
            unit.SoundHigh.levels[engine::SoundSpectrum::kOverall] = rated ? 42 : 0;
        }
        // Showing stores the unit in the project and then loads it by its tag, so the project has
        // to be written before.
        window = bed.Showing("Tower", unit);
    }
    if (editCanceled) {
        window->Edit();
        window->Cancel();
    }
    // Drops what loading and canceling may have said, so that the comparison below sees Print's
    // messages alone.
    bed.messages.shown.clear();
    std::vector<PrintSubject> printed;
    // The recorder stands in for the printer set-up and keeps a copy of each subject it is given.
    bed.state.Windows.ShowPrinterSetUp = [&](QWidget&, const PrintSubject& subject) {
        printed.push_back(subject);
    };
    bed.state.ProjectName = "Another"; // the window prints its own project's unit
    window->Print();
    QCOMPARE(QString::fromStdString(bed.state.PrintMode), QString("Performance"));
    // With no message the joined text is empty, which is what the rows that do print expect.
    QCOMPARE(bed.messages.Texts().join("|"), said);
    // Print either opens the set-up once or says why not, never both.
    QCOMPARE(printed.size(), std::size_t{said.isEmpty() ? 1U : 0U});
    if (!printed.empty()) {
        QCOMPARE(printed[0].projectName, std::string("Tower"));
        QCOMPARE(printed[0].unit.unitTag, std::string("U1"));
    }
}

void UnitWindowModesTest::unitListClickChoosesTheTag() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    Activate(window.get());
    auto* list = Find<QTableWidget>(window.get(), "fgSelect");
    list->setItem(1, 1, new QTableWidgetItem("FCU-7"));
    // The click goes to the viewport, because visualItemRect gives its coordinates there; the
    // window must be on screen for the rectangle to mean anything.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1, 1)).center());
    QCOMPARE(QString::fromStdString(window->ChosenTag()), QString("FCU-7"));
    // The cell needs an item, even an empty one, for its rectangle to be found. Clicking a row
    // without a tag must clear the earlier choice "FCU-7".
    list->setItem(5, 0, new QTableWidgetItem(""));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5, 0)).center());
    QCOMPARE(QString::fromStdString(window->ChosenTag()), QString());
}

void UnitWindowModesTest::clearModelGridKeepsTheHeadings() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    auto* grid = Find<QTableWidget>(window.get(), "fgModel");
    grid->setRowCount(5);
    // Rows 0 and 1 are the headings, so the candidates start at row 2.
    for (int row = 2; row < 5; ++row) {
        grid->setItem(row, 3, new QTableWidgetItem("400"));
    }
    grid->setCurrentCell(3, 3);
    // Any colour but white will do: it marks the row as picked, and clearing must take the mark
    // away.
    grid->item(3, 3)->setBackground(QColor(227, 255, 0));
    window->ClearModelGrid();
    // Clearing empties the cells but keeps the rows, unlike Cancel, which brings the grid back to
    // 3.
    QCOMPARE(grid->rowCount(), 5);
    for (int row = 2; row < 5; ++row) {
        QCOMPARE(GridText(window.get(), row, 3), QString());
    }
    QCOMPARE(grid->item(3, 3)->background().color(), QColor(Qt::white));
    QCOMPARE(GridText(window.get(), 0, 3), QString("    AFR"));
    QCOMPARE(GridText(window.get(), 1, 3), QString("   cfm "));
}

void UnitWindowModesTest::heatingTabSwitchesTheToleranceOff() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    window->AddNew();
    // The second coil entry is what makes the heating tab available; the check below makes sure of
    // it before the switch.
    Find<ChoiceBox>(window.get(), "cboCoil")->SetEntry(1);
    auto* tabs = Find<QTabWidget>(window.get(), "SSTab1");
    QVERIFY(tabs->isTabEnabled(1));
    tabs->setCurrentIndex(1);
    for (const char* control : {"txtTol1", "txtTol2", "lblTolerance", "lblTolPlus", "lblTolPercent",
                                "lblBelowSpecified", "lblAboveSpecified"}) {
        QVERIFY2(!Find<QWidget>(window.get(), control)->isEnabled(), control);
    }
    // Going back to the first tab must switch the tolerance on again, not leave it off for good.
    tabs->setCurrentIndex(0);
    for (const char* control : {"txtTol1", "txtTol2", "lblBelowSpecified"}) {
        QVERIFY2(Find<QWidget>(window.get(), control)->isEnabled(), control);
    }
}

QTEST_MAIN(UnitWindowModesTest)
#include "UnitWindowModesTest.moc"
