/*
 * Drives the defaults tab of the project window through its named controls and compares what the
 * controls show, which messages appear and which bytes the project's .def file holds. A test
 * builds a ProjectWindowsFixture, wraps it in a DefaultsDriver, creates or opens a project,
 * changes controls and presses Command2, the Set button, or Command1, the Cancel button. The
 * fixture collects the messages, so a test clears them just before the step whose messages it
 * compares. The offsets used in the byte checks belong to a defaults record of 382 bytes.
 */
#include "tests/project/ProjectWindowsFixture.h"

#include "engine/records/ProjectFileAccess.h"
#include "project/window/frmProject.h"
#include "tests/fixtures/FailingFileCalls.h"
#include "tests/fixtures/KeyboardTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

using namespace selvane;

namespace {

// The project window's defaults tab as the engineer reaches it.
class DefaultsDriver {
public:
    // Keeps a reference, so the fixture has to be declared before the driver and outlive it.
    explicit DefaultsDriver(ProjectWindowsFixture& fixture) : fixture_(fixture) {}

    // Asked for anew at each use, because Open() destroys the project window and another one takes
    // its place. A control pointer kept across Open() would dangle.
    project::frmProject* Window() { return fixture_.Main().ProjectWindow(); }
    // Finds a control by object name and type. qFatal ends the whole test program on a mismatch,
    // so callers can use the result without a check for null.
    template <typename T> T* Get(const char* name) {
        T* control = Window()->findChild<T*>(QLatin1String(name));
        if (control == nullptr) {
            qFatal("no control %s", name);
        }
        return control;
    }
    QComboBox* Combo(const char* name) { return Get<QComboBox>(name); }
    QLineEdit* Box(const char* name) { return Get<QLineEdit>(name); }
    QString Text(const char* name) { return Box(name)->text(); }
    // Replaces the whole text at once, past the keyboard and input method events. Text that typing
    // would change can therefore be put into a box this way; setStoresWhatTheBoxesShow() sends
    // real events instead.
    void Type(const char* box, const QString& text) { Box(box)->setText(text); }
    // Chooses the item of that text, as a click in the list does.
    void Choose(const char* combo, const QString& text) {
        // The whole text has to match, trailing blanks included: the cassette range is "CC
        // Cassette " with a blank at its end.
        const int index = Combo(combo)->findText(text, Qt::MatchExactly);
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 lacks %2").arg(combo, text)));
        // Qt signals a change of index only when the index differs, so choosing the item already
        // shown sets nothing off.
        Combo(combo)->setCurrentIndex(index);
    }
    // Changes the first item with exactly this text. The item has to be offered by the lists of
    // the series and supply chosen at that moment, otherwise the test fails here.
    void Tick(const char* list, const QString& text, bool ticked = true) {
        const auto found = Get<QListWidget>(list)->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        found.first()->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Returns the texts in the order of the list, not in that of the ticking, so expected lists
    // must be written in list order.
    QStringList Ticked(const char* list) {
        QStringList ticked;
        auto* box = Get<QListWidget>(list);
        for (int i = 0; i < box->count(); ++i) {
            if (box->item(i)->checkState() == Qt::Checked) {
                ticked << box->item(i)->text();
            }
        }
        return ticked;
    }
    void Press(const char* button) { Get<QToolButton>(button)->click(); }
    QTabWidget* Tabs() { return Get<QTabWidget>("sstProject"); }
    // Page 0 of SSTab1 holds the cooling coil data, page 1 the heating coil data.
    bool HeatingTabEnabled() { return Get<QTabWidget>("SSTab1")->isTabEnabled(1); }

    // New Project named `name`, Update: the defaults tab shows the initial defaults.
    void NewProject(const QString& name) {
        fixture_.Main().findChild<QAction*>(QStringLiteral("mnuCu"))->trigger();
        Box("txtProj")->setText(name);
        Press("cmdUpdate");
        // Drops what was told up to here, so that the test sees just the messages it causes
        // itself.
        fixture_.Answers().Clear();
    }
    // The project opened from the explorer, on its defaults tab.
    void Open(const QString& name) {
        // The old window is gone only after the event loop has run. Without the wait, Window()
        // could still return it to the calls that follow.
        fixture_.Main().UnloadProjectWindow();
        QTRY_VERIFY(fixture_.Main().ProjectWindow() == nullptr);
        // The path through the explorer's tree: the project, then its details entry.
        fixture_.Click({name, "Project Details"});
        Tabs()->setCurrentIndex(1);
        // Reading the index back catches a switch that the window did not accept.
        QCOMPARE(Tabs()->currentIndex(), 1);
    }

private:
    ProjectWindowsFixture& fixture_;
};

// Reads two bytes in the byte order of the machine. They are copied because fields of the record
// can lie at addresses not aligned for their type. The caller sees to it that offset + 2 does not
// pass the end.
std::int16_t IntegerAt(const QByteArray& bytes, int offset) {
    std::int16_t value = 0;
    std::memcpy(&value, bytes.constData() + offset, 2);
    return value;
}

// Like IntegerAt() for eight bytes. The air flow, for one, starts at the odd offset 75.
double DoubleAt(const QByteArray& bytes, int offset) {
    double value = 0;
    std::memcpy(&value, bytes.constData() + offset, 8);
    return value;
}

// Fills with blanks up to the width and cuts what is longer, as the text fields of the record have
// a fixed size: "FCU" at width 12 is followed by 9 blanks.
QByteArray Padded(const QByteArray& text, int width) {
    return text.leftJustified(width, ' ', true);
}

// The option and special-request flags set in record 1 (1-based slots).
QList<int> SetSlots(const QByteArray& bytes, int first, int count) {
    // A slot is a two-byte integer, and a value other than 0 counts as set. Slot n lies at first +
    // 2 * (n - 1): option slot 5 is at 288 + 8 = 296. The 14 options fill bytes 288 to 315, and
    // the 18 special requests follow from 316 to 351.
    QList<int> set;
    for (int slot = 1; slot <= count; ++slot) {
        if (IntegerAt(bytes, first + 2 * (slot - 1)) != 0) {
            set << slot;
        }
    }
    return set;
}

} // namespace

class DefaultsTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Selvane")); }
    void newProjectShowsTheInitialDefaults();
    void setWritesRecordOne_data();
    void setWritesRecordOne();
    void laterRecordsStayAndSetAgainKeepsTheBytes();
    void supplyTheRegionDoesNotOfferKeepsTheItems_data();
    void supplyTheRegionDoesNotOfferKeepsTheItems();
    void districtCoolingShowsAgain();
    void seriesLock_data();
    void seriesLock();
    void unitListsLockWhenTheProjectHasUnits();
    void anotherWindowsAddTicksNothing();
    void heatingTabFollowsUnitTypeCoilAndChangeOver();
    void basisBordersAndMirroredUnits();
    void tabSwitchFillsDefaultsAndKeepsTypedValues();
    void setRefusals();
    void setStoresWhatTheBoxesShow_data();
    void setStoresWhatTheBoxesShow();
    void failedWriteIsReported();
    void setOverAnotherCopysDefaultsAsks_data();
    void setOverAnotherCopysDefaultsAsks();
    void conflictLeavesTheFileAndBrowses();
    void imperialSystemConvertsEveryBox();
    void captionsNameTheUnitsOfTheNumbers_data();
    void captionsNameTheUnitsOfTheNumbers();
    void valuesNotGivenStayNotGivenInTheOtherSystem();
    void pressureDropUnitReloadsItsLimit();
    void missingLimitsAreToldOnce();
};

