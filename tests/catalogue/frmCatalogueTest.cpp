// The catalogue generator window, offscreen, on a temporary program folder with the demo databases and the
// QBRA page templates: its lists, how they follow the choices, and Generate's messages and pages.

#include "catalogue/window/frmCatalogue.h"
#include "session/AppState.h"
#include "platform/db/Database.h"
#include "tests/fixtures/SeriesRows.h"
#include "tests/fixtures/WindowFit.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using selvane::selection::testing::RecordingMessages;

namespace selvane::catalogue {

// All tests share one program folder, filled once, while each opens a window of its own. Changes
// to the databases therefore carry over to later tests and must be undone by the test that makes
// them; windows and written pages are cleared after every test.
class frmCatalogueTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;
    RecordingMessages messages_;
    // Declared after the state and the message recorder that it is built with, so it is destroyed
    // before them.
    std::unique_ptr<frmCatalogue> window_;

    fs::path Program() const { return fs::path(folder_.path().toStdString()); }
    fs::path Reports() const { return Program() / "Reports"; }

    // The region has to be in the state before the window is built and loaded, since the lists
    // depend on it. Old messages are dropped so that a test sees only its own, and the window is
    // shown because isVisible() is false for children of a hidden window.
    void Open(const std::string& region) {
        state_.RegionCode = region;
        messages_.shown.clear();
        window_ = std::make_unique<frmCatalogue>(state_, messages_);
        window_->Load();
        window_->show();
    }
    // Looks for a combo box unless another type is given. A wrong name or type ends the whole run
    // through qFatal with the name printed, rather than letting a test go on with a null pointer.
    template <typename T = QComboBox> T* Find(const char* name) const {
        T* control = window_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr)
            qFatal("no control %s", name);
        return control;
    }
    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int k = 0; k < box->count(); ++k)
            items << box->itemText(k);
        return items;
    }
    // The text must match an entry exactly. An unknown text gives index -1 and clears the choice,
    // and choosing the entry that is already current emits no change signal.
    void Choose(const char* box, const QString& text) {
        QComboBox* combo = Find(box);
        combo->setCurrentIndex(combo->findText(text));
    }
    // Setting the text from code does not emit editingFinished, so tests of behaviour tied to
    // leaving or entering a box must send the focus event themselves.
    void SetText(const char* box, const QString& text) { Find<QLineEdit>(box)->setText(text); }
    // The focus entering or leaving a box, as the engineer's tabbing gives it.
    void Focus(const char* box, QEvent::Type type) {
        // The event is sent straight to the box and handled before the call returns, so the test
        // does not depend on the window being active. sendEvent does not take ownership, hence the
        // event on the stack.
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(window_->findChild<QWidget*>(QString::fromLatin1(box)), &event);
    }
    void Generate() { QTest::mouseClick(Find<QPushButton>("CommandButton1"), Qt::LeftButton); }
    std::size_t PagesWritten() const {
        // Iterating over a missing directory would throw, and a refused page leaves no Reports
        // folder at all. Otherwise every entry in the folder counts as a page.
        if (!fs::exists(Reports()))
            return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Reports()), fs::directory_iterator()));
    }

