// The choice boxes: KRVE refusals, the heating tab, the filter box, supplies by region, the option lists'
// ticks and the options frame's O.K.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "selection/checklist/CheckListBox.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QRadioButton>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Checks how the choice boxes and option lists act on one another: which coil and change-over
// settings open the heating tab, which supplies a region offers, and what ticking, confirming or
// viewing options does. Most tests open a window through the test bed, change a widget as a user
// would and read the effect from other widgets, from InputsChanged() or from the recorded
// messages. The window's handlers carry the rules, so the order of the changes is part of several
// tests. Browse mode and add mode behave differently, and tests that need add mode enter it
// through Adding() or AddNew().
class UnitWindowChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void krveRefusesHeatingAndChangeOver();
    void heatingTab_data();
    void heatingTab();
    void heatingCoilAfterChangeOverKeepsItsTab();
    void changeOverTakenBackKeepsTheHeatingCoilsTab();
    void suppliesByRegion_data();
    void suppliesByRegion();
    void rangeSetsTheFilterBoxWhileEditing();
    void filterOptionTicks();
    void krveValves_data();
    void krveValves();
    void conflictKeepsTheFrameOpen();
    void browseModeShowsTheUnitsTicksReadOnly();
    void failureInAHandlerIsShownAndTheWindowStays();
};

namespace {

// The heating tab is page 1 of SSTab1. The tests look at whether it is enabled, not at whether it
// is the page shown.
bool HeatingTab(QWidget* window) {
    return Find<QTabWidget>(window, "SSTab1")->isTabEnabled(1);
}

} // namespace

void UnitWindowChoicesTest::krveRefusesHeatingAndChangeOver() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(KrveInternationalCc());
    QWidget* w = window.get();
    // Entry 1 is "Cooling+Heating". KRVE refuses it: the handler shows a message and puts the box
    // back to entry 0.
    Find<ChoiceBox>(w, "cboCoil")->SetEntry(1);
    QCOMPARE(bed.messages.Texts(), QStringList{"Heating Coil Options not available"});
    QCOMPARE(bed.messages.shown[0].title, QString("Message"));
    QCOMPARE(Find<ChoiceBox>(w, "cboCoil")->currentIndex(), 0);
    QVERIFY(!HeatingTab(w));
    // On a QBRA unit the heating coil disables this box, as
    // heatingCoilAfterChangeOverKeepsItsTab() shows; a refused choice must not leave it disabled.
    QVERIFY(Find<QCheckBox>(w, "chkCoilChange")->isEnabled());
    // The inputs count as changed although the coil box is back at its first entry.
    QVERIFY(window->InputsChanged());

    bed.messages.shown.clear();
    // The handler takes the tick back while setChecked() runs, so the box already reads unticked
    // on return.
    Find<QCheckBox>(w, "chkCoilChange")->setChecked(true);
    QCOMPARE(bed.messages.Texts(), QStringList{"Not available for KRVE Series"});
    QCOMPARE(bed.messages.shown[0].icon, WindowMessage::Icon::None);
    QVERIFY(!Find<QCheckBox>(w, "chkCoilChange")->isChecked());
    QVERIFY(!HeatingTab(w));
}

void UnitWindowChoicesTest::heatingTab_data() {
    QTest::addColumn<int>("type"); // 0 Standard, 1 District Cooling
    QTest::addColumn<int>("coil"); // 0 Cooling, 1 Cooling+Heating
    QTest::addColumn<bool>("changeOver");
    QTest::addColumn<bool>("afterClick");
    QTest::addColumn<bool>("afterLeaving");
    // With the Standard type, either the heating coil or the change-over is enough to open the
    // tab. District Cooling closes it even when both were set before.
    QTest::newRow("StandardCooling") << 0 << 0 << false << false << false;
    QTest::newRow("StandardCoolingWithChangeOver") << 0 << 0 << true << true << true;
    QTest::newRow("StandardHeating") << 0 << 1 << false << true << true;
    QTest::newRow("DistrictCoolingTakesCoolingOnly") << 1 << 1 << true << false << false;
}