// Pins the state that other tests start from: the initial numbers, the cooling coil, metric units
// and no series chosen.
void DefaultsTabTest::newProjectShowsTheInitialDefaults() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    QCOMPARE(tab.Tabs()->currentIndex(), 1);
    QCOMPARE(tab.Combo("cboUnit")->currentText(), QStringLiteral("International"));
    QStringList series;
    for (int i = 0; i < tab.Combo("cboSeries")->count(); ++i) {
        series << tab.Combo("cboSeries")->itemText(i);
    }
    QCOMPARE(series, (QStringList{"QBRA", "QDRU", "ZOLT", "KRVE"}));
    // An index of -1 means that nothing is selected, which is what makes Set ask for a series
    // later on.
    QCOMPARE(tab.Combo("cboSeries")->currentIndex(), -1);
    const std::pair<const char*, const char*> numbers[] = {
        {"txtESP", "30"},  {"txtEDB", "24"},  {"txtEWB", "18"},  {"txtEWT", "7"},   {"txtLWT", "12"},
        {"txtWPD", "60"},  {"txtHEDB", "20"}, {"txtHEWB", "16"}, {"txtHEWT", "60"}, {"txtHLWT", "40"},
        {"txtHWPD", "60"}, {"txtTol1", "20"}, {"txtTol2", "20"}, {"txtAlt", "0"}};
    for (const auto& [box, value] : numbers) {
        QCOMPARE(tab.Text(box), QString::fromLatin1(value));
    }
    QCOMPARE(tab.Combo("cboSpeed")->currentText(), QStringLiteral("Medium"));
    QCOMPARE(tab.Combo("cboCoil")->currentText(), QStringLiteral("Cooling"));
    QCOMPARE(tab.Combo("cboHand")->currentText(), QStringLiteral("Left"));
    QCOMPARE(tab.Combo("cboEAT")->currentText(), QStringLiteral("°C"));
    QCOMPARE(tab.Combo("cboWPD")->currentText(), QStringLiteral("kPa"));
    QVERIFY(tab.Get<QWidget>("tabDefaults")->isEnabled());
    QVERIFY(tab.Combo("cboUnit")->isEnabled());
    // The options depend on the series, so the list stays empty until one is chosen.
    QCOMPARE(tab.Get<QListWidget>("lstOption")->count(), 0);
    // Creating the project does not create its defaults file; the first successful Set does.
    QVERIFY(!std::filesystem::exists(fixture.ProjectFile("Alpha", ".def")));
    QVERIFY(fixture.Answers().seen.isEmpty());

    // A series fills its lists and selects no stored option.
    tab.Choose("cboSeries", QStringLiteral("KRVE"));
    QCOMPARE(tab.Combo("cboRange")->itemText(0), QStringLiteral("CC  Cassette "));
    QCOMPARE(tab.Combo("cboPS")->count(), 2);
    // KRVE offers a single coil choice, whereas QBRA can be set to Cooling + Heating as well.
    QCOMPARE(tab.Combo("cboCoil")->count(), 1);
    QCOMPARE(tab.Get<QListWidget>("lstOption")->count(), 2);
    QVERIFY(tab.Ticked("lstOption").isEmpty());
}

// The slots are places in the stored record, not rows of the list, and their meaning changes with
// series and range. Slot 1 is "Carbon Filter" for the KRVE high wall unit but "2 Way Valve" for
// the KRVE cassette, and slot 5 is "IP20 50 Hz." for QBRA but "CE MARK" for QDRU.
void DefaultsTabTest::setWritesRecordOne_data() {
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QList<int>>("optionSlots");
    QTest::addColumn<QList<int>>("requestSlots");
    QTest::newRow("QBRA VE") << "QBRA"
                             << "VE  Vertical Exposed"
                             << "220V/1P/50 Hz." << QStringList{"Extended Drain Pan", "IP20 50 Hz."}
                             << QStringList{"Blue Fin"} << QList<int>{1, 5} << QList<int>{1};
    QTest::newRow("QDRU") << "QDRU"
                          << "CB  Ceiling Concealed with Back Plenum"
                          << "220V/1P/60 Hz." << QStringList{"CE MARK"} << QStringList{} << QList<int>{5}
                          << QList<int>{};
    QTest::newRow("ZOLT") << "ZOLT"
                          << "CB  Ceiling Concealed with Back Plenum"
                          << "220V/1P/60 Hz." << QStringList{"IP54 60 Hz.", "Electric Heater"}
                          << QStringList{} << QList<int>{13, 14} << QList<int>{};
    QTest::newRow("KRVE HW") << "KRVE"
                             << "HW  High Wall"
                             << "208/230 60 Hz." << QStringList{"Carbon Filter"} << QStringList{}
                             << QList<int>{1} << QList<int>{};
    QTest::newRow("KRVE CC") << "KRVE"
                             << "CC  Cassette "
                             << "220/240 50 Hz." << QStringList{"2 Way Valve"} << QStringList{}
                             << QList<int>{1} << QList<int>{};
}

// Set writes record 1 of the defaults file at the offsets of the defaults record; the tolerance 12.5 is
// stored as 12; reopened, the project shows what was stored, the KRVE range included.
void DefaultsTabTest::setWritesRecordOne() {
    QFETCH(QString, series);
    QFETCH(QString, range);
    QFETCH(QString, supply);
    QFETCH(QStringList, options);
    QFETCH(QStringList, requests);
    QFETCH(QList<int>, optionSlots);
    QFETCH(QList<int>, requestSlots);
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    // The series fills the range and supply lists, and the supply has a say in which items are
    // offered. That is why the ticks come after all three choices.
    tab.Choose("cboSeries", series);
    tab.Choose("cboRange", range);
    tab.Choose("cboPS", supply);
    for (const QString& option : options) {
        tab.Tick("lstOption", option);
    }
    for (const QString& request : requests) {
        tab.Tick("lstSQ", request);
    }
    tab.Type("txtUnitTag", QStringLiteral("FCU"));
    tab.Type("txtAFR", QStringLiteral("250"));
    // Set directly, the box takes a point that typing would leave out, so this value reaches the
    // conversion to a whole number.
    tab.Type("txtTol1", QStringLiteral("12.5"));
    tab.Get<QRadioButton>("optAFR")->setChecked(true);
    tab.Press("Command2");
    // The message ends in a blank, which the comparison includes.
    QCOMPARE(fixture.Answers().Texts(), QStringList{series + " Default Data is saved. "});
    QCOMPARE(fixture.Answers().seen.first().icon, QMessageBox::Information);
    QVERIFY(!tab.Get<QWidget>("fraMain")->isHidden());

    const QByteArray bytes = fixture.Bytes(fixture.ProjectFile("Alpha", ".def"));
    // A first Set creates a file of exactly one record.
    QCOMPARE(bytes.size(), 382);
    // Text fields are padded with blanks to their full width and follow one another here: 14 bytes
    // for the unit system, then 12 for the unit tag, then the basis code at byte 26.
    QCOMPARE(bytes.mid(0, 14), Padded("International", 14));
    QCOMPARE(bytes.mid(14, 12), Padded("FCU", 12));
    QCOMPARE(bytes.mid(26, 3), QByteArray("AFR"));
    QCOMPARE(bytes.mid(49, 4), series.toLatin1());
    QCOMPARE(bytes.mid(53, 2), range.left(2).toLatin1());
    QCOMPARE(bytes.mid(55, 3), QByteArray("Std"));
    QCOMPARE(bytes.mid(58, 15), Padded(supply.toLatin1(), 15));
    QCOMPARE(DoubleAt(bytes, 75), 250.0);
    // The ESP. Its initial 30 lasts only with a CB range, since choosing another range puts 0 into
    // the box.
    QCOMPARE(DoubleAt(bytes, 83), range.startsWith("CB") ? 30.0 : 0.0);
    QCOMPARE(bytes.mid(104, 6), Padded("Medium", 6));
    QCOMPARE(bytes.mid(110, 2), QByteArray("CC"));
    // The tolerances are two-byte integers, the lower one at 112 and the upper one, left at its
    // initial 20, at 114.
    QCOMPARE(IntegerAt(bytes, 112), std::int16_t{12});
    QCOMPARE(IntegerAt(bytes, 114), std::int16_t{20});
    QCOMPARE(bytes.mid(116, 6), Padded("Left", 6));
    // The cooling block starts at 122 and the heating block 83 bytes later at 205; another 83
    // bytes lead to the option flags at 288. Within a block the basis text sits at 48 and takes 3
    // bytes, so the entering water temperature follows at 51.
    QCOMPARE(DoubleAt(bytes, 122), 24.0); // CW.EDB
    QCOMPARE(bytes.mid(122 + 48, 3), QByteArray("LWT"));
    QCOMPARE(DoubleAt(bytes, 205 + 51), 60.0); // HW.EWT
    QCOMPARE(SetSlots(bytes, 288, 14), optionSlots);
    QCOMPARE(SetSlots(bytes, 316, 18), requestSlots);
    // Seven unit captions in fields of 3, 4, 2, 4, 5, 5 and 5 bytes, 28 in all. The degree sign is
    // the single byte B0, and the literal is split after it because the C would otherwise be read
    // as another hexadecimal digit.
    QCOMPARE(bytes.mid(352, 28), QByteArray("m  L/s \xB0"
                                            "CkW  L/s  kPa  Pa   "));
    // The last field: two bytes at 380 complete the 382 bytes of the record.
    QCOMPARE(IntegerAt(bytes, 380), std::int16_t{-1});

    // The window is built anew from the file, so the checks below show what was stored and not
    // what the old controls still held.
    tab.Open(QStringLiteral("Alpha"));
    QCOMPARE(tab.Combo("cboSeries")->currentText(), series);
    QCOMPARE(tab.Combo("cboRange")->currentText(), range);
    QCOMPARE(tab.Combo("cboPS")->currentText(), supply);
    QCOMPARE(tab.Ticked("lstOption"), options);
    QCOMPARE(tab.Ticked("lstSQ"), requests);
    // The fraction was lost in storing, so the box comes back with 12 in place of 12.5.
    QCOMPARE(tab.Text("txtTol1"), QStringLiteral("12"));
    QVERIFY(tab.Get<QRadioButton>("optAFR")->isChecked());
}