private slots:
    // Qt Test runs this once before the first test. The program folder in the state is set here
    // because each Open hands that state to a new window.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        for (const char* file : {"FCU.dat", "FCU.dta", "cbcw.xlsx", "cbhw.xlsx", "cecw.xlsx", "cehw.xlsx"})
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / file, Program() / file);
        state_.ProgramFolder = Program();
    }
    // Qt Test runs this after each test and each data row, also after a failed one. Removing
    // Reports lets file numbering start afresh, so the first page of a test has no "(2)";
    // remove_all accepts a folder that does not exist.
    void cleanup() {
        window_.reset();
        fs::remove_all(Reports());
    }

    void listsAfterLoad_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("ip");
        QTest::newRow("U") << "U" << QStringList{"IP20", "IP23", "IP42", "IP54"};
        QTest::newRow("E") << "E" << QStringList{"IP23", "IP42", "IP54"};
        QTest::newRow("G") << "G" << QStringList{"IP23", "IP42", "IP54"};
    }
    void listsAfterLoad() {
        QFETCH(QString, region);
        QFETCH(QStringList, ip);
        Open(region.toStdString());
        QCOMPARE(Items(Find("cboSeries")), (QStringList{"QBRA", "QDRU", "ZOLT", "KRVE"}));
        QCOMPARE(Find("cboSeries")->currentText(), QString("QBRA"));
        QCOMPARE(Items(Find("cboIP")), ip);
        QCOMPARE(Find("cboIP")->currentText(), ip.first());
        QCOMPARE(Items(Find("cboRange")), (QStringList{"CB", "CE", "VC", "VE"}));
        QCOMPARE(Find("cboRange")->currentText(), QString("CB"));
        QCOMPARE(Find("cboFilter")->currentText(), QString("8mm Rail"));
        QCOMPARE(Find("cboRows")->currentText(), QString("3"));
        QCOMPARE(Find("cboType")->currentText(), QString("Standard"));
        // The captions go through fromUtf8 because the degree sign is not ASCII.
        const std::pair<const char*, const char*> units[] = {{"cboFlow", "L/s"}, {"cboTemp", "°C"},
                                                             {"cboDuty", "kW"},  {"cboWPD", "kPa"},
                                                             {"cboESP", "Pa"},   {"cboWFR", "L/s"}};
        for (const auto& [box, caption] : units)
            QCOMPARE(Find(box)->currentText(), QString::fromUtf8(caption));
        QCOMPARE(Find<QLabel>("lblTemp(6)")->text(), QString::fromUtf8("°C"));
        QCOMPARE(Find<QLineEdit>("txtHWLWT")->text(), QString());
        QCOMPARE(Find<QLineEdit>("txtESP(2)")->text(), QString("60"));
        QVERIFY(!Find<QPushButton>("cmdSound")->isVisible());
        QVERIFY(window_->CheckLimits());
        // A later click on QBRA offers IP20 outside Europe.
        Choose("cboSeries", "QDRU");
        Choose("cboSeries", "QBRA");
        // Region G shows the difference from loading: its list starts with IP23, but after
        // switching to QDRU and back it contains IP20. Region E stays without it.
        QCOMPARE(Items(Find("cboIP")).contains("IP20"), region != "E");
    }

    // With another series first, the range list after the load is that series'.
    void rangesOfTheFirstSeries() {
        db::Connection product;
        product.Open(Program() / "FCU.dat");
        // The table is refilled with KRVE first, because the series list follows it and the first
        // entry becomes the choice on loading. This has to happen before Open.
        product.Execute("DELETE FROM tblseries");
        for (const char* series : {"KRVE", "QBRA"})
            product.Execute("INSERT INTO tblseries (series) VALUES (?)", {series});
        Open("U");
        QCOMPARE(Items(Find("cboRange")), (QStringList{"CC", "HW", "FM", "CM"}));
        QCOMPARE(Find("cboRange")->currentText(), QString("CC"));
        // The database copy serves the other tests too, so the four series go back in their usual
        // order.
        product.Execute("DELETE FROM tblseries");
        for (const char* series : {"QBRA", "QDRU", "ZOLT", "KRVE"})
            product.Execute("INSERT INTO tblseries (series) VALUES (?)", {series});
    }

    void seriesChoicesFollow() {
        Open("U");
        Choose("cboSeries", "QDRU");
        QCOMPARE(Items(Find("cboRange")), QStringList{"CB"});
        QCOMPARE(Items(Find("cboFilter")), (QStringList{"27mm Rail", "Aluminum"}));
        QCOMPARE(Find<QLineEdit>("txtESP(1)")->text(), QString("50"));
        Choose("cboSeries", "KRVE");
        QCOMPARE(Find("cboRange")->currentText(), QString("CC"));
        QVERIFY(!Find("cboRows")->isEnabled());
        QVERIFY(!Find<QCheckBox>("Check1")->isVisible());
        QCOMPARE(Find("cboFilter")->currentIndex(), -1);
        // A KRVE range after the first with the two QDRU filters still listed: nothing is chosen.
        Choose("cboRange", "HW");
        QCOMPARE(Find("cboFilter")->currentIndex(), -1);
        QVERIFY(!Find("cboFilter")->isEnabled());
        QVERIFY(messages_.shown.empty());
        Choose("cboSeries", "QBRA");
        // Range VE fixes the filter: "Nylon" is chosen and the box is locked, while the other
        // ranges may leave a choice.
        Choose("cboRange", "VE");
        QCOMPARE(Find("cboFilter")->currentText(), QString("Nylon"));
        QVERIFY(!Find("cboFilter")->isEnabled());
    }

    void rowsFollowTheType() {
        Open("U");
        Choose("cboSeries", "QDRU");
        // Moving away from the first entry makes the refill visible: entering the box rebuilds its
        // list and puts the choice back to "3".
        Choose("cboRows", "4");
        Focus("cboRows", QEvent::FocusIn);
        QCOMPARE(Items(Find("cboRows")), (QStringList{"3", "4", "A", "B"}));
        QCOMPARE(Find("cboRows")->currentText(), QString("3"));
        Choose("cboType", "District Cooling");
        // The row list is rebuilt when the type box is left, so each new type is followed by a
        // focus-out. District Cooling drops A and B, and Standard brings them back.
        Focus("cboType", QEvent::FocusOut);
        QCOMPARE(Items(Find("cboRows")), (QStringList{"3", "4"}));
        Choose("cboType", "Standard");
        Focus("cboType", QEvent::FocusOut);
        QCOMPARE(Items(Find("cboRows")), (QStringList{"3", "4", "A", "B"}));
    }

    void chilledWaterBoxSelectsFiveCharacters() {
        Open("U");
        QLineEdit* box = Find<QLineEdit>("txtEWT");
        box->setText(QStringLiteral("12.3456"));
        // Five characters are selected from the cursor on: from position 1 of "12.3456" that is
        // "2.345". Tabbing into a QLineEdit normally selects the whole text, so the box's own
        // selection has to win, and QTRY_COMPARE keeps trying in case it is made a little later.
        box->setCursorPosition(1);
        Focus("txtEWT", QEvent::FocusIn);
        QTRY_COMPARE(box->selectedText(), QString("2.345"));
    }

    void unitsChangeTheCaptionsOnly() {
        Open("U");
        Choose("cbounits", "Imperial");
        QCOMPARE(Find("cboTemp")->currentText(), QString::fromUtf8("°F"));
        QCOMPARE(Find("cboESP")->currentText(), QString("in.wg"));
        QCOMPARE(Find<QLabel>("lblTemp(0)")->text(), QString::fromUtf8("°F"));
        // The number stays at 24 although its caption now reads °F; switching units converts
        // nothing.
        QCOMPARE(Find<QLineEdit>("txtDB")->text(), QString("24"));
        QCOMPARE(window_->Conditions().captions.duty, std::string("Btuh"));
    }

    void generateWritesThePage() {
        Open("U");
        Generate();
        QCOMPARE(messages_.Texts(), QStringList{"Catalogue Page created successfully "});
        QVERIFY(fs::exists(Reports() / "Catalogue QBRA Standard CB 3 Rows 2 Pipe.xlsx"));
        Generate();
        QVERIFY(fs::exists(Reports() / "Catalogue QBRA Standard CB 3 Rows 2 Pipe (2).xlsx"));
    }

    void generateRefuses_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("title");
        const QString esp = "External Static Pressure is out of limits. 0 - 62  Pa";
        // An empty box name tells the test body to fill all three ESPs with -1, 63 and 100. Each
        // lies outside 0 to 62, yet the message may come only once.
        QTest::newRow("three ESPs, told once") << ""
                                               << "" << QStringList{esp} << "Chilled Water";
        QTest::newRow("not a number")
            << "txtDB"
            << "24a" << QStringList{"EAT - DB \"24a\" is not a number."} << "Chilled Water";
        QTest::newRow("decimal comma")
            << "txtESP(0)"
            << "2,5" << QStringList{"Req. ESP \"2,5\" is not a number."} << "Chilled Water";
        // An empty box is reported as out of limits, not as a bad number. The limits are 35 and 60
        // °F in Celsius: (35 - 32) / 1.8 = 1.666667 and (60 - 32) / 1.8 = 15.55556.
        QTest::newRow("empty entering water")
            << "txtEWT"
            << "" << QStringList{"Entring Water Temperature is out of limits. 1.666667 - 15.55556  °C"}
            << "Chilled Water";
    }
    void generateRefuses() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QFETCH(QString, title);
        Open("U");
        if (box.isEmpty()) {
            SetText("txtESP(0)", "-1");
            SetText("txtESP(1)", "63");
            SetText("txtESP(2)", "100");
        } else {
            SetText(box.toLatin1().constData(), text);
        }
        Generate();
        QCOMPARE(messages_.Texts(), messages);
        // front() is reached only with at least one message recorded, because the comparison above
        // ends the test on a mismatch.
        QCOMPARE(messages_.shown.front().title, title);
        QCOMPARE(PagesWritten(), std::size_t{0});
    }

    void pageWithoutRowsSaysWhy() {
        Open("U");
        Choose("cboRange", "CE");
        // The default ESPs are 0, 30 and 60, so replacing the first with 20 leaves no 0 and a CE
        // page without rows. The file is still written, and this message takes the place of the
        // success message.
        SetText("txtESP(0)", "20");
        Generate();
        QCOMPARE(
            messages_.Texts(),
            QStringList{"The catalogue page was written, but it holds no rows: a page of range CE lists only "
                        "the rows rated at an ESP of 0 Pa, and none of its ESPs (20, 30 and 60 Pa) is 0. "
                        "Please enter 0 as one of the ESPs."});
        QVERIFY(fs::exists(Reports() / "Catalogue QBRA Standard CE 3 Rows 2 Pipe.xlsx"));
    }

    void espAtTheLimitPasses() {
        Open("U");
        // The upper limit itself is allowed; 63 is among the values refused in generateRefuses.
        SetText("txtESP(2)", "62");
        Generate();
        QCOMPARE(messages_.Texts(), QStringList{"Catalogue Page created successfully "});
    }

    void krveWetBulbStopsTheChecks() {
        Open("U");
        Choose("cboSeries", "KRVE");
        // 30 °C is above the limit of 23.88889. The leaving water box is emptied as well, but only
        // the wet bulb message may appear, since the checks end there.
        SetText("txtWB", "30");
        SetText("txtLWT", "");
        Generate();
        QCOMPARE(
            messages_.Texts(),
            QStringList{QString::fromUtf8(
                "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ °C ]  15 - 23.88889")});
        QCOMPARE(PagesWritten(), std::size_t{0});
    }

    void checksSwitchedOff() {
        Open("U");
        window_->SetCheckLimits(false);
        SetText("txtESP(2)", "70");
        Generate();
        QCOMPARE(messages_.Texts(), QStringList{"Catalogue Page created successfully "});
        QCOMPARE(PagesWritten(), std::size_t{1});
        // Once the page is made, the window's ESP values are the defaults again, not the 70 that
        // was typed.
        QCOMPARE(window_->ESPValues(), kDefaultEspValues);
    }

    // An ESP beyond every fan curve, with the checks off: the fan look-ups' message comes once for the page,
    // naming the page and the sizes and speeds it concerns, before the page is reported.
    void checkTheEspOncePerPage() {
        Open("U");
        window_->SetCheckLimits(false);
        SetText("txtESP(2)", "1000");
        Generate();
        const QStringList texts = messages_.Texts();
        // filter() keeps the messages that contain the text, so a size of 1 means that many failed
        // look-ups were gathered into one message. It must come first and the success message
        // last.
        QCOMPARE(texts.filter(QStringLiteral("Please check the ESP.")).size(), 1);
        QVERIFY2(
            texts.front().startsWith(QStringLiteral(
                "Please check the ESP.\nIt concerns the page \"QBRA Standard CB 3 Rows 2 Pipe\": size ")),
            qPrintable(texts.front()));
        QCOMPARE(texts.back(), QStringLiteral("Catalogue Page created successfully "));
    }

    void everyTextShowsWhole_data() { selvane::testing::AddSeriesRows(); }
    void everyTextShowsWhole() {
        QFETCH(QString, series);
        Open("U");
        Choose("cboSeries", series);
        Find<QPushButton>("cmdSound")->show(); // as the access code of the hidden functions shows it
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Run for each series, because the lists and visible controls change with it. The names
        // below make sure that the sound button, hidden after loading, was measured too.
        const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(*window_);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
        for (const char* name : {"CommandButton1", "cmdSound", "txtESP(0)"}) {
            QVERIFY2(check.checked.contains(QString::fromLatin1(name)), name);
        }
    }

    void rowsAWithoutLeavingWater() {
        Open("U");
        window_->SetCheckLimits(false); // with the checks the empty box fails its limits first
        Find<QCheckBox>("Check1")->setChecked(true);
        Find("cboRows")->setCurrentIndex(2);
        SetText("txtESP(1)", "20");
        Generate();
        QCOMPARE(messages_.Texts(), QStringList{"Please enter Leaving Water Temp. to continue"});
        QVERIFY(!Find<QCheckBox>("Check1")->isChecked());
        // The run stops before a page is made, so the typed 20 is still in the values, unlike
        // after a finished page, when they return to the defaults. The check box, however, is
        // cleared.
        QCOMPARE(window_->ESPValues(), (EspValues{0, 20, 60}));
        QCOMPARE(PagesWritten(), std::size_t{0});
    }
};

} // namespace selvane::catalogue

// Defines main(), so this file must be built as a test program separate from any other file that
// uses QTEST_MAIN.
QTEST_MAIN(selvane::catalogue::frmCatalogueTest)
#include "frmCatalogueTest.moc"