// The coil type and change-over are set first, then the unit type is chosen and left: the heating tab follows
// the coil type and change-over the unit type leaves.
void UnitWindowChoicesTest::heatingTab() {
    QFETCH(int, type);
    QFETCH(int, coil);
    QFETCH(bool, changeOver);
    QFETCH(bool, afterClick);
    QFETCH(bool, afterLeaving);
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    QWidget* w = window.get();
    Activate(w);
    Find<QTabWidget>(w, "sstFCU")->setCurrentIndex(1);
    auto* unitType = Find<ChoiceBox>(w, "cboUnitType");
    unitType->SetEntry(1 - type); // another type first, so that choosing `type` is a change
    // The coil and change-over are set after the first choice of type, because choosing District
    // Cooling resets both. For type 0 the first choice is entry 1, District Cooling, and values
    // set earlier would be lost.
    Find<ChoiceBox>(w, "cboCoil")->SetEntry(coil);
    Find<QCheckBox>(w, "chkCoilChange")->setChecked(changeOver);
    // The box takes the focus first, so that moving to txtUnitTag really leaves it. The tab is
    // checked before and after, since choosing a type and leaving the box must give the same
    // result.
    unitType->setFocus(Qt::TabFocusReason);
    unitType->SetEntry(type);
    QCOMPARE(HeatingTab(w), afterClick);
    Find<QLineEdit>(w, "txtUnitTag")->setFocus(Qt::TabFocusReason);
    QCOMPARE(HeatingTab(w), afterLeaving);
    // Going to cooling and back to heating must open the tab again, not just keep the state the
    // unit type left.
    if (type == 0 && coil == 1) {
        QCOMPARE(Find<ChoiceBox>(w, "cboCoil")->Value(), QString("Cooling+Heating"));
        Find<ChoiceBox>(w, "cboCoil")->SetEntry(0);
        Find<ChoiceBox>(w, "cboCoil")->SetEntry(1);
        QVERIFY(HeatingTab(w));
    }
    // District Cooling goes back to the cooling coil and clears the change-over, both of which
    // were set above, but the coil box itself stays enabled.
    if (type == 1) {
        QCOMPARE(Find<ChoiceBox>(w, "cboCoil")->currentIndex(), 0);
        QVERIFY(Find<ChoiceBox>(w, "cboCoil")->isEnabled());
        QVERIFY(!Find<QCheckBox>(w, "chkCoilChange")->isChecked());
    }
}

void UnitWindowChoicesTest::heatingCoilAfterChangeOverKeepsItsTab() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    // Both settings open the tab. Choosing the heating coil clears and disables the change-over,
    // and clearing it must not close the tab that the coil still needs.
    Find<QCheckBox>(window.get(), "chkCoilChange")->setChecked(true);
    QVERIFY(HeatingTab(window.get()));
    Find<ChoiceBox>(window.get(), "cboCoil")->SetEntry(1);
    QVERIFY(!Find<QCheckBox>(window.get(), "chkCoilChange")->isChecked());
    QVERIFY(!Find<QCheckBox>(window.get(), "chkCoilChange")->isEnabled());
    QVERIFY(HeatingTab(window.get()));
}

// "Cooling+Heating" with the change-over ticked and unticked: the heating tab stays, for the unit added and
// for the stored heating units shown after it, whose coil box already shows their coil type.
void UnitWindowChoicesTest::changeOverTakenBackKeepsTheHeatingCoilsTab() {
    engine::DefaultsRecord defaults = QbraImperialVc();
    // "HC" is the stored form of the entry shown as "Cooling+Heating". The defaults and the stored
    // unit both carry it, so adding and showing a unit both begin with a heating coil.
    defaults.CoilType = "HC";
    UnitWindowTestBed bed;
    engine::UnitRecord stored;
    stored.unitTag = "H-1";
    stored.series = "QBRA";
    stored.range = "VC";
    stored.model = "05";
    stored.Type = "Std";
    stored.CoilType = "HC";
    stored.ps = "220V/1P/50 Hz.";
    bed.WriteProject("Tower", defaults);
    auto window = bed.Showing("Tower", stored);
    QWidget* w = window.get();
    QVERIFY(HeatingTab(w));
    window->AddNew();
    QCOMPARE(Find<ChoiceBox>(w, "cboCoil")->Value(), QString("Cooling+Heating"));
    auto* changeOver = Find<QCheckBox>(w, "chkCoilChange");
    changeOver->setEnabled(true); // as a change of unit type leaves it
    changeOver->setChecked(true);
    // Unticking may close the tab only when the coil is cooling only; here the coil box still says
    // heating.
    changeOver->setChecked(false);
    QVERIFY(HeatingTab(w));
    window->Cancel();
    // The coil box already stands on the heating entry when the unit is loaded and when the next
    // one is added, so the tab must not depend on that box changing.
    window->LoadUnitData({"H-1"});
    QVERIFY(HeatingTab(w));
    window->AddNew();
    QVERIFY(HeatingTab(w));
}