// Records 2 to 4 of a four-record file stay as they were; reopened, Set gives the same bytes again.
void DefaultsTabTest::laterRecordsStayAndSetAgainKeepsTheBytes() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Tick("lstOption", QStringLiteral("27mm Filter Rail"));
    tab.Type("txtAFR", QStringLiteral("250"));
    tab.Press("Command2");
    const std::filesystem::path file = fixture.ProjectFile("Alpha", ".def");
    const QByteArray first = fixture.Bytes(file);
    // Space for records 2 to 4, which with the first make a file of 4 * 382 = 1528 bytes.
    QByteArray later(3 * 382, '\0');
    for (int i = 0; i < later.size(); ++i) {
        // The values step by 7 and wrap at the size of a byte, so records that were moved, blanked
        // or cut would not compare equal.
        later[i] = static_cast<char>(i * 7 + 1);
    }
    fixture.WriteBytes(file, first + later);

    tab.Open(QStringLiteral("Alpha"));
    fixture.Answers().Clear();
    // Nothing is changed between opening and Set, so every field has to survive the way into the
    // controls and back.
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
    QCOMPARE(fixture.Bytes(file), first + later);
}

void DefaultsTabTest::supplyTheRegionDoesNotOfferKeepsTheItems_data() {
    QTest::addColumn<QString>("region");
    QTest::newRow("E") << "E";
    QTest::newRow("G") << "G";
}

// QBRA defaults set on 60 Hz in region U, opened where only 50 Hz is offered: the tab names the supply and
// shows the stored items (the region's lists hold none for it), and Set keeps the defaults file's bytes.
// Another supply chosen names the items its lists lack and takes them off; Cancel brings the stored ones
// back; Set then saves the defaults without them.
void DefaultsTabTest::supplyTheRegionDoesNotOfferKeepsTheItems() {
    QFETCH(QString, region);
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    // Possible at this point because the state still has a region that offers 60 Hz.
    tab.Choose("cboPS", QStringLiteral("220V/1P/60 Hz."));
    const QStringList options = {"Extended Drain Pan", "IP54 60 Hz."};
    const QStringList requests = {"Blue Fin", "Heater Element 220v/60 Hz"};
    for (const QString& option : options) {
        tab.Tick("lstOption", option);
    }
    for (const QString& request : requests) {
        tab.Tick("lstSQ", request);
    }
    tab.Type("txtAFR", QStringLiteral("250"));
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
    const std::filesystem::path file = fixture.ProjectFile("Alpha", ".def");
    const QByteArray stored = fixture.Bytes(file);
    // Slot 1 is the drain pan, which the 50 Hz lists offer too, and slot 8 is "IP54 60 Hz.", which
    // they do not.
    QCOMPARE(SetSlots(stored, 288, 14), (QList<int>{1, 8}));
    QCOMPARE(SetSlots(stored, 316, 18).size(), 2);

    // Changed before the project is opened again, so that the new window fills its supply list for
    // the other region.
    fixture.State().RegionCode = region.toStdString();
    fixture.Answers().Clear();
    tab.Open(QStringLiteral("Alpha"));
    const QString notOffered = QStringLiteral(
        "The project defaults have the power supply \"220V/1P/60 Hz.\", which the region of this "
        "installation does not offer.\r\nThe tab shows them with their options and special requests as "
        "stored, and Set keeps these, until you choose another power supply.");
    // Opening the tab tells this once, although both the options and the special requests are
    // affected.
    QCOMPARE(fixture.Answers().Texts(), QStringList{notOffered});
    QCOMPARE(tab.Combo("cboPS")->currentText(), QStringLiteral("220V/1P/60 Hz."));
    QCOMPARE(tab.Ticked("lstOption"), options);
    QCOMPARE(tab.Ticked("lstSQ"), requests);
    // The lists are locked while the stored supply is not offered, so the stored items cannot be
    // altered without choosing a supply first.
    QVERIFY(!tab.Get<QListWidget>("lstOption")->isEnabled());
    QVERIFY(!tab.Get<QListWidget>("lstSQ")->isEnabled());

    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
    // Set with nothing changed must not lose the items, even though the region's own lists could
    // not have offered them.
    QCOMPARE(fixture.Bytes(file), stored);

    const QString dropped = QStringLiteral(
        "The lists of the power supply \"220V/1P/50 Hz.\" do not offer these project defaults, which are "
        "taken off: IP54 60 Hz., Heater Element 220v/60 Hz\r\nSet saves the defaults without them; Cancel "
        "keeps the defaults as stored.");
    // Showing the tab can tell the notice about the supply again, so the messages are cleared
    // after this line and not before it.
    tab.Tabs()->setCurrentIndex(1);
    fixture.Answers().Clear();
    tab.Choose("cboPS", QStringLiteral("220V/1P/50 Hz."));
    QCOMPARE(fixture.Answers().Texts(), QStringList{dropped});
    // Items that both supplies offer keep their ticks. Only the two 60 Hz items are named in the
    // message and taken off.
    QCOMPARE(tab.Ticked("lstOption"), QStringList{"Extended Drain Pan"});
    QCOMPARE(tab.Ticked("lstSQ"), QStringList{"Blue Fin"});
    QVERIFY(tab.Get<QListWidget>("lstOption")->isEnabled());
    QVERIFY(tab.Get<QListWidget>("lstSQ")->isEnabled());

    // Taking the items off changed just the tab, so after Cancel the file still holds them.
    tab.Press("Command1");
    QCOMPARE(fixture.Bytes(file), stored);
    fixture.Answers().Clear();
    // Going back to the tab loads the stored defaults again, and with them the notice about the
    // supply and the ticks just taken off.
    tab.Tabs()->setCurrentIndex(1);
    QCOMPARE(fixture.Answers().Texts(), QStringList{notOffered});
    QCOMPARE(tab.Ticked("lstOption"), options);
    QCOMPARE(tab.Ticked("lstSQ"), requests);

    tab.Choose("cboPS", QStringLiteral("220V/1P/50 Hz."));
    // The choice has told about the dropped items once more. Clearing after it leaves the saved
    // message alone to compare.
    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
    const QByteArray saved = fixture.Bytes(file);
    // The supply field takes the 15 bytes from offset 58.
    QCOMPARE(saved.mid(58, 15), Padded("220V/1P/50 Hz.", 15));
    QCOMPARE(SetSlots(saved, 288, 14), QList<int>{1});
    QCOMPARE(SetSlots(saved, 316, 18), QList<int>{1});
    // Bytes 0 to 57 lie in front of the supply field and must not change with it.
    QCOMPARE(saved.mid(0, 58), stored.mid(0, 58));
}

