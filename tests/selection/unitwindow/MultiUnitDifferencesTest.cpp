// Every difference of the multi-unit window from the single-unit window, observed in both windows on the
// same project: one row per difference.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "selection/unitwindow/ChoiceBox.h"

#include <QListWidget>
#include <QRadioButton>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class MultiUnitDifferencesTest : public QObject {
    Q_OBJECT

private slots:
    void difference_data();
    void difference();
    void supplyWithoutFrequencyLeavesTheLists();
};

namespace {

enum class Difference {
    SeriesList,
    OpeningTab,
    ProjectName,
    QuickSelection,
    EditorButtons,
    CoolingTabLocked,
    AddNewSwitchesLayout,
    AddNewQuantity,
    KrveHeatingCoil,
    KrveChangeOver,
    DistrictCoolingCoilBox,
    RangeTicksFilter,
    DryBulbTypingClearsGrid,
    HeatingWaterFlowMarks,
    KrveEspOnLeaving,
    WaterFlowNoteInBrowseMode,
    KrveSupplyOfBlankDefaults,
    DefaultsFilterTick,
    WindowDefaultsKept,
};

engine::DefaultsRecord Project(Difference difference) {
    switch (difference) {
    case Difference::KrveHeatingCoil:
    case Difference::KrveChangeOver:
    case Difference::KrveEspOnLeaving:
        return KrveInternationalCc();
    case Difference::KrveSupplyOfBlankDefaults: {
        engine::DefaultsRecord d = KrveInternationalCc();
        d.ps = "";
        return d;
    }
    default:
        return QbraImperialVc();
    }
}

QVariant Observe(Difference difference, UnitWindowTestBed& bed, frmFCUSelect& window) {
    QWidget* w = &window;
    switch (difference) {
    case Difference::SeriesList:
        return Find<ChoiceBox>(w, "cboSeries")->Items().join(",");
    case Difference::OpeningTab:
        return Find<QTabWidget>(w, "sstFCU")->currentIndex();
    case Difference::ProjectName:
        return Find<QLabel>(w, "lblProject")->text();
    case Difference::QuickSelection:
        return w->findChild<QWidget*>("fraQuick") != nullptr;
    case Difference::EditorButtons:
        return !Find<QWidget>(w, "cmdAdd")->isHidden() && !Find<QWidget>(w, "fraOthers")->isHidden();
    case Difference::CoolingTabLocked:
        return !Find<QTabWidget>(w, "SSTab1")->isTabEnabled(0);
    case Difference::AddNewSwitchesLayout:
        window.AddNew();
        return !Find<QWidget>(w, "fraUI")->testAttribute(Qt::WA_ForceDisabled);
    case Difference::AddNewQuantity:
        Find<QLineEdit>(w, "txtQty")->setText("4");
        window.AddNew();
        return Find<QLineEdit>(w, "txtQty")->text();
    case Difference::KrveHeatingCoil:
        window.AddNew();
        Find<ChoiceBox>(w, "cboCoil")->SetEntry(1);
        return Find<ChoiceBox>(w, "cboCoil")->currentIndex();
    case Difference::KrveChangeOver:
        window.AddNew();
        Find<QCheckBox>(w, "chkCoilChange")->setChecked(true);
        return Find<QCheckBox>(w, "chkCoilChange")->isChecked();
    case Difference::DistrictCoolingCoilBox:
        window.AddNew();
        Find<ChoiceBox>(w, "cboUnitType")->SetEntry(1);
        return Find<ChoiceBox>(w, "cboCoil")->isEnabled();
    case Difference::RangeTicksFilter:
        window.AddNew();
        Find<QCheckBox>(w, "chkFilter")->setChecked(false);
        Find<ChoiceBox>(w, "cboRange")->SetEntry(1);
        return Find<QCheckBox>(w, "chkFilter")->isChecked();
    case Difference::DryBulbTypingClearsGrid:
        window.AddNew();
        Find<QTableWidget>(w, "fgModel")->setItem(2, 1, new QTableWidgetItem("04"));
        Find<QLineEdit>(w, "txtEDB")->setText("81");
        return GridText(w, 2, 1);
    case Difference::HeatingWaterFlowMarks: {
        window.AddNew();
        const bool before = window.InputsChanged();
        Find<QLineEdit>(w, "txtHWFR")->setText("2");
        return !before && window.InputsChanged();
    }
    case Difference::KrveEspOnLeaving:
        Activate(w);
        Find<QTabWidget>(w, "sstFCU")->setCurrentIndex(1);
        window.AddNew();
        Find<QLineEdit>(w, "txtESP")->setFocus(Qt::TabFocusReason);
        Find<QLineEdit>(w, "txtESP")->setText("0.2");
        Find<QLineEdit>(w, "txtAlt")->setFocus(Qt::TabFocusReason);
        return Find<QLineEdit>(w, "txtESP")->text();
    case Difference::WaterFlowNoteInBrowseMode:
        bed.messages.shown.clear();
        Find<QRadioButton>(w, "optWFR")->setChecked(true);
        return bed.messages.Texts().join("|");
    case Difference::KrveSupplyOfBlankDefaults:
        return Find<ChoiceBox>(w, "cboPS")->Value();
    case Difference::DefaultsFilterTick:
        return Find<QCheckBox>(w, "chkFilter")->isChecked();
    case Difference::WindowDefaultsKept:
        return QString::fromStdString(window.WindowDefaults().series);
    }
    return {};
}

} // namespace

