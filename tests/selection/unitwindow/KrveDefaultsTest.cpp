// The project's default options reach a KRVE unit as the items they are, in every range: the high-wall list
// begins with the carbon filter, the others with the 2-way valve. A default the unit's range does not offer
// is left off and named when the engineer executes. Both unit windows, on the demo databases.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Text.h"
#include "selection/unitwindow/ChoiceBox.h"

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class KrveDefaultsTest : public QObject {
    Q_OBJECT

private slots:
    void defaultsByWhatTheyAre_data();
    void defaultsByWhatTheyAre();
};

namespace {

// The entries of the KRVE range list.
int RangeEntry(const QString& range) {
    return QStringList{"CC", "HW", "FM", "CM"}.indexOf(range);
}

} // namespace

void KrveDefaultsTest::defaultsByWhatTheyAre_data() {
    QTest::addColumn<QString>("defaultsRange");
    QTest::addColumn<QList<int>>("defaultSlots"); // the defaults' option flags, named by their range
    QTest::addColumn<QString>("unitRange");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("notApplicable");
    QTest::addColumn<QString>("designationEnd");
    const QString carbonFilter =
        "These default settings are not applicable with %1 Range.\r\nOptions :  Carbon Filter";
    // Cassette defaults: Opt1 "2 Way Valve", Opt2 "3 Way Valve".
    QTest::newRow("TwoWayValveCassette") << "CC" << QList<int>{1} << "CC" << QStringList{"2 Way Valve"} << ""
                                         << "V2 X";
    QTest::newRow("TwoWayValveHighWall") << "CC" << QList<int>{1} << "HW" << QStringList{"2 Way Valve"} << ""
                                         << "V2 X";
    QTest::newRow("ThreeWayValveHighWall")
        << "CC" << QList<int>{2} << "HW" << QStringList{"3 Way Valve"} << ""
        << "V3 X";
    QTest::newRow("ThreeWayValveFloor") << "CC" << QList<int>{2} << "FM" << QStringList{"3 Way Valve"} << ""
                                        << "V3 X";
    QTest::newRow("TwoWayValveCeiling") << "CC" << QList<int>{1} << "CM" << QStringList{"2 Way Valve"} << ""
                                        << "V2 X";
    // High-wall defaults: Opt1 "Carbon Filter", Opt2 "2 Way Valve", Opt3 "3 Way Valve".
    QTest::newRow("FilterAndValveHighWall")
        << "HW" << QList<int>{1, 3} << "HW" << QStringList{"Carbon Filter", "3 Way Valve"} << ""
        << "V3 CF";
    QTest::newRow("FilterAndValveCassette")
        << "HW" << QList<int>{1, 2} << "CC" << QStringList{"2 Way Valve"} << carbonFilter.arg("CC") << "V2 X";
    QTest::newRow("ValveFloor") << "HW" << QList<int>{2} << "FM" << QStringList{"2 Way Valve"} << ""
                                << "V2 X";
    QTest::newRow("FilterCeiling") << "HW" << QList<int>{1} << "CM" << QStringList{} << carbonFilter.arg("CM")
                                   << "X X";
}

void KrveDefaultsTest::defaultsByWhatTheyAre() {
    QFETCH(QString, defaultsRange);
    QFETCH(QList<int>, defaultSlots);
    QFETCH(QString, unitRange);
    QFETCH(QStringList, ticked);
    QFETCH(QString, notApplicable);
    QFETCH(QString, designationEnd);
    engine::DefaultsRecord defaults = WideBand(KrveInternationalCc());
    defaults.range = defaultsRange.toStdString();
    for (const int slot : defaultSlots) {
        defaults.Opt[slot - 1] = true;
    }
    for (const UnitWindowVariant* variant : {&kSingleUnitWindow, &kMultiUnitWindow}) {
        const QString name = QString::fromUtf8(variant->formName);
        UnitWindowTestBed bed;
        bed.WriteProject("Tower", defaults);
        auto window = bed.Open("Tower", *variant);
        QVERIFY(window != nullptr);
        window->AddNew();
        Find<ChoiceBox>(window.get(), "cboRange")->SetEntry(RangeEntry(unitRange));
        if (variant == &kMultiUnitWindow) {
            // As the walk of an input sheet takes a row: its range, then the project's settings.
            window->LoadProjectDefaults(false);
        }
        auto* options = Find<CheckListBox>(window.get(), "lstOption");
        QCOMPARE(Ticked(options), ticked);

        bed.messages.shown.clear();
        bed.messages.answers = {true, true, true, true};
        window->Execute();
        const QStringList told = bed.messages.Texts();
        QCOMPARE(told.contains(notApplicable), !notApplicable.isEmpty());
        QVERIFY2(notApplicable.isEmpty() ? told.filter("not applicable").isEmpty() : true, qPrintable(name));

        auto* grid = Find<QTableWidget>(window.get(), "fgModel");
        QVERIFY2(grid->rowCount() > 2 && !GridText(window.get(), 2, 1).isEmpty(),
                 qPrintable(name + ": " + told.join(" | ")));
        grid->setCurrentCell(2, 1);
        window->Pick();
        if (variant->hasEditorButtons) {
            window->Update();
        }
        const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "K-1");
        QVERIFY2(stored.has_value(), qPrintable(name + ": " + bed.messages.Texts().join(" | ")));
        QCOMPARE(QString::fromStdString(stored->range), unitRange);
        const QString designation = QString::fromStdString(rt::Trim(stored->noman));
        QVERIFY2(designation.endsWith(designationEnd), qPrintable(name + ": " + designation));
    }
}

QTEST_MAIN(KrveDefaultsTest)
#include "KrveDefaultsTest.moc"