// A District Cooling project shows its unit type again; the list keeps its two items.
void DefaultsTabTest::districtCoolingShowsAgain() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Choose("cboUnitType", QStringLiteral("District Cooling"));
    tab.Press("Command2");
    // The unit type is a field of three characters at 55: "DC" with a blank here, "Std" for a
    // standard unit.
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")).mid(55, 3), QByteArray("DC "));
    tab.Open(QStringLiteral("Alpha"));
    QCOMPARE(tab.Combo("cboUnitType")->currentText(), QStringLiteral("District Cooling"));
    // Showing the stored type has to select one of the two items and not add a third.
    QCOMPARE(tab.Combo("cboUnitType")->count(), 2);
}

// ZOLT defaults may change their series although they are stored. The last row stores none, so
// there is nothing to keep.
void DefaultsTabTest::seriesLock_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("locks");
    QTest::newRow("QBRA") << "QBRA" << true;
    QTest::newRow("QDRU") << "QDRU" << true;
    QTest::newRow("KRVE") << "KRVE" << true;
    QTest::newRow("ZOLT") << "ZOLT" << false;
    QTest::newRow("none") << "" << false;
}

// Stored defaults of QBRA, QDRU or KRVE keep their series: another is refused and the stored defaults show
// again.
void DefaultsTabTest::seriesLock() {
    QFETCH(QString, stored);
    QFETCH(bool, locks);
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    if (!stored.isEmpty()) {
        tab.Choose("cboSeries", stored);
        // Stored as 25 and typed over with 27 below. After a refusal the box must show 25 again,
        // which tells a reload of the stored defaults from a mere reset of the series list.
        tab.Type("txtEDB", QStringLiteral("25"));
        tab.Press("Command2");
        tab.Open(QStringLiteral("Alpha"));
    }
    fixture.Answers().Clear();
    // Has to differ from the stored series, since choosing the same one would change nothing.
    const QString other = stored == "QDRU" ? QStringLiteral("QBRA") : QStringLiteral("QDRU");
    tab.Type("txtEDB", QStringLiteral("27"));
    tab.Choose("cboSeries", other);
    if (locks) {
        QCOMPARE(fixture.Answers().Texts(), QStringList{"Sorry!You cannot change series"});
        // The refusal comes without an icon, unlike the saved message.
        QCOMPARE(fixture.Answers().seen.first().icon, QMessageBox::NoIcon);
        QCOMPARE(tab.Combo("cboSeries")->currentText(), stored);
        QCOMPARE(tab.Text("txtEDB"), QStringLiteral("25"));
    } else {
        // Without the lock the change goes through silently.
        QVERIFY(fixture.Answers().seen.isEmpty());
        QCOMPARE(tab.Combo("cboSeries")->currentText(), other);
    }
}

// The CE mark a new QDRU project's lists tick belongs to the project window's own Add: a unit window adding
// a unit meanwhile ticks nothing on the defaults tab of a project shown.
void DefaultsTabTest::anotherWindowsAddTicksNothing() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QDRU"));
    // Choosing QDRU ticked the mark. It is taken off before Set, so the stored defaults hold no
    // option, and a tick seen later can only have been added on showing.
    tab.Tick("lstOption", QStringLiteral("CE MARK"), false);
    tab.Press("Command2");
    tab.Open(QStringLiteral("Alpha"));
    // Leaves the defaults tab, so that coming back to it fills the lists while the other window is
    // adding.
    tab.Tabs()->setCurrentIndex(0);
    // Its address serves as the identity of the other window. The same address has to be given
    // when the edit mode is released.
    const int unitWindow = 0;
    QVERIFY(TakeEditMode(fixture.State(), &unitWindow, "Add"));
    tab.Tabs()->setCurrentIndex(1);
    // The global mode is "Add" now, but it is held by another owner, so the automatic tick must
    // not appear.
    QCOMPARE(tab.Ticked("lstOption"), QStringList());
    ReleaseEditMode(fixture.State(), &unitWindow);
}

void DefaultsTabTest::unitListsLockWhenTheProjectHasUnits() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    fixture.WriteProject("Alpha");
    fixture.WriteProject("Beta");
    engine::UnitRecord unit;
    unit.unitTag = "FCU-1";
    unit.series = "QBRA";
    engine::AppendUnitRecord(fixture.Files("Alpha"), unit);
    // A unit file whose bytes are all zero counts as having no unit, so the mere presence of the
    // file must not lock the lists.
    fixture.WriteBytes(fixture.ProjectFile("Beta", ".fcu"), QByteArray(1209, '\0'));
    // The unit lists that would give stored units another meaning if they were changed.
    const char* const locked[] = {"cboUnit", "cboAFR", "cboAlt", "cboESP", "cboEWT",    "cboLWT",
                                  "cboEAT",  "cboLAT", "cboWFR", "cboWPD", "cboTotCap", "cboSenCap"};
    tab.Open(QStringLiteral("Alpha"));
    for (const char* combo : locked) {
        QVERIFY2(!tab.Combo(combo)->isEnabled(), combo);
    }
    // isEnabled() is false as soon as a parent is disabled. isEnabledTo() looks only as far up as
    // fraHW, so it tells the state of the list itself.
    QVERIFY(tab.Combo("cboHEAT")->isEnabledTo(tab.Get<QWidget>("fraHW")));
    tab.Open(QStringLiteral("Beta"));
    for (const char* combo : locked) {
        QVERIFY2(tab.Combo(combo)->isEnabled(), combo);
    }
}

// Heating data can be entered with a heating coil of its own or with a cooling coil that changes
// over. The test walks through the ways from one to the other, and the order of the steps matters,
// as each starts from the state left by the one before.
void DefaultsTabTest::heatingTabFollowsUnitTypeCoilAndChangeOver() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    auto* changeOver = tab.Get<QCheckBox>("chkCoilChange");

    tab.Choose("cboCoil", QStringLiteral("Cooling + Heating"));
    QVERIFY(tab.HeatingTabEnabled());
    // With a separate heating coil there is nothing to change over, so the box is locked while the
    // heating tab is open.
    QVERIFY(!changeOver->isEnabled());
    // District cooling has no heating: the coil falls back to Cooling, the change-over box is
    // cleared and locked, and the heating tab closes.
    tab.Choose("cboUnitType", QStringLiteral("District Cooling"));
    QCOMPARE(tab.Combo("cboCoil")->currentText(), QStringLiteral("Cooling"));
    QVERIFY(!changeOver->isChecked());
    QVERIFY(!changeOver->isEnabled());
    QVERIFY(!tab.HeatingTabEnabled());
    tab.Choose("cboUnitType", QStringLiteral("Standard"));
    // Going back to Standard frees the change-over box but does not restore the heating coil
    // chosen earlier.
    QVERIFY(changeOver->isEnabled());
    QVERIFY(!tab.HeatingTabEnabled());
    changeOver->setChecked(true);
    QVERIFY(tab.HeatingTabEnabled());
    changeOver->setChecked(false);
    QVERIFY(!tab.HeatingTabEnabled());
    changeOver->setChecked(true);
    // Chosen while change-over is ticked, the heating coil takes the tick off. The heating tab
    // stays open, now because of the coil.
    tab.Choose("cboCoil", QStringLiteral("Cooling + Heating"));
    QVERIFY(!changeOver->isChecked());
    QVERIFY(!changeOver->isEnabled());
    QVERIFY(tab.HeatingTabEnabled());
    tab.Choose("cboCoil", QStringLiteral("Cooling"));
    QVERIFY(changeOver->isEnabled());
    // The tick removed a moment ago does not come back with the cooling coil, so the heating tab
    // closes.
    QVERIFY(!tab.HeatingTabEnabled());

    // A range other than CB puts 0 into the ESP, which stays when CB comes back.
    tab.Choose("cboRange", QStringLiteral("CE  Ceiling Exposed"));
    QCOMPARE(tab.Text("txtESP"), QStringLiteral("0"));
    tab.Choose("cboRange", QStringLiteral("CB  Ceiling Concealed with Back Plenum"));
    QCOMPARE(tab.Text("txtESP"), QStringLiteral("0"));
    // QDRU ticks its CE mark.
    tab.Choose("cboSeries", QStringLiteral("QDRU"));
    QCOMPARE(tab.Ticked("lstOption"), QStringList{"CE MARK"});
}

