// The entering wet bulb is checked against the band of the dry bulb and altitude the window shows, whatever
// the window showed before: a unit stored at conditions other than the project defaults', shown in a window
// opened afresh (as after a restart) and edited, is searched without a word and keeps its wet bulb; so are
// the defaults after a Cancel that left another altitude typed. A wet bulb outside the band shown is still
// refused, with the band and the suggestion of the dry bulb and altitude shown.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/air/MoistAirState.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Format.h"

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class WetBulbBandShownTest : public QObject {
    Q_OBJECT

private slots:
    void storedUnitEditedInAFreshWindow_data();
    void storedUnitEditedInAFreshWindow();
    void defaultsAfterACancelledAltitude();
};

namespace {

const QString kWetBulbRefused =
    QStringLiteral("Entering Wet Bulb Temp. for Cooling Coil is outside the limits");

// QBRA "CB" defaults whose search offers candidates, at 80/67 °F and 0 ft.
engine::DefaultsRecord QbraCeiling() {
    engine::DefaultsRecord d = WideBand(QbraImperialVc());
    d.range = "CB";
    return d;
}

// QBRA "CB" defaults at 24/17 °C and 0 m.
engine::DefaultsRecord QbraCeilingInternational() {
    engine::DefaultsRecord d = International(QbraCeiling());
    d.CW.EDB = 24;
    d.CW.EWB = 17;
    return d;
}

void Type(QWidget* window, const char* box, const QString& text) {
    Find<QLineEdit>(window, box)->setText(text);
}

QString Shown(QWidget* window, const char* box) {
    return Find<QLineEdit>(window, box)->text();
}

QString Told(const UnitWindowTestBed& bed) {
    return bed.messages.Texts().join(" | ");
}

} // namespace

void WetBulbBandShownTest::storedUnitEditedInAFreshWindow_data() {
    QTest::addColumn<bool>("international");
    QTest::addColumn<QString>("dryBulb");
    QTest::addColumn<QString>("wetBulb");
    QTest::addColumn<QString>("altitude");
    QTest::addColumn<QString>("outsideItsBand"); // a wet bulb the band of the unit's own conditions refuses
    // The usual rating conditions, outside the band of the defaults' dry bulb (80 °F: 63.5 - 69.6).
    QTest::newRow("OtherDryBulbF") << false << "75"
                                   << "62"
                                   << "0"
                                   << "68";
    QTest::newRow("OtherDryBulbC") << true << "26.7"
                                   << "19.4"
                                   << "0"
                                   << "16";
    // The defaults' own dry bulb at 10000 ft, where the band lies lower than at 0 ft.
    QTest::newRow("OtherAltitudeF") << false << "75.2"
                                    << "58.5"
                                    << "10000"
                                    << "65";
}

void WetBulbBandShownTest::storedUnitEditedInAFreshWindow() {
    QFETCH(bool, international);
    QFETCH(QString, dryBulb);
    QFETCH(QString, wetBulb);
    QFETCH(QString, altitude);
    QFETCH(QString, outsideItsBand);
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", international ? QbraCeilingInternational() : QbraCeiling());
    {
        auto adding = bed.Open("Tower");
        adding->AddNew();
        QWidget* w = adding.get();
        Type(w, "txtUnitTag", "RC-1");
        Type(w, "txtAlt", altitude);
        Type(w, "txtEDB", dryBulb);
        Type(w, "txtEWB", wetBulb);
        adding->Execute();
        QVERIFY2(!GridText(w, 2, 1).isEmpty(), qPrintable(Told(bed)));
        Find<QTableWidget>(w, "fgModel")->setCurrentCell(2, 1);
        adding->Pick();
        QVERIFY2(adding->Update(), qPrintable(Told(bed)));
    }
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "RC-1");
    QVERIFY(stored.has_value());

    // A window opened afresh loads the defaults' band; the unit shown and edited is checked on its own.
    auto window = bed.Open("Tower");
    QWidget* w = window.get();
    window->LoadUnitData({"RC-1"});
    window->Edit();
    bed.messages.shown.clear();
    window->Execute();
    QVERIFY2(!Told(bed).contains(kWetBulbRefused), qPrintable(Told(bed)));
    QVERIFY2(!GridText(w, 2, 1).isEmpty(), qPrintable(Told(bed)));
    QCOMPARE(Shown(w, "txtEWB"), wetBulb);
    QCOMPARE(Shown(w, "txtEDB"), dryBulb);

    // Outside the band of its own conditions the wet bulb is refused, and the suggestion is the wet bulb at
    // 50 % relative humidity of the dry bulb and altitude shown.
    Type(w, "txtEWB", outsideItsBand);
    bed.messages.shown.clear();
    window->Execute();
    QVERIFY2(Told(bed).contains(kWetBulbRefused), qPrintable(Told(bed)));
    const auto fahrenheit = [&](double value) { return international ? value * 1.8 + 32 : value; };
    const double feet = altitude.toDouble();
    const double suggestedF = engine::WetBulbTemperature(fahrenheit(dryBulb.toDouble()), 50, feet);
    const double suggested = international ? (suggestedF - 32) / 1.8 : suggestedF;
    QCOMPARE(Shown(w, "txtEWB"), QString::fromStdString(rt::Format(suggested, "#0.0")));
}

// Edit of a unit, its altitude typed as 10000 ft, Cancel, Add New: the defaults' own conditions at 0 ft are
// searched without a word, their wet bulb left as it is.
void WetBulbBandShownTest::defaultsAfterACancelledAltitude() {
    engine::DefaultsRecord defaults = QbraCeiling();
    defaults.CW.EDB = 75.2;
    defaults.CW.EWB = 64.4;
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    Type(w, "txtUnitTag", "ALT-1");
    window->Execute();
    Find<QTableWidget>(w, "fgModel")->setCurrentCell(2, 1);
    window->Pick();
    QVERIFY2(window->Update(), qPrintable(Told(bed)));

    window->LoadUnitData({"ALT-1"});
    window->Edit();
    Type(w, "txtAlt", "10000");
    window->Cancel();
    window->AddNew();
    QCOMPARE(Shown(w, "txtAlt"), QString("0"));
    bed.messages.shown.clear();
    window->Execute();
    QVERIFY2(!Told(bed).contains(kWetBulbRefused), qPrintable(Told(bed)));
    QVERIFY2(!GridText(w, 2, 1).isEmpty(), qPrintable(Told(bed)));
    QCOMPARE(Shown(w, "txtEWB"), QString("64.4"));
}

QTEST_MAIN(WetBulbBandShownTest)
#include "WetBulbBandShownTest.moc"