void MultiUnitDifferencesTest::difference_data() {
    QTest::addColumn<int>("difference");
    QTest::addColumn<QVariant>("single");
    QTest::addColumn<QVariant>("multi");
    const auto row = [](const char* name, Difference d, QVariant single, QVariant multi) {
        QTest::newRow(name) << static_cast<int>(d) << single << multi;
    };
    const QString note =
        "Please note that there will be a flactuation of 0.2 deg in LWT due to unit conversions";
    row("SeriesList", Difference::SeriesList, "QBRA", "QBRA,QDRU,KRVE");
    row("OpeningTab", Difference::OpeningTab, 0, 1);
    // Not a difference: each window names the project it works on.
    row("ProjectName", Difference::ProjectName, "Tower", "Tower");
    row("QuickSelection", Difference::QuickSelection, true, false);
    row("EditorButtons", Difference::EditorButtons, true, false);
    row("CoolingTabLocked", Difference::CoolingTabLocked, false, true);
    row("AddNewSwitchesLayout", Difference::AddNewSwitchesLayout, true, false);
    row("AddNewQuantity", Difference::AddNewQuantity, "1", "4");
    // Not a difference: neither window gives a KRVE unit a heating coil.
    row("KrveHeatingCoil", Difference::KrveHeatingCoil, 0, 0);
    row("KrveChangeOver", Difference::KrveChangeOver, false, false);
    row("DistrictCoolingCoilBox", Difference::DistrictCoolingCoilBox, true, false);
    row("RangeTicksFilter", Difference::RangeTicksFilter, false, true);
    row("DryBulbTypingClearsGrid", Difference::DryBulbTypingClearsGrid, "04", "");
    row("HeatingWaterFlowMarks", Difference::HeatingWaterFlowMarks, true, false);
    row("KrveEspOnLeaving", Difference::KrveEspOnLeaving, "0", "0.2");
    row("WaterFlowNoteInBrowseMode", Difference::WaterFlowNoteInBrowseMode, "", note);
    row("KrveSupplyOfBlankDefaults", Difference::KrveSupplyOfBlankDefaults, "208/230 60 Hz.", "");
    row("DefaultsFilterTick", Difference::DefaultsFilterTick, true, false);
    row("WindowDefaultsKept", Difference::WindowDefaultsKept, "", "QBRA");
}

void MultiUnitDifferencesTest::difference() {
    QFETCH(int, difference);
    QFETCH(QVariant, single);
    QFETCH(QVariant, multi);
    const auto d = static_cast<Difference>(difference);
    for (const UnitWindowVariant* variant : {&kSingleUnitWindow, &kMultiUnitWindow}) {
        UnitWindowTestBed bed;
        bed.WriteProject("Tower", Project(d));
        auto window = bed.Open("Tower", *variant);
        QVERIFY(window != nullptr);
        QCOMPARE(Observe(d, bed, *window), variant == &kSingleUnitWindow ? single : multi);
    }
}

// The multi-unit KRVE range list refills the supplies without choosing one: a supply that gives no frequency
// reloads nothing, so the lists stay as the last reload left them.
void MultiUnitDifferencesTest::supplyWithoutFrequencyLeavesTheLists() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Open("Tower", kMultiUnitWindow);
    window->AddNew();
    auto* supply = Find<ChoiceBox>(window.get(), "cboPS");
    auto* options = window->findChild<QListWidget*>("lstOption");
    Find<ChoiceBox>(window.get(), "cboSeries")->SetValue("KRVE");
    QCOMPARE(supply->Value(), QString());
    QCOMPARE(supply->Items(), (QStringList{"220/240 50 Hz.", "208/230 60 Hz."}));
    QCOMPARE(options->item(0)->text(), QString("2 Way Valve"));
    supply->SetValue("no frequency");
    QCOMPARE(options->count(), 2);
    supply->SetEntry(0);
    QCOMPARE(options->item(0)->text(), QString("2 Way Valve"));
}

QTEST_MAIN(MultiUnitDifferencesTest)
#include "MultiUnitDifferencesTest.moc"