void DefaultsTabTest::basisBordersAndMirroredUnits() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    // The border of the chosen basis uses the highlight colour of the palette. It is read from the
    // box, so the test holds whatever the desktop's colours are.
    const QString chosen = tab.Box("txtAFR")->palette().color(QPalette::Active, QPalette::Highlight).name();
    const QString green = QColor(128, 255, 128).name();
    // The colour is looked for as a name such as #80ff80 in the box's style sheet, so the rest of
    // the sheet may change freely.
    const auto border = [&tab](const char* box) { return tab.Box(box)->styleSheet(); };
    tab.Get<QRadioButton>("optAFR")->setChecked(true);
    tab.Get<QRadioButton>("optTotal")->setChecked(true);
    // Air flow, total and sensible capacity exclude one another: choosing one must release the one
    // before and turn its border green.
    QVERIFY(!tab.Get<QRadioButton>("optAFR")->isChecked());
    QVERIFY(border("txtTotCap").contains(chosen));
    QVERIFY(border("txtAFR").contains(green));
    QVERIFY(border("txtSenCap").contains(green));
    tab.Get<QRadioButton>("optSensible")->setChecked(true);
    QVERIFY(!tab.Get<QRadioButton>("optTotal")->isChecked());
    QVERIFY(border("txtSenCap").contains(chosen));
    // The water side is a choice of its own between flow and leaving temperature, with the same
    // border colours.
    tab.Get<QRadioButton>("optWFR")->setChecked(true);
    QVERIFY(border("txtWFR").contains(chosen));
    QVERIFY(border("txtLWT").contains(green));

    tab.Choose("cboLWT", QStringLiteral("°F"));
    // The four temperature lists share one unit, so a change in any of them has to reach the
    // others. Here it starts from the last of the four.
    for (const char* combo : {"cboEAT", "cboLAT", "cboEWT", "cboLWT"}) {
        QCOMPARE(tab.Combo(combo)->currentText(), QStringLiteral("°F"));
    }
    // The two capacity lists follow each other, so both directions are tried, with a different
    // unit each time.
    tab.Choose("cboSenCap", QStringLiteral("TR"));
    QCOMPARE(tab.Combo("cboTotCap")->currentText(), QStringLiteral("TR"));
    tab.Choose("cboTotCap", QStringLiteral("MBh"));
    QCOMPARE(tab.Combo("cboSenCap")->currentText(), QStringLiteral("MBh"));
}

// Tolerances, altitude and pressure drop get their defaults on every tab switch; typed values stay over a
// switch of the coil tabs, and the heating unit lists take the cooling lists' units.
void DefaultsTabTest::tabSwitchFillsDefaultsAndKeepsTypedValues() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Choose("cboCoil", QStringLiteral("Cooling + Heating"));
    // Stored first and opened again, so that the defaults in the file differ from the values typed
    // below.
    tab.Press("Command2");
    tab.Open(QStringLiteral("Alpha"));

    tab.Type("txtEDB", QStringLiteral("26"));
    tab.Type("txtHEDB", QStringLiteral("21"));
    tab.Get<QRadioButton>("optWFR")->setChecked(true);
    auto* coils = tab.Get<QTabWidget>("SSTab1");
    // Going to the heating page and back must not load the stored 24 and 20 over the typed 26 and
    // 21.
    coils->setCurrentIndex(1);
    QCOMPARE(tab.Combo("cboHEAT")->currentText(), QStringLiteral("°C"));
    QCOMPARE(tab.Combo("cboHWPD")->currentText(), QStringLiteral("kPa"));
    coils->setCurrentIndex(0);
    QCOMPARE(tab.Text("txtEDB"), QStringLiteral("26"));
    QCOMPARE(tab.Text("txtHEDB"), QStringLiteral("21"));
    QVERIFY(tab.Get<QRadioButton>("optWFR")->isChecked());

    // Three kinds of unusable content: an empty tolerance becomes 20, a pressure drop of 0 becomes
    // 60, and an altitude that is not a number becomes 0.
    tab.Type("txtTol1", QString());
    tab.Type("txtWPD", QStringLiteral("0"));
    tab.Type("txtAlt", QStringLiteral("x"));
    tab.Tabs()->setCurrentIndex(0);
    QCOMPARE(tab.Text("txtTol1"), QStringLiteral("20"));
    QCOMPARE(tab.Text("txtWPD"), QStringLiteral("60"));
    QCOMPARE(tab.Text("txtAlt"), QStringLiteral("0"));
    tab.Tabs()->setCurrentIndex(1);
    // The default of the pressure drop depends on its unit: 20 in ft.wg where it was 60 in kPa.
    tab.Choose("cboWPD", QStringLiteral("ft.wg"));
    tab.Type("txtWPD", QString());
    tab.Tabs()->setCurrentIndex(0);
    QCOMPARE(tab.Text("txtWPD"), QStringLiteral("20"));
}

void DefaultsTabTest::setRefusals() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    // Cancel is refused as well, since there are no stored defaults to go back to.
    tab.Press("Command1");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Please select the Series and click on the Set button"});
    QCOMPARE(fixture.Answers().seen.first().title, QStringLiteral("Error"));
    fixture.Answers().Clear();
    // Set without a series has another text and another title than Cancel.
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Please select series"});
    QCOMPARE(fixture.Answers().seen.first().title, QStringLiteral("Message"));

    // The wet bulb outside its band: the two-line message and the 50 % value in the box; a second Set passes.
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Type("txtAFR", QStringLiteral("250"));
    // A wet bulb of 23 °C beside the dry bulb of 24 °C means nearly saturated air.
    tab.Type("txtEWB", QStringLiteral("23"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().seen.size(), 1);
    QVERIFY(fixture.Answers().seen.first().text.endsWith(
        QStringLiteral("\r\nValue at 50% Relative Humidity is move to the input box")));
    // The refused Set must not have created the file.
    QVERIFY(!std::filesystem::exists(fixture.ProjectFile("Alpha", ".def")));
    // Air of 24 °C at 50 % relative humidity has a wet bulb of about 17 °C. The range leaves room
    // for the method of calculation and still excludes the typed 23.
    const double suggested = tab.Text("txtEWB").toDouble();
    QVERIFY(suggested > 15 && suggested < 19);
    fixture.Answers().Clear();
    // The suggested value is inside the band, so pressing again without further typing is enough.
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});

    // Other unit captions than the stored defaults'.
    tab.Open(QStringLiteral("Alpha"));
    // Converts the captions to imperial ones, while the stored defaults name metric ones.
    tab.Choose("cboUnit", QStringLiteral("Imperial"));
    fixture.Answers().Clear();
    tab.Type("txtTol1", QStringLiteral("20"));
    tab.Type("txtTol2", QStringLiteral("20"));
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Same units are to be used within a project"});
}