void UnitWindowChoicesTest::suppliesByRegion_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QStringList>("supplies");
    // KRVE offers the same two supplies in E and U. QBRA has the 60 Hz supply in U and R but not
    // in E or G, and QDRU lacks it even in U, so series and region both decide.
    const QStringList krve{"220/240 50 Hz.", "208/230 60 Hz."};
    QTest::newRow("QbraU") << "U" << 0 << QStringList{"220V/1P/50 Hz.", "220V/1P/60 Hz."};
    QTest::newRow("QbraR") << "R" << 0 << QStringList{"220V/1P/50 Hz.", "220V/1P/60 Hz."};
    QTest::newRow("QbraE") << "E" << 0 << QStringList{"220V/1P/50 Hz."};
    QTest::newRow("QbraG") << "G" << 0 << QStringList{"220V/1P/50 Hz."};
    QTest::newRow("QdruU") << "U" << 1 << QStringList{"220V/1P/50 Hz."};
    QTest::newRow("KrveE") << "E" << 3 << krve;
    QTest::newRow("KrveU") << "U" << 3 << krve;
}

void UnitWindowChoicesTest::suppliesByRegion() {
    QFETCH(QString, region);
    QFETCH(int, fixture);
    QFETCH(QStringList, supplies);
    // The fixture number in the table is an index into this array, so its order must stay in step
    // with the rows: 0 is QBRA, 1 is QDRU and 3 is KRVE.
    const engine::DefaultsRecord defaults[] = {QbraImperialVc(), QdruImperial(), ZoltImperial(),
                                               KrveInternationalCc()};
    UnitWindowTestBed bed;
    // The region has to be set before Open(), since the supply list is read straight after the
    // window opens.
    bed.state.RegionCode = region.toStdString();
    bed.WriteProject("Tower", defaults[fixture]);
    auto window = bed.Open("Tower");
    QCOMPARE(Find<ChoiceBox>(window.get(), "cboPS")->Items(), supplies);
}

void UnitWindowChoicesTest::rangeSetsTheFilterBoxWhileEditing() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower");
    auto* range = Find<ChoiceBox>(window.get(), "cboRange");
    auto* filter = Find<QCheckBox>(window.get(), "chkFilter");
    range->SetEntry(1); // browse mode: nothing but the lists
    QVERIFY(!window->InputsChanged());
    window->AddNew();
    // Entry 1 is still selected from browse mode, so going to 0 and back makes two real changes:
    // the first leaves the filter box enabled, the second disables it.
    range->SetEntry(0);
    QVERIFY(filter->isEnabled());
    range->SetEntry(1);
    QVERIFY(!filter->isEnabled());
    QVERIFY(filter->isChecked()); // the single-unit window never changes its tick
    QVERIFY(window->InputsChanged());
}

void UnitWindowChoicesTest::filterOptionTicks() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    QVERIFY(options->count() > 0);
    // Starting the entry does not count as a changed input, so the later check shows the effect of
    // the tick alone.
    QVERIFY(!window->InputsChanged());
    options->SetChecked(Position(options, "6mm Nylon Filter media with Rail"), true);
    QVERIFY(window->NylonFilterTicked());
    QVERIFY(window->InputsChanged());
    // NylonFilterTicked() turns false again after a tick on an option that is not a filter, so the
    // order of the ticks in this test matters.
    options->SetChecked(Position(options, "Extended Drain Pan"), true);
    QVERIFY(!window->NylonFilterTicked());
    options->SetChecked(Position(options, "25mm Al Filter media with Rail"), true);
    QVERIFY(window->AluminumFilterTicked());
}

void UnitWindowChoicesTest::krveValves_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("first");
    QTest::newRow("Cassette") << "CC" << 0;
    // In the HW list one option comes before the valves, which puts them at positions 1 and 2; for
    // CC and FM they are at 0 and 1.
    QTest::newRow("HighWall") << "HW" << 1;
    QTest::newRow("FloorMounted") << "FM" << 0;
}

void UnitWindowChoicesTest::krveValves() {
    QFETCH(QString, range);
    QFETCH(int, first);
    engine::DefaultsRecord defaults = KrveInternationalCc();
    defaults.range = range.toStdString();
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    // The entry's text begins with the two-letter range code, so its first two characters show
    // that the box took over the range from the defaults.
    QCOMPARE(Find<ChoiceBox>(window.get(), "cboRange")->Value().left(2), range);
    window->OpenOptions();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    QCOMPARE(options->item(first)->text(), QString("2 Way Valve"));
    QCOMPARE(options->item(first + 1)->text(), QString("3 Way Valve"));
    options->SetChecked(first, true);
    options->SetChecked(first + 1, true);
    // With both valves ticked, ConfirmOptions() returns false, keeps the frame open and unticks
    // the 3 way valve. That leaves a valid choice, so the second call below succeeds without any
    // further change by the user.
    QVERIFY(!window->ConfirmOptions());
    QCOMPARE(bed.messages.Texts(), QStringList{"PLease select either 2 way valve or 3 way valve"});
    QCOMPARE(bed.messages.shown[0].icon, WindowMessage::Icon::None);
    QVERIFY(options->IsChecked(first));
    QVERIFY(!options->IsChecked(first + 1));
    QVERIFY(!Find<QWidget>(window.get(), "fraOption")->isHidden());
    QVERIFY(window->ConfirmOptions()); // one valve: the frame closes although KRVE has no rules
    QVERIFY(Find<QWidget>(window.get(), "fraOption")->isHidden());
}

void UnitWindowChoicesTest::conflictKeepsTheFrameOpen() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    window->OpenOptions();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    options->SetChecked(Position(options, "6mm Nylon Filter media with Rail"), true);
    options->SetChecked(Position(options, "27mm Filter Rail"), true);
    bed.messages.shown.clear();
    // The call returns true although the frame stays open, so the result does not tell whether the
    // frame was closed. The valve refusal in krveValves() returns false instead.
    QVERIFY(window->ConfirmOptions());
    QCOMPARE(bed.messages.Texts(), QStringList{"Conflict : Please check Filter & Filter Rail Options"});
    QCOMPARE(bed.messages.shown[0].icon, WindowMessage::Icon::Critical);
    QVERIFY(!Find<QWidget>(window.get(), "fraOption")->isHidden());
    QVERIFY(window->Unit().Opt[1]); // the flags already hold the ticks
    QVERIFY(window->Unit().Opt[2]);
}

void UnitWindowChoicesTest::browseModeShowsTheUnitsTicksReadOnly() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    engine::UnitRecord shown;
    shown.unitTag = "U1";
    shown.series = "QBRA";
    shown.range = "VC";
    shown.ps = "220V/1P/50 Hz.";
    shown.Opt[0] = true; // Extended Drain Pan
    // Text that is a number is shown with a thousands separator and two decimals, so "1250.5"
    // becomes "1,250.50"; text that is not a number, such as "SQ" in the next field, is shown
    // unchanged.
    shown.OptMLP = "1250.5";
    shown.SQMlp = "SQ";
    auto window = bed.Showing("Tower", shown);
    window->OpenOptions();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    QCOMPARE(Ticked(options), QStringList{"Extended Drain Pan"});
    QVERIFY(!options->isEnabled());
    QVERIFY(!Find<CheckListBox>(window.get(), "lstSQ")->isEnabled());
    QCOMPARE(Find<QLabel>(window.get(), "lblMLPOption")->text(), QString("1,250.50"));
    QCOMPARE(Find<QLabel>(window.get(), "lblMLPSQ")->text(), QString("SQ"));
    // The lists are locked in browse mode, but O.K. must still close the frame.
    QVERIFY(window->ConfirmOptions());
    QVERIFY(Find<QWidget>(window.get(), "fraOption")->isHidden());
}

void UnitWindowChoicesTest::failureInAHandlerIsShownAndTheWindowStays() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    // The file is removed after the window has opened in add mode, so the failure arises in the
    // range box's handler and not while opening.
    std::filesystem::remove(bed.state.ProgramFolder / "FCU.dat");
    Find<ChoiceBox>(window.get(), "cboRange")->SetEntry(1);
    QCOMPARE(bed.messages.shown.size(), std::size_t{1});
    QCOMPARE(bed.messages.shown[0].icon, WindowMessage::Icon::Critical);
    QVERIFY2(bed.messages.shown[0].text.contains("FCU.dat"), qPrintable(bed.messages.shown[0].text));
    // The handler failed, but the chosen range stays in the box and the unit is still being added;
    // the error must not end the entry.
    QCOMPARE(Find<ChoiceBox>(window.get(), "cboRange")->currentIndex(), 1);
    QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Add"));
}

QTEST_MAIN(UnitWindowChoicesTest)
#include "UnitWindowChoicesTest.moc"