// A box typed as the engineer types it, on keyboards of other scripts too, or committed by an input method
// (a compose sequence, a full-width mode: each commit an event), then Set: the defaults file holds what the
// box shows, and the project opened again shows it. The tolerances, whole percents in the file, take no
// point, so that none is rounded away.
void DefaultsTabTest::setStoresWhatTheBoxesShow_data() {
    // The keys are typed into the emptied box first. Then each committed string arrives as an
    // input method event of its own, so a rule that looks at one event alone cannot tell that a
    // point is already there.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("committed");
    QTest::addColumn<QString>("shown");
    const QStringList none;
    // clang-format off
    QTest::newRow("AirFlowInArabicIndicDigits") << "txtAFR" << QStringLiteral("\u0666\u0660\u0660") << none << "600";
    QTest::newRow("AltitudeInArabicIndicDigits") << "txtAlt" << QStringLiteral("\u0663\u0660\u0660\u0660") << none << "3000";
    QTest::newRow("AirFlowInPersianDigits") << "txtAFR" << QStringLiteral("\u06F6\u06F0\u06F0") << none << "600";
    QTest::newRow("AltitudeInPersianDigits") << "txtAlt" << QStringLiteral("\u06F1\u06F5\u06F0\u06F0") << none << "1500";
    QTest::newRow("AirFlowInFullWidthDigits") << "txtAFR" << QStringLiteral("\uFF16\uFF10\uFF10") << none << "600";
    QTest::newRow("AltitudeInFullWidthDigits") << "txtAlt" << QStringLiteral("\uFF13\uFF10\uFF10\uFF10") << none << "3000";
    // The second point is left out and the digit after it stays: 600.5.1 becomes 600.51.
    QTest::newRow("AirFlowSecondPointTyped") << "txtAFR" << "600.5.1" << none << "600.51";
    QTest::newRow("AltitudeSecondPointTyped") << "txtAlt" << "2500.5.1" << none << "2500.51";
    // U+066B is the Arabic decimal separator, which the box turns into a point.
    QTest::newRow("AirFlowPersianDecimalSeparator") << "txtAFR" << QStringLiteral("\u06F6\u06F0\u06F0\u066B\u06F5") << none << "600.5";
    QTest::newRow("AltitudeCommittedArabicIndicDigits") << "txtAlt" << "" << QStringList{QStringLiteral("\u0663"), QStringLiteral("\u0660"), QStringLiteral("\u0660"), QStringLiteral("\u0660")} << "3000";
    QTest::newRow("AirFlowCommittedSecondPoint") << "txtAFR" << "180" << QStringList{".", "5", ".", "7"} << "180.57";
    // A committed text without a digit changes nothing, and the 180 typed before stays.
    QTest::newRow("AirFlowCommittedLetters") << "txtAFR" << "180" << QStringList{"abc"} << "180";
    // A tolerance box leaves out the point and keeps the digits, so 12.5 reads 125. The engineer
    // sees that number before it is stored.
    QTest::newRow("ToleranceBelowWithAPoint") << "txtTol1" << "12.5" << none << "125";
    QTest::newRow("ToleranceAboveWithADecimalSeparator") << "txtTol2" << QStringLiteral("7\u066B6") << none << "76";
    QTest::newRow("ToleranceAboveCommittedPoint") << "txtTol2" << "7" << QStringList{".", "6"} << "76";
    // Both digits come in one event, and both have to be converted.
    QTest::newRow("ToleranceBelowCommittedFullWidth") << "txtTol1" << "" << QStringList{QStringLiteral("\uFF11\uFF15")} << "15";
    // clang-format on
}

void DefaultsTabTest::setStoresWhatTheBoxesShow() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, committed);
    QFETCH(QString, shown);
    // Where record 1 of the defaults file holds each box's number.
    const std::map<QString, std::function<double(const QByteArray&)>> stored{
        {"txtAFR", [](const QByteArray& bytes) { return DoubleAt(bytes, 75); }},
        {"txtAlt", [](const QByteArray& bytes) { return DoubleAt(bytes, 91); }},
        {"txtTol1", [](const QByteArray& bytes) { return double(IntegerAt(bytes, 112)); }},
        {"txtTol2", [](const QByteArray& bytes) { return double(IntegerAt(bytes, 114)); }},
    };
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    // Series, basis and air flow make the defaults complete, so Set does not refuse them in the
    // rows that test another box.
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Get<QRadioButton>("optAFR")->setChecked(true);
    tab.Type("txtAFR", QStringLiteral("250"));
    QLineEdit* edit = tab.Box(qPrintable(box));
    // Clicked and emptied by mouse and keys, so the box has the focus and goes through the same
    // handling as under an engineer's hands.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    selvane::testing::TypeOnKeyboard(edit, keys);
    for (const QString& commit : committed) {
        QInputMethodEvent event;
        // The event carries no composing text, just a finished string as an input method delivers
        // it.
        event.setCommitString(commit);
        QApplication::sendEvent(edit, &event);
    }
    // Compared before Set: digits are converted and points left out while the text is entered, not
    // when it is saved.
    QCOMPARE(edit->text(), shown);
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
    // at() throws for a box that has no entry in the map, so a new row for another box needs its
    // offset added there.
    QCOMPARE(stored.at(box)(fixture.Bytes(fixture.ProjectFile("Alpha", ".def"))), shown.toDouble());
    tab.Open(QStringLiteral("Alpha"));
    // Compared as numbers, because the window formats the stored value anew and need not repeat
    // the typed characters.
    QCOMPARE(tab.Text(qPrintable(box)).toDouble(), shown.toDouble());
}

// A defaults file that cannot be written: the failure is told, the old file stays, no saved message.
void DefaultsTabTest::failedWriteIsReported() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    // Creates a file to protect; its bytes are the yardstick for the refused write.
    tab.Press("Command2");
    const QByteArray before = fixture.Bytes(fixture.ProjectFile("Alpha", ".def"));
    // Removes the permission to write from the file itself. It stays readable, so the project can
    // still be opened.
    std::filesystem::permissions(fixture.ProjectFile("Alpha", ".def"), std::filesystem::perms::owner_read);
    tab.Open(QStringLiteral("Alpha"));
    tab.Type("txtEDB", QStringLiteral("25"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    // One message and no more, which also rules out a saved message after the failure.
    QCOMPARE(fixture.Answers().seen.size(), 1);
    QVERIFY(fixture.Answers().seen.first().text.startsWith(
        QStringLiteral("The project defaults were not saved.")));
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")), before);

    // Each look at the defaults file failing in turn, from the first of the Set on: a failure is told as the
    // defaults not saved, with a failure's icon, and the file keeps its bytes; the Set goes through once
    // every look does. The one look a Set makes without telling its failure is that of the lock's clearing
    // of temporary files that replacements cut short left behind, which then leaves them for the next
    // change: one lies beside the file, so that such a look is seen by the file it leaves.
    std::filesystem::permissions(fixture.ProjectFile("Alpha", ".def"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Has the name of a temporary file left by a replacement that was cut short. The lock clears
    // such files when its own look at the folder succeeds.
    const std::filesystem::path abandoned =
        fixture.ProjectFile("Alpha", ".def").string() + ".selvane-Ab12Cd.tmp";
    // The counter says how many looks at the file are let through before one fails. Round 0 fails
    // the first look, round 1 the second, and so on until a Set needs no more looks than are let
    // through.
    for (int passing = 0;; ++passing) {
        // Ends the test if the number of looks should grow along with the counter.
        QVERIFY2(passing < 64, "the Set looks at the defaults file without end");
        // Alternates between 26 and 27, so a Set that goes through differs from the one stored in
        // the round before and its bytes can be seen to change.
        tab.Type("txtEDB", QString::number(26 + passing % 2));
        const QByteArray unchanged = fixture.Bytes(fixture.ProjectFile("Alpha", ".def"));
        // Written anew in each round, as the Set of an earlier round may have cleared it.
        std::ofstream(abandoned) << "cut short";
        fixture.Answers().Clear();
        bool failed = false;
        {
            // Lets the given number of looks pass and then fails one. The block ends the failure
            // right after the Set, so the checks below read the file undisturbed.
            const selvane::testing::FailingFileCall failing(
                fixture.ProjectFile("Alpha", ".def"), selvane::testing::FileCall::Stat, EIO, passing, 1);
            tab.Press("Command2");
            // Tells whether the failure was reached at all, and has to be asked before the object
            // goes.
            failed = failing.Failed();
        }
        const QString at = QStringLiteral(" (failing after %1 looks)").arg(passing);
        int told = 0;
        for (const ModalAnswerer::Seen& seen : fixture.Answers().seen) {
            // Counts the messages that carry the system's text for EIO. Each must be a critical
            // one that says nothing was saved, and the file must bear that out.
            if (seen.text.contains(QStringLiteral("Input/output error"))) {
                ++told;
                QVERIFY2(seen.text.startsWith(QStringLiteral("The project defaults were not saved. ")),
                         qPrintable(seen.text + at));
                QCOMPARE(seen.icon, QMessageBox::Critical);
                QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")), unchanged);
            }
        }
        // The one failure allowed to pass silently is that of the clearing. The temporary file
        // still lying there proves which look it was, and the Set itself must have stored the new
        // value.
        if (failed && told == 0) {
            QVERIFY2(std::filesystem::exists(abandoned),
                     qPrintable("A failed look went untold: " + fixture.Answers().Texts().join(" | ") + at));
            QCOMPARE(fixture.Answers().Texts(), QStringList{QStringLiteral("QBRA Default Data is saved. ")});
            QVERIFY(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")) != unchanged);
        }
        // Fewer looks were made than let through, so the rounds before have failed each of them
        // once. This Set ran undisturbed and has to succeed.
        if (!failed) {
            QCOMPARE(fixture.Answers().Texts(), QStringList{QStringLiteral("QBRA Default Data is saved. ")});
            break;
        }
    }
}

void DefaultsTabTest::setOverAnotherCopysDefaultsAsks_data() {
    QTest::addColumn<bool>("agreed");
    QTest::addRow("No") << false;
    QTest::addRow("Yes") << true;
}

// Another copy of the program sets the defaults while this tab shows them: Set asks before saving over
// them. No writes nothing and keeps what the tab shows; Yes writes the defaults shown, and the next Set of
// this tab asks nothing.
void DefaultsTabTest::setOverAnotherCopysDefaultsAsks() {
    QFETCH(bool, agreed);
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Press("Command2");
    tab.Open(QStringLiteral("Alpha"));
    tab.Type("txtEDB", QStringLiteral("25"));
    // Written through the engine and past the window, which is how a change by another copy looks
    // to this tab. ALT differs from the altitude shown, so the winner can be told from the file.
    engine::DefaultsRecord other = engine::ReadDefaultsRecord(fixture.Files("Alpha")).record;
    other.ALT = 300;
    engine::WriteDefaultsRecord(fixture.Files("Alpha"), other);
    const QByteArray before = fixture.Bytes(fixture.ProjectFile("Alpha", ".def"));
    fixture.Answers().Clear();
    // The answer is laid ready before the click, because the question is put while Press() is
    // still running.
    fixture.Answers().Reply(agreed ? QMessageBox::Yes : QMessageBox::No);
    tab.Press("Command2");
    const QString question = QStringLiteral(
        "The defaults of the project \"Alpha\" were changed since this tab showed them. Save over them?\r\n"
        "Yes replaces them by the defaults shown; No saves nothing and keeps the defaults shown.");
    if (!agreed) {
        QCOMPARE(fixture.Answers().Texts(), QStringList{question});
        QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")), before);
        // After No the typed value is still in the box, so the engineer can look again and decide
        // anew.
        QCOMPARE(tab.Text("txtEDB"), QStringLiteral("25"));
        return;
    }
    QCOMPARE(fixture.Answers().Texts(), (QStringList{question, "QBRA Default Data is saved. "}));
    engine::DefaultsRecord stored = engine::ReadDefaultsRecord(fixture.Files("Alpha")).record;
    QCOMPARE(stored.CW.EDB, 25.0);
    // Yes replaces the record as a whole: the 300 of the other copy becomes the 0 this tab shows,
    // and nothing is merged.
    QCOMPARE(stored.ALT, 0.0);
    // The save has to become the new state to compare with. Otherwise the tab would take its own
    // write for a foreign change and ask again.
    tab.Type("txtEDB", QStringLiteral("26"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
}

void DefaultsTabTest::conflictLeavesTheFileAndBrowses() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Press("Command2");
    const QByteArray before = fixture.Bytes(fixture.ProjectFile("Alpha", ".def"));
    tab.Open(QStringLiteral("Alpha"));
    // Two fin materials for one coil exclude each other. The list allows both ticks, and the
    // contradiction is found at Set.
    tab.Tick("lstSQ", QStringLiteral("Blue Fin"));
    tab.Tick("lstSQ", QStringLiteral("Copper Fin"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Conflict : Please check coil SQ's"});
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")), before);
    // The window stays on its main frame after the refusal, with the ticks there to correct.
    QVERIFY(!tab.Get<QWidget>("fraMain")->isHidden());
    QVERIFY(tab.Get<QWidget>("fraSub")->isHidden());

    // Cancel shows the project details; the defaults tab shows the stored defaults again.
    tab.Tabs()->setCurrentIndex(1);
    tab.Press("Command1");
    QCOMPARE(tab.Tabs()->currentIndex(), 0);
    tab.Tabs()->setCurrentIndex(1);
    // Neither fin was stored, so loading the file again clears both.
    QVERIFY(tab.Ticked("lstSQ").isEmpty());
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".def")), before);
}

// Imperial converts every box given, the heating boxes too, and every unit list; the tolerances stay. Back in
// International the heating boxes show their values again.
void DefaultsTabTest::imperialSystemConvertsEveryBox() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    // Entered by hand, because a new project has no total capacity: 3.52 kW are 12011 Btuh after
    // rounding.
    tab.Type("txtTotCap", QStringLiteral("3.52"));
    tab.Choose("cboUnit", QStringLiteral("Imperial"));
    // 24 °C times 1.8 plus 32 gives 75.2 °F.
    QCOMPARE(tab.Text("txtEDB"), QStringLiteral("75.2"));
    QCOMPARE(tab.Text("txtHEDB"), QStringLiteral("68"));
    QCOMPARE(tab.Text("txtHEWT"), QStringLiteral("140"));
    QCOMPARE(tab.Text("txtTotCap"), QStringLiteral("12011"));
    // The tolerances are percentages and have no unit to convert.
    QCOMPARE(tab.Text("txtTol1"), QStringLiteral("20"));
    QCOMPARE(tab.Text("txtTol2"), QStringLiteral("20"));
    // A new project gives no leaving air and no sensible duty: still none in °F and Btuh.
    QCOMPARE(tab.Text("txtLDB"), QString());
    QCOMPARE(tab.Text("txtSenCap"), QString());
    const std::pair<const char*, const char*> units[] = {
        {"cboAFR", "cfm"}, {"cboAlt", "Ft"},      {"cboESP", "in.wg"},   {"cboEAT", "°F"},
        {"cboLAT", "°F"},  {"cboTotCap", "Btuh"}, {"cboSenCap", "Btuh"}, {"cboEWT", "°F"},
        {"cboLWT", "°F"},  {"cboWFR", "USgpm"},   {"cboWPD", "ft.wg"}};
    for (const auto& [combo, unit] : units) {
        QCOMPARE(tab.Combo(combo)->currentText(), QString::fromUtf8(unit));
    }
    // 60 kPa are 20.07 ft.wg, shown as 20.1.
    QCOMPARE(tab.Text("txtHWPD"), QStringLiteral("20.1"));

    // Back to International, the heating tab never opened: its boxes show what they held, where the
    // cooling boxes show each step's rounding.
    tab.Choose("cboUnit", QStringLiteral("International"));
    const std::pair<const char*, const char*> heating[] = {
        {"txtHEDB", "20"}, {"txtHEWB", "16"}, {"txtHEWT", "60"}, {"txtHLWT", "40"}, {"txtHWPD", "60"}};
    for (const auto& [box, value] : heating) {
        QCOMPARE(tab.Text(box), QString::fromLatin1(value));
    }
    // The cooling box is converted from what it shows: 60 became 20.1, and 20.1 ft.wg are 60.1
    // kPa. The heating box above is back at 60.
    QCOMPARE(tab.Text("txtWPD"), QStringLiteral("60.1"));
}

void DefaultsTabTest::captionsNameTheUnitsOfTheNumbers_data() {
    QTest::addColumn<int>("coilTab");
    QTest::newRow("heating coil data showing") << 1;
    QTest::newRow("cooling coil data showing") << 0;
}

// Cooling + Heating in Imperial, 180 / 160 °F typed as heating water: after each switch of the unit system,
// whichever coil tab shows, every unit caption beside a coil box names the unit its number is in.
void DefaultsTabTest::captionsNameTheUnitsOfTheNumbers() {
    QFETCH(int, coilTab);
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Choose("cboCoil", QStringLiteral("Cooling + Heating"));
    tab.Choose("cboUnit", QStringLiteral("Imperial"));
    auto* coils = tab.Get<QTabWidget>("SSTab1");
    // The heating page is opened for typing. The page named by the row is then brought to the
    // front, as that is what the switches are tried with.
    coils->setCurrentIndex(1);
    tab.Type("txtHEWT", QStringLiteral("180"));
    tab.Type("txtHLWT", QStringLiteral("160"));
    coils->setCurrentIndex(coilTab);

    // 180 °F are 82.2 °C and 160 °F are 71.1 °C. Converted back from the rounded numbers they give
    // 179.96 and 159.98, which show as 180 and 160.
    const struct {
        const char* system;
        const char* temperature;
        const char* waterFlow;
        const char* pressureDrop;
        const char* enteringWater; // txtHEWT
        const char* leavingWater;  // txtHLWT
    } steps[] = {{"International", "°C", "L/s", "kPa", "82.2", "71.1"},
                 {"Imperial", "°F", "USgpm", "ft.wg", "180", "160"}};
    for (const auto& step : steps) {
        tab.Choose("cboUnit", QString::fromLatin1(step.system));
        // Switching the unit system must not turn the page, or the row would no longer test what
        // it names.
        QCOMPARE(coils->currentIndex(), coilTab);
        // Twelve lists, six for each coil. The heating ones are compared even when their page is
        // hidden, where a caption left behind would not be noticed on screen.
        const std::pair<const char*, const char*> captions[] = {
            {"cboEAT", step.temperature},  {"cboLAT", step.temperature},  {"cboEWT", step.temperature},
            {"cboLWT", step.temperature},  {"cboWFR", step.waterFlow},    {"cboWPD", step.pressureDrop},
            {"cboHEAT", step.temperature}, {"cboHLAT", step.temperature}, {"cboHEWT", step.temperature},
            {"cboHLWT", step.temperature}, {"cboHWFR", step.waterFlow},   {"cboHWPD", step.pressureDrop}};
        for (const auto& [combo, unit] : captions) {
            QVERIFY2(
                tab.Combo(combo)->currentText() == QString::fromUtf8(unit),
                qPrintable(
                    QStringLiteral("%1 in %2: %3").arg(combo, step.system, tab.Combo(combo)->currentText())));
        }
        // Compared beside the captions, since a right caption over a number that was not converted
        // would be just as wrong.
        QCOMPARE(tab.Text("txtHEWT"), QString::fromLatin1(step.enteringWater));
        QCOMPARE(tab.Text("txtHLWT"), QString::fromLatin1(step.leavingWater));
    }
}

// Leaving air of 0/0 °C means none given: switched to Imperial it stays 0/0 (not 32/32 °F, which Execute
// would take as given), the tolerances typed stay, and Set stores what the tab then shows.
void DefaultsTabTest::valuesNotGivenStayNotGivenInTheOtherSystem() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Type("txtLDB", QStringLiteral("0"));
    tab.Type("txtLWB", QStringLiteral("0"));
    // Chosen apart from the default of 20, so that tolerances reset by the switch would be
    // noticed.
    tab.Type("txtTol1", QStringLiteral("5"));
    tab.Type("txtTol2", QStringLiteral("12"));
    tab.Choose("cboUnit", QStringLiteral("Imperial"));
    QCOMPARE(tab.Text("txtLDB"), QStringLiteral("0"));
    QCOMPARE(tab.Text("txtLWB"), QStringLiteral("0"));
    QCOMPARE(tab.Text("txtEDB"), QStringLiteral("75.2"));
    QCOMPARE(tab.Text("txtTol1"), QStringLiteral("5"));
    QCOMPARE(tab.Text("txtTol2"), QStringLiteral("12"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
    const engine::DefaultsRecord stored = engine::ReadDefaultsRecord(fixture.Files("Alpha")).record;
    // The record holds 0 and not 32. The entering air, which was given, is stored in the new unit
    // as 75.2.
    QCOMPARE(stored.CW.ldb, 0.0);
    QCOMPARE(stored.CW.lwb, 0.0);
    QCOMPARE(stored.tol1, std::int16_t{5});
    QCOMPARE(stored.tol2, std::int16_t{12});
    QCOMPARE(stored.CW.EDB, 75.2);
}

// Choosing another pressure-drop unit reloads the limits: an empty maximum drop takes the limit in it.
void DefaultsTabTest::pressureDropUnitReloadsItsLimit() {
    ProjectWindowsFixture fixture;
    DefaultsDriver tab(fixture);
    tab.NewProject(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Choose("cboWPD", QStringLiteral("ft.wg"));
    // A drop of 0 counts as not given, like an empty box.
    tab.Type("txtWPD", QStringLiteral("0"));
    tab.Press("Command2");
    // Set fills in 25, the limit of the series in this unit, whereas a tab switch would have put
    // in the general default of 20.
    QCOMPARE(tab.Text("txtWPD"), QStringLiteral("25"));
}

void DefaultsTabTest::missingLimitsAreToldOnce() {
    ProjectWindowsFixture fixture;
    // Done before the project window exists, so its limits are missing from the first load on.
    fixture.ChangeProductDatabase("DELETE FROM Limits WHERE SERIES = 'QBRA' AND VALUE IN ('EWT', 'ALT')");
    fixture.WriteProject("Alpha");
    DefaultsDriver tab(fixture);
    tab.Open(QStringLiteral("Alpha"));
    tab.Choose("cboSeries", QStringLiteral("QBRA"));
    tab.Choose("cboUnit", QStringLiteral("Imperial"));
    const QStringList messages = fixture.Answers().Texts();
    // Choosing the series and then the unit system loads the limits twice, yet the gap is told a
    // single time, with both values in one message.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("QBRA")) &&
            messages.first().contains(QStringLiteral("ALT, EWT")));
    QLineEdit* ewt = tab.Box("txtEWT");
    ewt->setFocus();
    // Sent straight to the box, so the tip is refreshed even if the window system gives the window
    // no focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(ewt, &focus);
    // Without limits there is no range to name, so the tip stays empty instead of showing a wrong
    // one.
    QCOMPARE(ewt->toolTip(), QString());
    QLineEdit* lwt = tab.Box("txtLWT");
    QApplication::sendEvent(lwt, &focus);
    // The water leaving temperature still has its limits, shown in the unit now chosen.
    QCOMPARE(lwt->toolTip(), QStringLiteral("Limits [ °F ] :  40  to  70"));
    // The value without limits goes unchecked.
    tab.Type("txtEWT", QStringLiteral("99"));
    tab.Type("txtLWT", QStringLiteral("100"));
    tab.Type("txtLWT", QStringLiteral("55"));
    tab.Type("txtTol1", QStringLiteral("20"));
    tab.Type("txtTol2", QStringLiteral("20"));
    // 62 °F is a wet bulb that suits the dry bulb of 75.2 °F, so the humidity check does not
    // refuse first.
    tab.Type("txtEWB", QStringLiteral("62"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    // 99 °F entering is not held against a limit, but it is above the 55 °F leaving. Cooling water
    // has to leave warmer than it came, and that rule holds without limits too.
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Please provide proper Water Tempuratures"});
    tab.Type("txtLWT", QStringLiteral("60"));
    // 45 °F in and 60 °F out keep the order, so Set succeeds although two limits are missing.
    tab.Type("txtEWT", QStringLiteral("45"));
    fixture.Answers().Clear();
    tab.Press("Command2");
    QCOMPARE(fixture.Answers().Texts(), QStringList{"QBRA Default Data is saved. "});
}

// Supplies main() with a QApplication, which the windows need, and runs the slots one after
// another. They depend on none before them, since each builds a fixture of its own.
QTEST_MAIN(DefaultsTabTest)
#include "DefaultsTabTest.moc"
