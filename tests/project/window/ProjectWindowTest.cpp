/*
 * Drives the project window through its real controls and checks three things after each step: the
 * bytes and files in the projects folder, the shared state such as EditMode and ProjectName, and
 * the messages shown. Each test builds its own ProjectWindowsFixture, which holds the main window,
 * the folder and the recorded answers, and a WindowDriver over it that finds controls by name.
 * Tests write projects to disk, open them by clicking the explorer, press commands and read the
 * results back, often with engine::ReadProjectRecord. An answer to a question must be queued with
 * Reply or ChooseFile before the press that raises it. Windows that the project window opens are
 * replaced by hooks in State().Windows that only note the call.
 */
#include "tests/fixtures/FailingFileCalls.h"
#include "tests/fixtures/WidestBoxValues.h"
#include "tests/fixtures/WindowFit.h"
#include "tests/project/ProjectWindowsFixture.h"
#include "tests/project/window/SampleHeader.h"

#include "platform/runtime/Dates.h"
#include "project/window/frmProject.h"
#include "selection/store/UnitStore.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cerrno>
#include <cstring>

using namespace selvane;
using selvane::project::frmProject;

namespace {

// The last argument lets leftJustified cut as well as fill, so the result is exactly `width` bytes
// long: "Alpha" at width 30 gives 5 letters and 25 blanks. That is the form in which the header
// keeps its text fields.
QByteArray Padded(const QByteArray& text, int width) {
    return text.leftJustified(width, ' ', true);
}

// Gives the 8 bytes of the double as they lie in memory, so a date field in the file can be
// compared byte for byte, with no rounding by a text form.
QByteArray DateBytes(double date) {
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &date, 8);
    return bytes;
}

// The window and its controls as the engineer reaches them.
class WindowDriver {
public:
    // Keeps only a reference, so the fixture must outlive the driver; the tests declare the
    // fixture first for that reason.
    explicit WindowDriver(ProjectWindowsFixture& fixture) : fixture_(fixture) {}

    // Asks the main window anew at each call instead of keeping the pointer. One driver therefore
    // works on after the window is closed and another opened, and the result is null while no
    // project window is open.
    frmProject* Window() { return fixture_.Main().ProjectWindow(); }
    // Searches the window's whole tree of children by object name and by type, so a control of
    // another class than T counts as not found. The window must be open, since the result of
    // Window() is used without a check.
    template <typename T> T* Get(const char* name) {
        T* control = Window()->findChild<T*>(QLatin1String(name));
        if (control == nullptr) {
            // qFatal ends the whole run at once. A renamed control thus shows up by its name here
            // and not as a null pointer in some later line.
            qFatal("no control %s", name);
        }
        return control;
    }
    QLineEdit* Box(const char* name) { return Get<QLineEdit>(name); }
    // Empties the box and inserts the text at the cursor. Unlike setText, insert works like an
    // edit: it keeps to the box's maximum length and its validator, so what the box holds
    // afterwards can be shorter than `text`. An empty text just leaves the box empty.
    void Type(const char* box, const QString& text) {
        Box(box)->clear();
        Box(box)->insert(text);
    }
    // click() runs the button's handler before it returns, with the messages it raises, so a test
    // can check the outcome on the next line. On a disabled button it does nothing, which
    // refusedNamesTouchNoProject relies on.
    void Press(const char* button) { Get<QToolButton>(button)->click(); }
    // The MDI subwindow around the project window. Hiding, showing and closing are checked on this
    // frame, because it is what appears in the main window's area.
    QWidget* Frame() { return Window()->parentWidget(); }
    // Goes through the menu action and not through a method of the main window. A disabled action
    // ignores trigger(), so this has no effect while an Add or Edit has locked New Project.
    void NewProject() { fixture_.Main().findChild<QAction*>(QStringLiteral("mnuCu"))->trigger(); }
    QTabWidget* Tabs() { return Get<QTabWidget>("sstProject"); }
    // The series the defaults tab shows.
    void SetSeries(const QString& series) {
        // Adds the series to the list first where it is lacking, because setCurrentText on a box
        // that cannot be edited selects only a text already in the list and otherwise changes
        // nothing.
        auto* box = Get<QComboBox>("cboSeries");
        if (box->findText(series) < 0) {
            box->addItem(series);
        }
        box->setCurrentText(series);
    }

private:
    ProjectWindowsFixture& fixture_;
};

} // namespace

// QtTest runs initTestCase first and then the other private slots in the order they are declared.
// A slot whose name ends in _data fills a table, and the slot of the same name without the ending
// runs once for each row of it. The temporary settings folder belongs to the test object, so it
// lasts through all tests and is removed with it.
class ProjectWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    void initTestCase() {
        // The application name is part of the place where settings are kept;
        // importStartsInTheDocumentsOrTheLastFolder builds its QSettings from the same name to
        // clear them.
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        // The settings Import keeps are this test's, not the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void newProjectWritesItsHeader();
    void editKeepsDatedAndVersion();
    void remarksEditWhereTheCursorStands_data();
    void remarksEditWhereTheCursorStands();
    void legacyHeaderKeepsItsFields();
    void headerReopenedAndSavedAgainKeepsItsBytes();
    void failedWriteKeepsTheOldHeader();
    void headerChangedMeanwhileAsks_data();
    void headerChangedMeanwhileAsks();
    void refusedNamesTouchNoProject_data();
    void refusedNamesTouchNoProject();
    void unreadableProjectLeavesNoWindow_data();
    void unreadableProjectLeavesNoWindow();
    void deleteTakesOnlyTheProjectsFiles();
    void deleteWhoseFileCannotGoSaysWhatIsLeft_data();
    void deleteWhoseFileCannotGoSaysWhatIsLeft();
    void closingWhileEditingGivesTheExplorerBack();
    void anotherWindowsAddStaysItsOwn_data();
    void anotherWindowsAddStaysItsOwn();
    void dataExportFollowsTheActiveWindow();
    void controlsHiddenForRegionE_data();
    void controlsHiddenForRegionE();
    void exportListCallsItsReport_data();
    void exportListCallsItsReport();
    void sideToolsServeQbraProjects_data();
    void sideToolsServeQbraProjects();
    void commandWithoutItsWindowSaysSo();
    void printAsksFirst();
    void importGuards();
    void importStartsInTheDocumentsOrTheLastFolder();
    void labelsKeepClearOfTheirBoxes();
    void defaultsShowTheirValuesWhole_data();
    void defaultsShowTheirValuesWhole();
};

// New Project, then Update: the header of 451 bytes with every member at its offset; the branch is added
// and the engineer is sent to the defaults tab.
void ProjectWindowTest::newProjectWritesItsHeader() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    window.NewProject();
    // The expected date is made with the program's own runtime functions, day first and a
    // two-digit year. Both date boxes of a new project start with it.
    const QString today = QString::fromStdString(rt::FormatDate(rt::Today(), "dd/mm/yy"));
    QCOMPARE(fixture.State().EditMode, std::string("Add"));
    QCOMPARE(window.Box("txtDate")->text(), today);
    QCOMPARE(window.Box("txtRDate")->text(), today);
    // A new project opens in the editing layout: fraSub is shown in place of fraMain, and
    // Command3, the import button, is out of reach until there is a saved project to import into.
    QVERIFY(window.Get<QWidget>("fraSub")->isVisible());
    QVERIFY(!window.Get<QWidget>("fraMain")->isVisible());
    QVERIFY(!window.Get<QWidget>("Command3")->isVisible());
    // While the Add runs, neither another project can be opened from the explorer nor a second new
    // project begun. Cancel or closing the window has to give both back.
    QVERIFY(!fixture.Tree()->isEnabled());
    QVERIFY(!fixture.Main().findChild<QAction*>(QStringLiteral("mnuCu"))->isEnabled());
    // Equals the width of the name field in the header, so a name the box accepts is not cut when
    // it is written.
    QCOMPARE(window.Box("txtProj")->maxLength(), 30);

    // Typed with a blank on either side on purpose: the file must be Alpha.prj and the name field
    // must begin with "Alpha", so the name is trimmed at both ends.
    window.Type("txtProj", QStringLiteral(" Alpha "));
    window.Type("txtLoc", QStringLiteral("Dubai Marina"));
    window.Type("txtEngr", QStringLiteral("Hart & Partners"));
    window.Type("txtContract", QStringLiteral("Gulf Build"));
    window.Type("txtSold", QStringLiteral("Marina Towers LLC"));
    window.Type("txtStatus", QStringLiteral("Tender"));
    window.Type("txtCPO", QStringLiteral("PO-1187"));
    window.Type("txtYCN", QStringLiteral("VX-2207"));
    // The first blank belongs to how the box shows remarks and not to the remark. The field at
    // offset 196 must therefore begin with "Podium" and not with a blank.
    window.Type("txtRem", QStringLiteral(" Podium floors"));
    // No button is pressed here: Return in a box of the header has to act as Update, and the file
    // read next exists only if it did.
    QTest::keyClick(window.Box("txtStatus"), Qt::Key_Return);

    const QByteArray bytes = fixture.Bytes(fixture.ProjectFile("Alpha", ".prj"));
    // The size is the sum of the fields checked below: eight texts of 30, 30, 20, 25, 25, 20, 15
    // and 15 bytes make 180, two dates of 8 bytes make 196, the remarks of 250 make 446, and the
    // last 5 bytes make 451. Each offset is the end of the field before it, so a change of one
    // width moves all that follow.
    QCOMPARE(bytes.size(), 451);
    const double date = rt::Today();
    QCOMPARE(bytes.mid(0, 30), Padded("Alpha", 30));
    QCOMPARE(bytes.mid(30, 30), Padded("Dubai Marina", 30));
    QCOMPARE(bytes.mid(60, 20), Padded("Hart & Partners", 20));
    QCOMPARE(bytes.mid(80, 25), Padded("Gulf Build", 25));
    QCOMPARE(bytes.mid(105, 25), Padded("Marina Towers LLC", 25));
    QCOMPARE(bytes.mid(130, 20), Padded("Tender", 20));
    QCOMPARE(bytes.mid(150, 15), Padded("PO-1187", 15));
    QCOMPARE(bytes.mid(165, 15), Padded("VX-2207", 15));
    QCOMPARE(bytes.mid(180, 8), DateBytes(date));
    QCOMPARE(bytes.mid(188, 8), DateBytes(date));
    QCOMPARE(bytes.mid(196, 250), Padded("Podium floors", 250));
    // The field that legacy headers lack. A new project gets these three digits filled up with two
    // blanks, while legacyHeaderKeepsItsFields shows that an old header does not get them on
    // saving.
    QCOMPARE(bytes.mid(446, 5), QByteArray("300  "));

    // Compares the full list of messages, so a second message during the save would fail here as
    // well as a wrong text.
    QCOMPARE(fixture.Answers().Texts(), QStringList{"Please proceed to Project Defaults Selection Tab"});
    QCOMPARE(fixture.Answers().seen.first().icon, QMessageBox::NoIcon);
    QCOMPARE(fixture.State().ProjectName, std::string("Alpha"));
    // The Add ends with the save although the editing layout is still on screen.
    // anotherWindowsAddStaysItsOwn depends on this gap, in which another window can take the edit
    // mode.
    QCOMPARE(fixture.State().EditMode, std::string());
    QCOMPARE(window.Tabs()->currentIndex(), 1);
    QVERIFY(window.Get<QWidget>("tabDefaults")->isEnabled());
    // Uses isHidden because that tells only whether the button itself was hidden. isVisible would
    // also be false when a widget around it is not shown, which is not the question here.
    QVERIFY(!window.Get<QWidget>("Command3")->isHidden());
    QVERIFY(!window.Box("txtProj")->isEnabled());
    QVERIFY(fixture.Node({"Alpha", "Project Details"}) != nullptr);

    // A second Update (the editing layout is still shown) writes again and adds no second branch.
    window.Press("cmdUpdate");
    // Top-level item 0 holds the projects, so its child count is the number of projects listed. It
    // stays 1 when the second Update writes the header as an existing project.
    QCOMPARE(fixture.Tree()->topLevelItem(0)->childCount(), 1);
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".prj")).mid(446, 5), QByteArray("300  "));
    // Leaving the editing layout is a step of its own after Update, and it is after this step that
    // the explorer must be usable again.
    window.Press("cmdCancel");
    QVERIFY(fixture.Tree()->isEnabled());
}

// Edit, Update: every box is stored as typed, Dated and Version stay, the revision date is today; a remark
// of 250 characters survives two saves whole.
void ProjectWindowTest::editKeepsDatedAndVersion() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.Click({"Alpha", "Project Details"});
    // SampleHeader is written without the window, so the blank before "Podium" was added on
    // showing and is not in the file.
    QCOMPARE(window.Box("txtRem")->text(), QStringLiteral(" Podium floors"));
    QCOMPARE(window.Box("txtDate")->text(), QStringLiteral("05/03/24"));
    // An opened project is shown locked: the frame with the boxes is disabled until Edit is
    // pressed.
    QVERIFY(!window.Get<QWidget>("fraProject")->isEnabled());

    window.Press("cmdEdit");
    QCOMPARE(fixture.State().EditMode, std::string("Edit"));
    // The name is also the name of the project's files, so Edit keeps that box locked while the
    // others open.
    QVERIFY(!window.Box("txtProj")->isEnabled());
    // Exactly 250 characters, the width of the remarks field, with a different last character so
    // that the loss of even one at the end is seen. Behind its blank the box holds 251, so the
    // blank must not count towards the limit.
    const QString remark = QString(249, QLatin1Char('r')) + QLatin1Char('!');
    const QStringList typed = {"Abu Dhabi", "Stone Consult", "Desert Works", "Corniche Holdings",
                               "Ordered",   "PO-2",          "VX-3"};
    // Paired with `typed` by index: both lists hold seven entries in the same order, and an entry
    // added to one needs its partner in the other.
    const char* const boxes[] = {"txtLoc",    "txtEngr", "txtContract", "txtSold",
                                 "txtStatus", "txtCPO",  "txtYCN"};
    for (int i = 0; i < typed.size(); ++i) {
        window.Type(boxes[i], typed[i]);
    }
    window.Type("txtRem", QLatin1Char(' ') + remark);
    // Pressed twice because each save takes the text from the box again. If a save took the blank
    // for part of the remark, the text would shift by one and lose its last character.
    window.Press("cmdUpdate");
    window.Press("cmdUpdate");

    const engine::ProjectRecord saved = engine::ReadProjectRecord(fixture.Files("Alpha")).record;
    // Starts from the stored sample and changes only what was typed and the revision date.
    // Comparing whole records then also proves that the fields not named here, Dated and Version
    // among them, were carried through.
    engine::ProjectRecord expected = SampleHeader();
    expected.Location = "Abu Dhabi";
    expected.Consultant = "Stone Consult";
    expected.Contractor = "Desert Works";
    expected.SoldTo = "Corniche Holdings";
    expected.Status = "Ordered";
    expected.PONo = "PO-2";
    expected.ContractNo = "VX-3";
    expected.Remarks = remark.toStdString();
    expected.RevisionDate = rt::Today();
    QCOMPARE(saved, expected);
    // The second Update finds a header changed since the Edit began, but changed by this window
    // itself, so it must not raise the question that headerChangedMeanwhileAsks expects.
    QVERIFY(fixture.Answers().seen.isEmpty());
    QCOMPARE(fixture.Tree()->topLevelItem(0)->childCount(), 1);
    window.Press("cmdCancel");
    QCOMPARE(window.Box("txtRem")->text(), QLatin1Char(' ') + remark);
    QVERIFY(window.Get<QWidget>("fraMain")->isVisible());
}

// The remarks box edits as every box does, wherever the cursor stands, and holds what the record keeps:
// typed over with `start` key by key after a click into it, then the steps as keys ("Home", "Right*8",
// "Shift+Right*7", "Delete", "Backspace", "Undo", "Paste" of `clipboard`, or text typed after "="). Update
// then stores what the box shows, behind the blank it is shown behind.
void ProjectWindowTest::remarksEditWhereTheCursorStands_data() {
    // Each row gives, in this order, the text typed first, the clipboard, the steps and the text
    // the box must show at the end.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    // The longest content the box takes: one blank plus the 250 characters the record keeps, 251
    // in all. Without a blank in front the limit is 250, so the limit depends on the first
    // character.
    const QString full = QLatin1Char(' ') + QString(250, QLatin1Char('r'));
    // The cursor positions count the leading blank: from Home, eight steps right pass the blank
    // and the seven letters of "Harbour". The next row has no blank and needs only seven.
    QTest::newRow("typed in the middle")
        << " Harbour side" << "" << QStringList{"Home", "Right*8", "= north"} << " Harbour north side";
    QTest::newRow("typed in the middle without the blank")
        << "Harbour side" << "" << QStringList{"Home", "Right*7", "= north"} << "Harbour north side";
    QTest::newRow("pasted in the middle")
        << " Harbour side" << " north" << QStringList{"Home", "Right*8", "Paste"} << " Harbour north side";
    QTest::newRow("deleted in the middle")
        << " Harbour north side" << "" << QStringList{"Home", "Right*8", "Delete*6"} << " Harbour side";
    // Fourteen steps right pass " Harbour north", and six Backspaces then take " north" away
    // again.
    QTest::newRow("backspaced in the middle")
        << " Harbour north side" << "" << QStringList{"Home", "Right*14", "Backspace*6"} << " Harbour side";
    QTest::newRow("a selection typed over")
        << " Harbour side" << "" << QStringList{"Home", "Right", "Shift+Right*7", "=Marina"} << " Marina side";
    // With its blank gone the text is an ordinary one beginning with "The". The box must not put
    // the blank back while the user types.
    QTest::newRow("the blank deleted, then typed at the start")
        << " Harbour side" << "" << QStringList{"Home", "Delete", "=The "} << "The Harbour side";
    QTest::newRow("typing in the middle undone")
        << " Harbour side" << "" << QStringList{"Home", "Right*8", "= north", "Undo"} << " Harbour side";
    QTest::newRow("a paste in the middle undone")
        << " Harbour side" << " north" << QStringList{"Home", "Right*8", "Paste", "Undo"} << " Harbour side";
    // After five steps the cursor stands behind " rrrr". The first x is refused, since 251
    // characters are in the box; Delete makes room for one and the second x goes in, giving 1 + 4
    // + 1 + 245 = 251 characters again.
    QTest::newRow("a full box refuses a key in its middle, then takes one for one deleted")
        << full << "" << QStringList{"Home", "Right*5", "=x", "Delete", "=x"}
        << QStringLiteral(" rrrrx") + QString(245, QLatin1Char('r'));
    QTest::newRow("a full box without the blank refuses a key in its middle")
        << QString(250, QLatin1Char('r')) << "" << QStringList{"Home", "Right*3", "=x"}
        << QString(250, QLatin1Char('r'));
    // The box is at its limit of 250, yet a blank typed at the very start is taken, because it
    // becomes the leading blank that the limit does not count.
    QTest::newRow("a full box without the blank takes the blank at its start")
        << QString(250, QLatin1Char('r')) << "" << QStringList{"Home", "= "} << full;
    QTest::newRow("a long paste over the whole box is cut to the record")
        << " Harbour side" << QString(260, QLatin1Char('p')) << QStringList{"SelectAll", "Paste"}
        << QString(250, QLatin1Char('p'));
    QTest::newRow("an input method's text committed in the middle")
        << " Harbour side" << "" << QStringList{"Home", "Right*8", "Commit: nörth"} << " Harbour nörth side";
    // The box holds 1 + 248 characters, so two more fit: of "abcd" only "ab" goes in behind " rr",
    // and the rest of the text stays whole.
    QTest::newRow("an input method's long text committed at the limit is cut to what fits")
        << QLatin1Char(' ') + QString(248, QLatin1Char('r')) << "" << QStringList{"Home", "Right*3", "Commit:abcd"}
        << QStringLiteral(" rrab") + QString(246, QLatin1Char('r'));
    // However the cut is made inside the box, it must count as one step for the user: a single
    // Undo brings back the text that stood there before the paste.
    QTest::newRow("a long paste over the whole box undone")
        << " Harbour side" << QString(260, QLatin1Char('p')) << QStringList{"SelectAll", "Paste", "Undo"}
        << " Harbour side";
    // Undo takes back the typing since the box was cleared, as in every box.
    QTest::newRow("a key refused at the limit leaves the typing to undo")
        << QString(249, QLatin1Char('r')) << "" << QStringList{"=g", "=h", "Undo"} << " Podium floors";
    // With 240 characters behind the blank, ten of the twenty pasted ones fit. The q typed
    // afterwards shows that the box is then full: 1 + 2 + 10 + 238 = 251.
    QTest::newRow("a long paste in the middle is cut to what fits")
        << QLatin1Char(' ') + QString(240, QLatin1Char('r')) << QString(20, QLatin1Char('p'))
        << QStringList{"Home", "Right*3", "Paste", "=q"}
        << QStringLiteral(" rr") + QString(10, QLatin1Char('p')) + QString(238, QLatin1Char('r'));
    // What fits of a long text is its beginning, put in where the cursor stood, also where the text begins
    // with the characters that stand at the cursor.
    const QString zs(228, QLatin1Char('z'));
    // The box holds 12 + 228 = 240 characters, so the first ten pasted ones, "sea frontx", go in
    // after "Harbour ". Both the paste and the text at the cursor begin with "s". Finding the
    // place by comparing the text before and after would set it one character too far, so the
    // cursor position has to decide.
    QTest::newRow("a long paste beginning as the text at the cursor goes in at the cursor")
        << QStringLiteral("Harbour side") + zs << QStringLiteral("sea front") + QString(11, QLatin1Char('x'))
        << QStringList{"Home", "Right*8", "Paste"} << QStringLiteral("Harbour sea frontxside") + zs;
    QTest::newRow("the same behind the blank")
        << QStringLiteral(" Harbour side") + zs << QStringLiteral("sea front") + QString(11, QLatin1Char('x'))
        << QStringList{"Home", "Right*9", "Paste"} << QStringLiteral(" Harbour sea frontxside") + zs;
    // Here the new text repeats the old one from its start. The result must be the first 250
    // characters of the paste: the 20 of "Harbour side, north " and 230 of the 240 q.
    QTest::newRow("a long paste over the whole box beginning as the box keeps its beginning")
        << "Harbour side" << QStringLiteral("Harbour side, north ") + QString(240, QLatin1Char('q'))
        << QStringList{"SelectAll", "Paste"}
        << QStringLiteral("Harbour side, north ") + QString(230, QLatin1Char('q'));
    // 35 characters of text and 265 d make 300, which is 50 more than the record keeps; left(250)
    // is the expected rest.
    const QString delivery =
        QStringLiteral("Deliver to gate B, north entrance; ") + QString(265, QLatin1Char('d'));
    QTest::newRow("a long paste into the empty box keeps its beginning")
        << "" << delivery << QStringList{"Paste"} << delivery.left(250);
    QTest::newRow("a long paste over a selection keeps its beginning")
        << "Deliver to gate B" << delivery << QStringList{"SelectAll", "Paste"} << delivery.left(250);
    // Replacing the four selected letters "side" frees their room: 240 - 4 leaves space for 14,
    // which is "side north" and four n. Counting the room before the selection is removed would
    // allow only ten.
    QTest::newRow("a long paste over a selection in the middle")
        << QStringLiteral("Harbour side") + zs << QStringLiteral("side north") + QString(10, QLatin1Char('n'))
        << QStringList{"Home", "Right*8", "Shift+Right*4", "Paste"}
        << QStringLiteral("Harbour side northnnnn") + zs;
    // 19 characters of text and 221 g make 240, which leaves room for ten in the two rows below.
    const QString gates = QStringLiteral("Deliver to gate B; ") + QString(221, QLatin1Char('g'));
    // Eleven steps right lead to just before "gate B". Of the committed text the first ten
    // characters, "gate A and", fit and go in there, directly before the old "gate B", although
    // both begin with "gate ".
    QTest::newRow("an input method's long text beginning as the text at the cursor goes in at the cursor")
        << gates << "" << QStringList{"Home", "Right*11", "Commit:gate A and gate C, thereafter."}
        << QStringLiteral("Deliver to gate A andgate B; ") + QString(221, QLatin1Char('g'));
    // Typing "new " uses four of the ten free places, so "gate A" is what fits of the commit. One
    // Undo removes those six characters and must leave the typed "new " in place.
    QTest::newRow("undo takes back what fits of an input method's text alone")
        << gates << ""
        << QStringList{"Home", "Right*11", "=new ", "Commit:gate A and gate C, thereafter.", "Undo"}
        << QStringLiteral("Deliver to new gate B; ") + QString(221, QLatin1Char('g'));
}

// Runs the steps of one row as real key, clipboard and input method events, compares the box, then
// saves and compares the record. Sending events and not calling setText matters, because the
// limit, the cursor and the undo history are what the rows are about.
void ProjectWindowTest::remarksEditWhereTheCursorStands() {
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.Click({"Alpha", "Project Details"});
    window.Press("cmdEdit");
    QLineEdit* box = window.Box("txtRem");
    // Gives the box the focus as a user would. How the box treats this click must not disturb the
    // typing that follows.
    QTest::mouseClick(box, Qt::LeftButton);
    // Clears by keys so that the sample's remark stays in the undo history. The row in which a key
    // is refused at the limit counts on it: its Undo leads back to " Podium floors".
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, start);
    // Proves the starting point before any step runs, so a failure in the typing of `start` is not
    // taken for one of the steps.
    QCOMPARE(box->text(), start);
    // Set for every row, also to an empty text, so no row pastes what an earlier one left behind.
    QApplication::clipboard()->setText(clipboard);
    for (const QString& step : steps) {
        // Checked before the step is split, so that text typed after "=" may hold any character, a
        // star included.
        if (step.startsWith(QLatin1Char('='))) {
            QTest::keyClicks(box, step.mid(1));
            continue;
        }
        if (step.startsWith(QLatin1String("Commit:"))) { // what an input method or the compose key commits
            // A commit with no preedit text, as an input method sends it when the user has
            // finished composing. It reaches the box as one piece and not as keys, so it takes
            // another way through the box than typing.
            QInputMethodEvent commit;
            // Seven is the length of "Commit:", and a blank after the colon belongs to the text.
            commit.setCommitString(step.mid(7));
            QApplication::sendEvent(box, &commit);
            // As with a long paste, what fits may be put in only after the event itself was
            // handled, so the queue is run before the next step.
            QCoreApplication::processEvents();
            continue;
        }
        // "Right*8" becomes the key "Right" and the count 8; a step without a star, such as
        // "Home", runs once.
        const QStringList named = step.split(QLatin1Char('*'));
        const int times = named.size() > 1 ? named[1].toInt() : 1;
        const QString key = named[0];
        for (int i = 0; i < times; ++i) {
            if (key == QLatin1String("Home")) {
                QTest::keyClick(box, Qt::Key_Home);
            } else if (key == QLatin1String("Right")) {
                QTest::keyClick(box, Qt::Key_Right);
            } else if (key == QLatin1String("Shift+Right")) {
                QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
            } else if (key == QLatin1String("Delete")) {
                QTest::keyClick(box, Qt::Key_Delete);
            } else if (key == QLatin1String("Backspace")) {
                QTest::keyClick(box, Qt::Key_Backspace);
            } else if (key == QLatin1String("Undo")) {
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            } else if (key == QLatin1String("Paste")) {
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                QCoreApplication::processEvents(); // what fits of a long paste comes in after it
            } else if (key == QLatin1String("SelectAll")) {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            } else {
                // Stops the row at a step name that is not known, so that a misspelt step cannot
                // pass as one that did nothing.
                QFAIL(qPrintable(QStringLiteral("no step ") + step));
            }
        }
    }
    QCOMPARE(box->text(), shown);

    window.Press("cmdUpdate");
    // Takes off one blank at most, the same rule the save follows: " Harbour side" is stored as
    // "Harbour side", while "The Harbour side" is stored as it stands.
    const QString stored = shown.startsWith(QLatin1Char(' ')) ? shown.mid(1) : shown;
    QCOMPARE(QString::fromStdString(engine::TextAsShown(engine::ReadProjectRecord(fixture.Files("Alpha")).record.Remarks)),
             stored);
}

// A header of 446 bytes, as legacy projects have: its fields show and an edit keeps them.
void ProjectWindowTest::legacyHeaderKeepsItsFields() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    // Encoded in full and then cut to its first 446 bytes, which drops just the last field; the
    // offsets of all the others are the same in both forms.
    const engine::ProjectRecord stored = SampleHeader();
    fixture.WriteBytes(fixture.ProjectFile("Alpha", ".prj"),
                       QByteArray::fromStdString(engine::EncodeRecord(stored)).left(446));
    fixture.Click({"Alpha", "Project Details"});
    QCOMPARE(window.Box("txtLoc")->text(), QStringLiteral("Dubai Marina"));
    QCOMPARE(window.Box("txtYCN")->text(), QStringLiteral("VX-2207"));
    window.Press("cmdEdit");
    window.Press("cmdUpdate");
    const QByteArray bytes = fixture.Bytes(fixture.ProjectFile("Alpha", ".prj"));
    // Saving brings the header to the full length. The added five bytes are zero and not the
    // digits a new project gets, so the file still shows that this field had no value.
    QCOMPARE(bytes.size(), 451);
    QCOMPARE(bytes.mid(446), QByteArray(5, '\0'));
    QVERIFY(fixture.Answers().seen.isEmpty());
    const engine::ProjectRecord saved = engine::ReadProjectRecord(fixture.Files("Alpha")).record;
    // The fields are compared with the record that was encoded, since the Edit and Update between
    // changed none of them.
    QCOMPARE(saved.Location, stored.Location);
    QCOMPARE(saved.Remarks, stored.Remarks);
    QCOMPARE(saved.Dated, stored.Dated);
}

// Texts typed with blanks before them are stored so, shown so when the project is opened again (the remarks
// behind their one blank), and an Edit and Update that changes nothing stores the same bytes again.
void ProjectWindowTest::headerReopenedAndSavedAgainKeepsItsBytes() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.Click({"Alpha", "Project Details"});
    window.Press("cmdEdit");
    // Two blanks before the text must both survive: here blanks belong to the value, unlike the
    // blanks around a project name.
    window.Type("txtLoc", QStringLiteral("  Dubai Marina"));
    window.Type("txtContract", QStringLiteral(" Contractor"));
    // Of three blanks one is the box's own, so two are stored. The check at offset 196 expects "
    // ABC", and the reopened box shows three again.
    window.Type("txtRem", QStringLiteral("   ABC"));
    window.Press("cmdUpdate");
    window.Press("cmdCancel");
    const std::filesystem::path file = fixture.ProjectFile("Alpha", ".prj");
    const QByteArray saved = fixture.Bytes(file);
    QCOMPARE(saved.mid(30, 30), Padded("  Dubai Marina", 30));
    QCOMPARE(saved.mid(80, 25), Padded(" Contractor", 25));
    QCOMPARE(saved.mid(196, 250), Padded("  ABC", 250));

    window.Press("cmdClose");
    // The window goes away only when the event loop runs, so the check is repeated for a while.
    // Clicking the project before that could reach the old window and prove nothing about reading
    // the file again.
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    fixture.Click({"Alpha", "Project Details"});
    QCOMPARE(window.Box("txtLoc")->text(), QStringLiteral("  Dubai Marina"));
    QCOMPARE(window.Box("txtContract")->text(), QStringLiteral(" Contractor"));
    QCOMPARE(window.Box("txtRem")->text(), QStringLiteral("   ABC"));
    window.Press("cmdEdit");
    window.Press("cmdUpdate");
    // The comparison covers the revision date too; it is the same in both saves because both put
    // in today's date.
    QCOMPARE(fixture.Bytes(file), saved);
    QVERIFY(fixture.Answers().seen.isEmpty());
}

// A header that cannot be written is reported; the old file stays and the window stays in Edit mode.
void ProjectWindowTest::failedWriteKeepsTheOldHeader() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    const QByteArray before = fixture.Bytes(fixture.ProjectFile("Alpha", ".prj"));
    // Leaves the file readable but not writable, so the project still opens and only the save
    // fails.
    std::filesystem::permissions(fixture.ProjectFile("Alpha", ".prj"), std::filesystem::perms::owner_read);
    fixture.Click({"Alpha", "Project Details"});
    window.Press("cmdEdit");
    window.Type("txtLoc", QStringLiteral("Elsewhere"));
    window.Press("cmdUpdate");
    QCOMPARE(fixture.Answers().seen.size(), 1);
    // Only the beginning of the message is compared, because what follows depends on the cause of
    // the failure.
    QVERIFY(
        fixture.Answers().seen.first().text.startsWith(QStringLiteral("The project header was not saved.")));
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".prj")), before);
    QCOMPARE(fixture.State().EditMode, std::string("Edit"));
    window.Press("cmdCancel");
    // Cancel drops what could not be saved: the box goes back to the text in the file and no
    // longer shows "Elsewhere".
    QCOMPARE(window.Box("txtLoc")->text(), QStringLiteral("Dubai Marina"));
}

// Three rows cover the two answers to the question and the case in which there is none to ask. In
// the last row the value of `agreed` plays no part.
void ProjectWindowTest::headerChangedMeanwhileAsks_data() {
    QTest::addColumn<bool>("changed"); // the other copy changes the header (else it stores a unit)
    QTest::addColumn<bool>("agreed");
    QTest::addRow("header changed, No") << true << false;
    QTest::addRow("header changed, Yes") << true << true;
    QTest::addRow("unit stored") << false << false;
}

// Another copy of the program writes the header while this window edits it: Update asks before saving over
// its change. No writes nothing and leaves the window in Edit with what was typed; Yes writes the header
// shown. A unit stored meanwhile, which stamps only the revision date, asks nothing.
void ProjectWindowTest::headerChangedMeanwhileAsks() {
    QFETCH(bool, changed);
    QFETCH(bool, agreed);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.Click({"Alpha", "Project Details"});
    window.Press("cmdEdit");
    window.Type("txtLoc", QStringLiteral("Elsewhere"));
    if (changed) {
        engine::ProjectRecord other = SampleHeader();
        // Changes a field this window does not touch. The test can then tell whether Yes writes
        // the whole header shown or merges the two changes.
        other.Consultant = "Other Consult";
        // Writing straight to the file, past the window, has the same effect as a second copy of
        // the program saving.
        engine::WriteProjectRecord(fixture.Files("Alpha"), other);
    } else {
        engine::UnitRecord unit;
        unit.unitTag = "FCU-1";
        unit.series = "QBRA";
        // Storing a unit also writes the header, to stamp its revision date. Update must therefore
        // compare the header without that date, or each unit stored elsewhere would raise the
        // question.
        selection::StoreUnit(fixture.Files("Alpha"), unit, "Add", rt::Today());
    }
    // Read after the other copy has written, so No is checked to keep the other copy's change and
    // not the state before it.
    const QByteArray before = fixture.Bytes(fixture.ProjectFile("Alpha", ".prj"));
    // Queued in each row; in the unit row no question comes and the reply goes unused.
    fixture.Answers().Reply(agreed ? QMessageBox::Yes : QMessageBox::No);
    window.Press("cmdUpdate");
    const QStringList question{QStringLiteral(
        "The project header of \"Alpha\" was changed since the Edit began. "
        "Save over that change?\r\nYes replaces it by the header shown; No saves nothing and keeps the "
        "header shown in Edit.")};
    QCOMPARE(fixture.Answers().Texts(), changed ? question : QStringList{});
    if (changed && !agreed) {
        QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".prj")), before);
        QCOMPARE(fixture.State().EditMode, std::string("Edit"));
        QCOMPARE(window.Box("txtLoc")->text(), QStringLiteral("Elsewhere"));
        return;
    }
    const engine::ProjectRecord saved = engine::ReadProjectRecord(fixture.Files("Alpha")).record;
    QCOMPARE(saved.Location, std::string("Elsewhere"));
    // After Yes the consultant is the sample's again and not "Other Consult": the header shown
    // replaces the file as a whole, with no merging field by field.
    QCOMPARE(saved.Consultant, SampleHeader().Consultant);
    QCOMPARE(saved.RevisionDate, rt::Today());
    QVERIFY(fixture.State().EditMode.empty());
}

void ProjectWindowTest::refusedNamesTouchNoProject_data() {
    // In the row with `update` false the name and the message are not used; it covers a New
    // Project that is cancelled at once.
    QTest::addColumn<QString>("current"); // ProjectName before New Project
    QTest::addColumn<bool>("update");     // Update is tried with the name
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "Beta" << true << ""
                           << "Project Name can not be an empty field";
    QTest::newRow("blanks") << "Beta" << true << "   "
                            << "Project Name can not be an empty field";
    QTest::newRow("separator")
        << "Beta" << true << "a/b"
        << "The project name \"a/b\" holds the character /, which a file name cannot hold.";
    QTest::newRow("wildcard")
        << "Beta" << true << "a*b"
        << "The project name \"a*b\" holds the character *, which a file name cannot hold.";
    // The name ".." holds no forbidden character, yet as part of a path it would name the folder
    // above, so it has a message of its own.
    QTest::newRow("parent folder")
        << "Beta" << true << ".."
        << "The project name \"..\" holds \"..\", which would lead out of the projects "
           "folder.";
    QTest::newRow("duplicate")
        << "Beta" << true << "Alpha"
        << "Project name exists in the collection. Please provide a uniique project name to proceed";
    QTest::newRow("cancelled while Alpha is current") << "Alpha" << false << ""
                                                      << "";
}

// A refused name changes nothing; after Cancel the window shows no project, so Edit, Update and Delete
// reach no project's files.
void ProjectWindowTest::refusedNamesTouchNoProject() {
    QFETCH(QString, current);
    QFETCH(bool, update);
    QFETCH(QString, name);
    QFETCH(QString, message);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.WriteProject("Beta");
    // The bytes and the list of files are taken before anything is tried and compared at the very
    // end, over all the steps between.
    const QByteArray alpha = fixture.Bytes(fixture.ProjectFile("Alpha", ".prj"));
    const std::vector<std::string> files = fixture.FilesOfFolder();
    fixture.Click({current, "Project Details"});

    window.NewProject();
    if (update) {
        window.Type("txtProj", name);
        window.Press("cmdUpdate");
        QCOMPARE(fixture.Answers().Texts(), QStringList{message});
        // An empty name, or one of blanks only, is reported under another title than a name
        // refused for its characters or as a duplicate.
        QCOMPARE(fixture.Answers().seen.first().title, name.trimmed().isEmpty()
                                                           ? QStringLiteral("Vexa - FCU Selection")
                                                           : QStringLiteral("Selvane"));
        // The state still names the project that was open before, and the window stays in Add so
        // that the name can be corrected.
        QCOMPARE(fixture.State().ProjectName, current.toStdString());
        QCOMPARE(fixture.State().EditMode, std::string("Add"));
    }
    window.Press("cmdCancel");
    // From here the window shows no project while State().ProjectName still names the earlier one.
    // A command that went by the state would reach that project's files; each has to go by
    // ShownProject.
    QCOMPARE(window.Window()->ShownProject(), std::string());
    QCOMPARE(window.Box("txtProj")->text(), QString());
    for (const char* command :
         {"cmdEdit", "cmdDelete", "cmdPrint", "cmdExport", "cmdCalculate", "Command3"}) {
        QVERIFY2(!window.Get<QWidget>(command)->isEnabled(), command);
    }
    // Without a project there are no defaults to show, so the change to the second tab must lead
    // straight back to the first.
    window.Tabs()->setCurrentIndex(1);
    QCOMPARE(window.Tabs()->currentIndex(), 0);

    // Drops the refusal from above, so that the emptiness checked below speaks only of the three
    // presses that follow.
    fixture.Answers().Clear();
    window.Press("cmdEdit");
    // cmdUpdate is not among the buttons found disabled above, so this press also checks that an
    // Update with no project shown writes nothing and says nothing.
    window.Press("cmdUpdate");
    window.Press("cmdDelete");
    QVERIFY(fixture.Answers().seen.isEmpty());
    QCOMPARE(fixture.State().EditMode, std::string());
    QCOMPARE(fixture.State().ProjectName, current.toStdString());
    QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".prj")), alpha);
    QCOMPARE(fixture.FilesOfFolder(), files);
}

void ProjectWindowTest::deleteTakesOnlyTheProjectsFiles() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    // With the header these make the six files that belong to Alpha, the lock file included.
    for (const char* extension : {".def", ".fcu", ".ctl", ".val", ".lock"}) {
        fixture.WriteBytes(fixture.ProjectFile("Alpha", extension), "");
    }
    // Names close to Alpha in three ways: one with a dot after it, one that only begins with it
    // and one that differs in case. A deletion by pattern such as "Alpha*" or one that ignores
    // case would take some of them too.
    for (const char* other : {"Alpha.v2", "Alpha2", "alpha"}) {
        fixture.WriteProject(other);
    }
    // A file with no header of its own. It must survive, and it does not count as a project, which
    // is why three and not four branches are listed at the end.
    fixture.WriteBytes(fixture.ProjectFile("AlphaTP", ".fcu"), "x");
    fixture.Click({"Alpha", "Project Details"});

    fixture.Answers().Reply(QMessageBox::Cancel);
    window.Press("cmdDelete");
    // Six files of Alpha, three other headers and AlphaTP.fcu make ten: Cancel deleted nothing.
    QCOMPARE(fixture.FilesOfFolder().size(), 10u);
    // The text is compared as a whole, with the row of blanks after the name that the message box
    // gets.
    QCOMPARE(fixture.Answers().seen.first().text,
             QStringLiteral("Are you sure you want to delete the project Alpha                         "));
    QCOMPARE(fixture.Answers().seen.first().title, QStringLiteral("FCU Selection"));
    QCOMPARE(fixture.Answers().seen.first().icon, QMessageBox::Information);

    // With no reply queued the fixture agrees to the question, so this press deletes.
    window.Press("cmdDelete");
    QCOMPARE(fixture.FilesOfFolder(),
             (std::vector<std::string>{"Alpha.v2.prj", "Alpha2.prj", "AlphaTP.fcu", "alpha.prj"}));
    // The window on the deleted project has to close by itself, which happens in the event loop
    // and so is waited for.
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    QCOMPARE(fixture.Tree()->topLevelItem(0)->childCount(), 3);
    QVERIFY(fixture.Node({"Alpha"}) == nullptr);
}

void ProjectWindowTest::deleteWhoseFileCannotGoSaysWhatIsLeft_data() {
    QTest::addColumn<QString>("refused"); // the extension of the file that cannot be removed
    QTest::addColumn<QString>("message");
    // The two rows differ in what the failure means: the header is the file that makes a project
    // be listed, so without its removal nothing else may go, while any other file may be left
    // over.
    QTest::newRow("the header: nothing deleted")
        << ".prj"
        << "The project Alpha was not deleted; it stays as it was. Its header file could not be deleted:\n"
           "Alpha.prj: Input/output error";
    QTest::newRow("the unit file: the rest deleted")
        << ".fcu"
        << "The project Alpha was not deleted completely. These files could not be deleted:\n"
           "Alpha.fcu: Input/output error\n"
           "They are deleted with the next deletion of a project, or before a new project named Alpha is "
           "made.";
}

// Delete Project whose removal of one file fails says what is left and what becomes of it. A header that
// cannot go stops the deletion: nothing is deleted, the window stays on the project and the explorer lists
// it. A later file stays with the lock file, the project is no longer listed and its window closes, and the
// next deletion of a project removes what is left.
void ProjectWindowTest::deleteWhoseFileCannotGoSaysWhatIsLeft() {
    QFETCH(QString, refused);
    QFETCH(QString, message);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.WriteProject("Beta");
    for (const char* extension : {".def", ".fcu"}) {
        fixture.WriteBytes(fixture.ProjectFile("Alpha", extension), "");
    }
    fixture.Click({"Alpha", "Project Details"});
    QVERIFY(fixture.Answers().seen.isEmpty());
    {
        // The removal fails with EIO only for this one file and only while this object lives. The
        // block ends it, so that the later deletion of Beta can remove what was left.
        const selvane::testing::FailingFileCall failing(fixture.ProjectFile("Alpha", refused.toStdString()),
                                                        selvane::testing::FileCall::Remove, EIO);
        window.Press("cmdDelete"); // answered OK
    }
    // mid(1) skips the question whether to delete, leaving just what was said about the failure.
    QCOMPARE(fixture.Answers().Texts().mid(1), QStringList{message});
    QCOMPARE(fixture.Answers().seen.last().icon, QMessageBox::Warning);
    if (refused == QLatin1String(".prj")) {
        // Alpha.lock was not written by this test; it appears through the program's own work on
        // the project and stays, here as in the other row, as long as files of the project are
        // left.
        QCOMPARE(fixture.FilesOfFolder(),
                 (std::vector<std::string>{"Alpha.def", "Alpha.fcu", "Alpha.lock", "Alpha.prj", "Beta.prj"}));
        QVERIFY(window.Window() != nullptr);
        QCOMPARE(window.Window()->ShownProject(), std::string("Alpha"));
        QVERIFY(fixture.Node({"Alpha"}) != nullptr);
        return;
    }
    // Only the header and the defaults are gone. The unit file that refused is still there,
    // together with the lock file.
    QCOMPARE(fixture.FilesOfFolder(), (std::vector<std::string>{"Alpha.fcu", "Alpha.lock", "Beta.prj"}));
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    QVERIFY(fixture.Node({"Alpha"}) == nullptr);
    fixture.Click({"Beta", "Project Details"});
    fixture.Answers().Clear();
    window.Press("cmdDelete");
    QCOMPARE(fixture.Answers().seen.size(), 1); // the question alone
    // Deleting Beta also clears Alpha.fcu and Alpha.lock, which carries out what the message
    // promised, and it does so without a further message.
    QCOMPARE(fixture.FilesOfFolder(), std::vector<std::string>{});
}

void ProjectWindowTest::unreadableProjectLeavesNoWindow_data() {
    QTest::addColumn<QString>("file");  // the extension of the file whose status cannot be had
    QTest::addColumn<bool>("reopened"); // the window is open on Beta before
    // Two files, each with and without a window already open on Beta, make four rows. The second
    // case matters because the existing window could simply stay and go on showing Beta.
    for (const char* file : {".fcu", ".def"}) {
        QTest::addRow("%s, the window opened", file) << file << false;
        QTest::addRow("%s, the window on Beta", file) << file << true;
    }
}

// Project Details of a project one of whose files cannot be read (a share that stopped answering, a disk
// error) tells the file and shows no window: neither one left empty, nor the window before still showing the
// project before, nor a header without its defaults. Once the file can be read, the project opens.
void ProjectWindowTest::unreadableProjectLeavesNoWindow() {
    QFETCH(QString, file);
    QFETCH(bool, reopened);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha", SampleHeader());
    fixture.WriteProject("Beta");
    // Both files must really exist: the failure is to come from a file that cannot be examined,
    // which the program has to tell apart from one that is not there.
    fixture.WriteBytes(fixture.ProjectFile("Alpha", ".fcu"), "");
    engine::DefaultsRecord defaults;
    defaults.series = "QBRA";
    engine::WriteDefaultsRecord(fixture.Files("Alpha"), defaults);
    if (reopened) {
        fixture.Click({"Beta", "Project Details"});
        QVERIFY(window.Window() != nullptr);
    }
    const std::filesystem::path path = fixture.ProjectFile("Alpha", file.toStdString());
    {
        // Makes the status call on this path fail with EIO, the kind of error that does not mean
        // "no such file". It ends with the block, after which the same click must succeed.
        const selvane::testing::FailingFileCall failing(path, selvane::testing::FileCall::Stat, EIO);
        fixture.Click({"Alpha", "Project Details"});
    }
    const QString said = fixture.Answers().Texts().join(QLatin1Char('|'));
    // Looks for the sentence within all the messages joined together, so the check does not depend
    // on how many were shown.
    QVERIFY2(said.contains(QString::fromStdString("Cannot read the file \"" + path.string() +
                                                  "\": Input/output error.")),
             qPrintable(said));
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    // The main window's pointer could be empty while a hidden window still exists, so the children
    // are searched as well.
    QTRY_VERIFY(fixture.Main().findChildren<frmProject*>().isEmpty());
    QVERIFY(fixture.Tree()->isEnabled());
    QVERIFY(fixture.State().EditMode.empty());

    fixture.Answers().Clear();
    fixture.Click({"Alpha", "Project Details"});
    QVERIFY(window.Window() != nullptr);
    QCOMPARE(window.Box("txtLoc")->text(), QStringLiteral("Dubai Marina"));
    QVERIFY(fixture.Answers().seen.isEmpty());
}

// Closing the window in the editing layout ends its Add and gives back the explorer and New Project.
void ProjectWindowTest::closingWhileEditingGivesTheExplorerBack() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    window.NewProject();
    QVERIFY(!fixture.Tree()->isEnabled());
    // Closes by the frame, as the subwindow's own close button does, and not by the Close or
    // Cancel command. The clean-up therefore has to hang on the closing itself.
    window.Frame()->close();
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    QCOMPARE(fixture.State().EditMode, std::string());
    QVERIFY(fixture.Tree()->isEnabled());
    QVERIFY(fixture.Main().findChild<QAction*>(QStringLiteral("mnuCu"))->isEnabled());
}

void ProjectWindowTest::anotherWindowsAddStaysItsOwn_data() {
    // "Edit" is the row that presses Cancel first, since the window is still in the editing layout
    // and Edit belongs to the viewing one.
    QTest::addColumn<QString>("command");
    QTest::newRow("Update") << "Update";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("closing") << "closing";
    QTest::newRow("Cancel, then Edit") << "Edit";
}

// A new project saved, its window still in the editing layout, then a unit window takes the Add: the
// project window's commands neither end that Add nor take it for their own. Update saves the header as
// shown, not as a new project; Edit is refused with the explorer's message.
void ProjectWindowTest::anotherWindowsAddStaysItsOwn() {
    QFETCH(QString, command);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    window.NewProject();
    window.Type("txtProj", QStringLiteral("Alpha"));
    window.Press("cmdUpdate");
    QCOMPARE(fixture.State().EditMode, std::string());
    // Its value is not used: its address serves as the identity of another window that holds the
    // edit mode.
    const int unitWindow = 0;
    // Succeeds only because the first Update released the project window's Add, although its
    // editing layout is still shown.
    QVERIFY(TakeEditMode(fixture.State(), &unitWindow, "Add"));

    fixture.Answers().Clear();
    if (command == "Update") {
        window.Type("txtLoc", QStringLiteral("Harbour Front"));
        window.Press("cmdUpdate");
        QCOMPARE(fixture.Answers().Texts(), QStringList());
        // The location field at offset 30 of the same file: with "Add" in the state, Update could
        // have taken this for a new project and refused Alpha as a duplicate.
        QCOMPARE(fixture.Bytes(fixture.ProjectFile("Alpha", ".prj")).mid(30, 30),
                 Padded("Harbour Front", 30));
    } else if (command == "closing") {
        window.Frame()->close();
        QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    } else {
        // Serves both remaining rows, Cancel alone and Cancel followed by Edit.
        window.Press("cmdCancel");
    }
    if (command == "Edit") {
        window.Press("cmdEdit");
        QCOMPARE(fixture.Answers().Texts(), QStringList{"Please cancel the Add Mode to proceed"});
        // The refused Edit must leave the window as Cancel left it, with the viewing layout shown
        // and the boxes locked.
        QVERIFY(!window.Get<QWidget>("fraMain")->isHidden());
        QVERIFY(!window.Get<QWidget>("fraProject")->isEnabled());
    }
    // Checked for every row: the mode is still "Add" and still belongs to the other window. The
    // text alone would not show whether the project window had taken it over.
    QVERIFY(HoldsEditMode(fixture.State(), &unitWindow));
    QCOMPARE(fixture.State().EditMode, std::string("Add"));
}

void ProjectWindowTest::dataExportFollowsTheActiveWindow() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    QAction* mnuExport = fixture.Main().findChild<QMenu*>(QStringLiteral("mnuExport"))->menuAction();
    // Before any project window has been opened the menu is not there at all; later it is only
    // enabled or disabled.
    QVERIFY(!mnuExport->isVisible());
    fixture.Click({"Alpha", "Project Details"});
    QMdiArea* area = fixture.Main().ChildArea();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.Frame()));
    QVERIFY(mnuExport->isVisible());
    QVERIFY(mnuExport->isEnabled());

    // An empty subwindow that is no project window. Making it active must disable the menu, and
    // going back to the project must enable it again.
    auto* other = area->addSubWindow(new QWidget);
    other->show();
    area->setActiveSubWindow(other);
    QVERIFY(!mnuExport->isEnabled());
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.Frame()));
    QVERIFY(mnuExport->isEnabled());

    QStringList reports;
    // Notes the report's name and, if so, that the window was hidden at the moment of the call. A
    // check after the call would come too late, as the window is shown again by then.
    fixture.State().Windows.ShowReportChooser = [&](QWidget&) {
        reports << QString::fromStdString(fixture.State().ReportName) +
                       (window.Frame()->isVisible() ? "" : " hidden");
    };
    for (const char* item : {"mnuSchedule", "mnuPrice", "mnuPriceBreak", "mnuOrder"}) {
        fixture.Main().findChild<QAction*>(QLatin1String(item))->trigger();
    }
    // Of the four items only the schedule hides the project window while its chooser is open.
    QCOMPARE(reports, (QStringList{"Export hidden", "PriceForm", "PriceBreakUpME", "OrderForm"}));
    QVERIFY(window.Frame()->isVisible());

    window.Press("cmdClose");
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    // Closing the last project window disables the menu but leaves it visible, unlike at the
    // start.
    QVERIFY(!mnuExport->isEnabled());
    QVERIFY(mnuExport->isVisible());
}

void ProjectWindowTest::controlsHiddenForRegionE_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("controls");
    // Only region E hides the controls; an empty region counts like any other.
    QTest::newRow("E") << "E" << false;
    QTest::newRow("U") << "U" << true;
    QTest::newRow("none") << "" << true;
}

void ProjectWindowTest::controlsHiddenForRegionE() {
    QFETCH(QString, region);
    QFETCH(bool, controls);
    ProjectWindowsFixture fixture(region.toStdString());
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    fixture.Click({"Alpha", "Project Details"});
    // The button and its label go together, while the neighbouring cmdCalculate stays in every
    // region.
    QCOMPARE(window.Get<QWidget>("cmdOptions")->isVisible(), controls);
    QCOMPARE(window.Get<QWidget>("Label15")->isVisible(), controls);
    QVERIFY(window.Get<QWidget>("cmdCalculate")->isVisible());
    QCOMPARE(window.Get<QLabel>("lblPrint")->text(), QStringLiteral("Export"));
}

void ProjectWindowTest::exportListCallsItsReport_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("item");
    // The call as the hooks below write it down, with the report's number where the project report
    // is written. The empty text in the last row means that no hook may be called.
    QTest::addColumn<QString>("called");
    QTest::newRow("schedule") << "U"
                              << "QBRA"
                              << "Schedule Sheet"
                              << "schedule";
    QTest::newRow("summary") << "U"
                             << "QBRA"
                             << "Price Summary"
                             << "report 0";
    // The report behind "Price Break-Up" depends on series and region together: KRVE gives 3 in
    // region U but 5 in region E. The other items do not go by the series in this table.
    QTest::newRow("break-up KRVE") << "U"
                                   << "KRVE"
                                   << "Price Break-Up"
                                   << "report 3";
    QTest::newRow("break-up QDRU") << "U"
                                   << "QDRU"
                                   << "Price Break-Up"
                                   << "report 2";
    QTest::newRow("break-up ZOLT") << "U"
                                   << "ZOLT"
                                   << "Price Break-Up"
                                   << "report 1";
    QTest::newRow("break-up Europe") << "E"
                                     << "QBRA"
                                     << "Price Break-Up"
                                     << "report 4";
    QTest::newRow("break-up Europe QDRU") << "E"
                                          << "QDRU"
                                          << "Price Break-Up"
                                          << "report 6";
    QTest::newRow("break-up Europe KRVE") << "E"
                                          << "KRVE"
                                          << "Price Break-Up"
                                          << "report 5";
    QTest::newRow("order form") << "U"
                                << "QBRA"
                                << "Order Form"
                                << "chooser OrderForm";
    QTest::newRow("exit") << "U"
                          << "QBRA"
                          << "Exit"
                          << "";
}

// Each item hides the window, calls its report with the window hidden, and shows the window again.
void ProjectWindowTest::exportListCallsItsReport() {
    QFETCH(QString, region);
    QFETCH(QString, series);
    QFETCH(QString, item);
    QFETCH(QString, called);
    ProjectWindowsFixture fixture(region.toStdString());
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    fixture.Click({"Alpha", "Project Details"});
    // Set in the box after the project is opened, without saving the defaults, so the choice of
    // report follows what the window shows.
    window.SetSeries(series);
    QStringList calls;
    // Adds " shown" to a call made while the window is still visible. Such an entry matches no
    // expected value, so the final comparison also checks the hiding.
    const auto note = [&](const QString& call) {
        calls << call + (window.Frame()->isVisible() ? " shown" : "");
    };
    WindowHooks& hooks = fixture.State().Windows;
    hooks.ShowScheduleExport = [&](QWidget&) { note(QStringLiteral("schedule")); };
    // The enum goes in as its number, so a change in the order of ProjectReport changes what the
    // rows expect.
    hooks.WriteProjectReport = [&](QWidget&, ProjectReport report) {
        note(QStringLiteral("report %1").arg(static_cast<int>(report)));
    };
    hooks.ShowReportChooser = [&](QWidget&) {
        note(QStringLiteral("chooser ") + QString::fromStdString(fixture.State().ReportName));
    };

    auto* list = window.Get<QListWidget>("lstExport");
    QVERIFY(!list->isVisible());
    window.Press("cmdExport");
    QVERIFY(list->isVisible());
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->item(i)->text();
    }
    // Checked before an item is looked up: first() needs a match, and this makes sure the wanted
    // text is in the list.
    QCOMPARE(items, (QStringList{"Schedule Sheet", "Price Summary", "Price Break-Up", "Order Form", "Exit"}));
    QListWidgetItem* chosen = list->findItems(item, Qt::MatchExactly).first();
    // An item view takes mouse events on its viewport, and the item's rectangle is in the
    // viewport's coordinates, so the click lands in the middle of the chosen line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chosen).center());
    QCOMPARE(calls, called.isEmpty() ? QStringList() : QStringList{called});
    QVERIFY(!list->isVisible());
    // Holds for Exit too, which calls nothing and only puts the list away.
    QVERIFY(window.Frame()->isVisible());
}

void ProjectWindowTest::sideToolsServeQbraProjects_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("opened");  // the window opened, "" for none
    QTest::addColumn<QString>("message"); // what the project window says when it stays
    QTest::newRow("Container QBRA") << "cmdCalculate"
                                    << "QBRA"
                                    << "container"
                                    << "";
    QTest::newRow("Container KRVE")
        << "cmdCalculate"
        << "KRVE"
        << ""
        << "Container is for QBRA projects only; this project is of the KRVE series.";
    QTest::newRow("Container ZOLT")
        << "cmdCalculate"
        << "ZOLT"
        << ""
        << "Container is for QBRA projects only; this project is of the ZOLT series.";
    QTest::newRow("Controls QBRA") << "cmdOptions"
                                   << "QBRA"
                                   << "controls"
                                   << "";
    QTest::newRow("Controls QDRU")
        << "cmdOptions"
        << "QDRU"
        << ""
        << "Controls is for QBRA projects only; this project is of the QDRU series.";
    QTest::newRow("Controls no series")
        << "cmdOptions"
        << ""
        << ""
        << "Controls is for QBRA projects only; the defaults of this project name no series yet.";
}

// Container and Controls, clicked with the mouse: a QBRA project's window closes and the side tool opens; a
// project of another series keeps its window open and is told what the button is for.
void ProjectWindowTest::sideToolsServeQbraProjects() {
    QFETCH(QString, button);
    QFETCH(QString, series);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    // The row without a series writes no defaults file at all, which is how a project stands
    // before its defaults are first saved.
    if (!series.isEmpty()) {
        engine::DefaultsRecord defaults;
        defaults.Units = "International";
        defaults.series = series.toStdString();
        defaults.Type = "Std";
        engine::WriteDefaultsRecord(fixture.Files("Alpha"), defaults);
    }
    fixture.Main().show();
    fixture.Click({"Alpha", "Project Details"});
    // Confirms that the series came from the file into the box before a button is tried; for the
    // project without defaults the box must be empty.
    QCOMPARE(window.Get<QComboBox>("cboSeries")->currentText(), series);
    QStringList calls;
    fixture.State().Windows.ShowContainer = [&](QWidget&) { calls << "container"; };
    fixture.State().Windows.ShowControls = [&](QWidget&) { calls << "controls"; };
    // Messages from opening the project do not count for the check of what the button says.
    fixture.Answers().Clear();
    // The byte array made from the name lives until the end of this statement, which is as long as
    // Get needs the pointer.
    auto* pressed = window.Get<QToolButton>(button.toLatin1().constData());
    QVERIFY(pressed->isVisible());
    // A real mouse event and not click(): it reaches the button only if the button is where the
    // user sees it and accepts the mouse.
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(calls, opened.isEmpty() ? QStringList() : QStringList{opened});
    if (opened.isEmpty()) {
        QCOMPARE(fixture.Answers().Texts(), QStringList{message});
        QVERIFY(fixture.Main().ProjectWindow() != nullptr);
        QVERIFY(window.Frame()->isVisible());
    } else {
        // The project window is gone only after the event loop has run, whereas the tool's hook
        // was already called when the click returned.
        QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
        QVERIFY(fixture.Answers().seen.isEmpty());
    }
}

// A command whose window the program does not set (no hook) tells so instead of closing without a word.
void ProjectWindowTest::commandWithoutItsWindowSaysSo() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    fixture.Click({"Alpha", "Project Details"});
    // Needed for the command to get as far as its missing window; with another series it would
    // stop earlier with the message about QBRA projects.
    window.SetSeries("QBRA");
    fixture.Answers().Clear();
    window.Press("cmdCalculate");
    // The window closes first, as it does when the tool exists, so the message has to appear
    // without it.
    QTRY_VERIFY(fixture.Main().ProjectWindow() == nullptr);
    QCOMPARE(fixture.Answers().Texts(),
             QStringList{"This command is not available in this version of the program."});
}

void ProjectWindowTest::printAsksFirst() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    fixture.Click({"Alpha", "Project Details"});
    int dialogs = 0;
    fixture.State().Windows.ShowPrinterSetUp = [&](QWidget&, const PrintSubject&) { ++dialogs; };
    // Answers only the first press. The second has no queued reply and the fixture then agrees.
    fixture.Answers().Reply(QMessageBox::No);
    window.Press("cmdPrint");
    QCOMPARE(fixture.Answers().Texts(),
             QStringList{"This will print All Performance Sheets in this project, Do you want to continue?"});
    QCOMPARE(dialogs, 0);
    // PrintMode is set only after the question was agreed to, so a refusal leaves no trace for a
    // later print command.
    QCOMPARE(fixture.State().PrintMode, std::string());
    window.Press("cmdPrint");
    QCOMPARE(dialogs, 1);
    QCOMPARE(fixture.State().PrintMode, std::string("Project"));
}

// Import: ZOLT does nothing; a cancelled dialog stops with its message; a chosen sheet takes the project's
// temperature and ESP captions from its defaults and opens the sheet check with the window hidden.
void ProjectWindowTest::importGuards() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    engine::DefaultsRecord defaults;
    defaults.series = "ZOLT"; // a stored ZOLT series does not lock the series box
    // Units unlike the empty defaults, so the values found in the state at the end can have come
    // only from this file.
    defaults.unit.Temp = "°C";
    defaults.unit.esp = "Pa";
    engine::WriteDefaultsRecord(fixture.Files("Alpha"), defaults);
    fixture.Click({"Alpha", "Project Details"});
    QStringList checks;
    fixture.State().Windows.ShowInputSheetCheck = [&](QWidget&) {
        checks << QString::fromStdString(fixture.State().InputSheetPath) +
                      (window.Frame()->isVisible() ? " shown" : " hidden");
    };

    window.SetSeries(QStringLiteral("ZOLT"));
    window.Press("Command3");
    // For ZOLT the button does nothing at all: neither a message nor a file dialog.
    QVERIFY(fixture.Answers().seen.isEmpty());
    QCOMPARE(fixture.Answers().fileDialogs, 0);

    window.SetSeries(QStringLiteral("QBRA"));
    window.Press("Command3");
    // No file was queued, so the dialog counts as cancelled. The series is announced before the
    // dialog opens and the request for a sheet follows after it.
    QCOMPARE(fixture.Answers().Texts(), (QStringList{"Selection will be made for QBRA Series",
                                                     "Please select an Excel sheet to proceed"}));
    QCOMPARE(fixture.Answers().seen.first().title, QStringLiteral("Message"));
    QCOMPARE(fixture.Answers().fileDialogs, 1);
    QVERIFY(checks.isEmpty());

    fixture.Answers().Clear();
    window.SetSeries(QStringLiteral("QDRU"));
    // Choosing QDRU ticks its CE mark; without it Import warns first.
    auto* options = window.Get<QListWidget>("lstOption");
    QCOMPARE(options->item(3)->text(), QStringLiteral("CE MARK"));
    QCOMPARE(options->item(3)->checkState(), Qt::Checked);
    // The mark was set by the choice of the series, so it has to be taken away after SetSeries;
    // the other way round it would be ticked again.
    options->item(3)->setCheckState(Qt::Unchecked);
    const QString sheet = QString::fromStdString((fixture.ProjectsFolder() / "sheet.xlsx").string());
    // The content does not matter here, because the hook takes the place of the check that would
    // read the sheet.
    fixture.WriteBytes(sheet.toStdString(), "x");
    fixture.Answers().ChooseFile(sheet);
    window.Press("Command3");
    // The missing mark only warns: the import goes on to the series message and the check.
    QCOMPARE(fixture.Answers().Texts(), (QStringList{"CE Mark is not selected for this project",
                                                     "Selection will be made for QDRU Series"}));
    QCOMPARE(checks, QStringList{sheet + " hidden"});
    // The captions are handed on through the shared state, where the windows that follow in the
    // import can read them.
    QCOMPARE(fixture.State().ProjectTempUnit, std::string("°C"));
    QCOMPARE(fixture.State().ProjectEspUnit, std::string("Pa"));
    QVERIFY(window.Frame()->isVisible());

    // The check closes the project window when it goes on to the walk, and a deferred delete run in one of
    // its messages' event loops can destroy the window before the check returns: Import then touches
    // nothing of it.
    const QPointer<QWidget> frame = window.Frame();
    // Destroys the window from within the hook, while the import handler of that same window is
    // still running. The handler must find out that its window is gone before it shows it again or
    // reads from it. QPointer turns null by itself, which the last check uses.
    fixture.State().Windows.ShowInputSheetCheck = [&](QWidget&) { delete frame.data(); };
    fixture.Answers().ChooseFile(sheet);
    window.Press("Command3");
    QVERIFY(frame.isNull());
}

// The open-file dialog of Import starts in the documents folder (home where there is none), never in the
// program's folder among its templates; then in the folder of the sheet chosen last, while that exists.
void ProjectWindowTest::importStartsInTheDocumentsOrTheLastFolder() {
    // importGuards chose sheets before this and so left a last folder in the settings. Clearing is
    // harmless to the user's own settings because initTestCase moved the path first.
    QSettings(QStringLiteral("Selvane"), QCoreApplication::applicationName()).clear();
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    fixture.Click({"Alpha", "Project Details"});
    fixture.State().Windows.ShowInputSheetCheck = [](QWidget&) {};
    // Import opens its dialog only for a series other than ZOLT, so one is set before the first
    // press.
    window.SetSeries(QStringLiteral("QBRA"));

    // No file is queued, so this dialog is cancelled; the folder it started in is noted all the
    // same.
    window.Press("Command3");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // absolutePath gives the same written form as the program is expected to hand to the dialog,
    // so the two can be compared as texts.
    const QStringList expectedFirst{QDir(documents).exists() ? QDir(documents).absolutePath()
                                                             : QDir::homePath()};
    QCOMPARE(fixture.Answers().fileDialogFolders, expectedFirst);

    const std::filesystem::path folder = fixture.ProjectsFolder() / "sheets";
    std::filesystem::create_directories(folder);
    const QString sheet = QString::fromStdString((folder / "Units.xlsx").string());
    fixture.WriteBytes(sheet.toStdString(), "x");
    fixture.Answers().ChooseFile(sheet);
    window.Press("Command3");
    // The press before chose the sheet, and only this one can start in its folder. It is the third
    // dialog in all, counting the cancelled one.
    window.Press("Command3");
    QCOMPARE(fixture.Answers().fileDialogFolders.size(), 3);
    QCOMPARE(fixture.Answers().fileDialogFolders.last(), QString::fromStdString(folder.string()));

    // The remembered folder still stands in the settings but no longer exists, so the start must
    // fall back to the first choice.
    std::filesystem::remove_all(folder);
    window.Press("Command3");
    QCOMPARE(fixture.Answers().fileDialogFolders.last(), expectedFirst.first());
    const QString program = QString::fromStdString(fixture.State().ProgramFolder.string());
    // Goes over all four dialogs, since any of them could have started among the templates.
    for (const QString& start : fixture.Answers().fileDialogFolders) {
        QVERIFY2(start != program, qPrintable(start));
    }
}

// Every text of both tabs shows whole and every label ends before the box it names, in the font the window
// is drawn with, at the size the window opens with in the main window.
void ProjectWindowTest::labelsKeepClearOfTheirBoxes() {
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    fixture.Main().show();
    fixture.Click({"Alpha", "Project Details"});
    // Sizes and fonts are settled only when the window is really on screen, so measuring waits for
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Main()));
    const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(*window.Frame());
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
    // Makes sure the check looked at these controls at all: a check that found nothing to measure
    // would report no faults either.
    for (const char* checked :
         {"lblProj/txtProj", "lblSeries/cboSeries", "lblPS/cboPS", "lblWPD/txtWPD", "sstProject"}) {
        // A name counts as checked when it is listed exactly or followed by "[", as for controls
        // listed with an index.
        QVERIFY2(check.checked.contains(QString::fromLatin1(checked)) ||
                     check.checked.filter(QString::fromLatin1(checked) + QLatin1Char('[')).size() > 0,
                 checked);
    }
}

void ProjectWindowTest::defaultsShowTheirValuesWhole_data() {
    QTest::addColumn<QSize>("mainWindow"); // none: maximised, as the program opens it
    QTest::addColumn<QString>("units");
    // Three window sizes for each of the two unit systems make six rows. An invalid QSize marks
    // the maximised case.
    for (const QString& units : {QStringLiteral("Imperial"), QStringLiteral("International")}) {
        QTest::addRow("1366 x 768, %s", qPrintable(units)) << QSize(1366, 768) << units;
        QTest::addRow("1920 x 1080, %s", qPrintable(units)) << QSize(1920, 1080) << units;
        QTest::addRow("maximised, %s", qPrintable(units)) << QSize() << units;
    }
}

// The widest values the defaults hold show whole in their boxes, in a project window that keeps within the
// main window's area.
void ProjectWindowTest::defaultsShowTheirValuesWhole() {
    QFETCH(QSize, mainWindow);
    QFETCH(QString, units);
    ProjectWindowsFixture fixture;
    WindowDriver window(fixture);
    fixture.WriteProject("Alpha");
    if (mainWindow.isValid()) {
        // Leaves the maximised state first; the size asked for would otherwise not become the size
        // of the window on screen.
        fixture.Main().showNormal();
        fixture.Main().resize(mainWindow);
    }
    fixture.Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Main()));
    fixture.Click({"Alpha", "Project Details"});
    window.Tabs()->setCurrentIndex(1);
    window.SetSeries(QStringLiteral("QBRA"));
    window.Get<QComboBox>("cboUnit")->setCurrentText(units);
    // setCurrentText on a box that cannot be edited passes over an unknown text silently, so this
    // confirms that the units really changed before values are filled in for them.
    QCOMPARE(window.Get<QComboBox>("cboUnit")->currentText(), units);
    const bool imperial = units == QLatin1String("Imperial");
    // Gives back the names of the boxes it filled. Not every box in the table need be among them,
    // so the loop below goes by this list.
    const QStringList filled = selvane::testing::FillWidestValues(*window.Window(), imperial);
    // The tab alone, on both coil pages: showing the details tab and this one again would load the defaults
    // anew.
    const selvane::testing::WindowFitCheck check =
        selvane::testing::CheckWindowFit(*window.Get<QWidget>("tabDefaults"));
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
    for (const selvane::testing::WidestBoxValue& value : selvane::testing::WidestBoxValues()) {
        if (filled.contains(QLatin1String(value.box))) {
            QVERIFY2(check.checked.contains(QLatin1String(value.box)), value.box);
            // Read again after the fit was measured: a value that was cut or reformatted by its
            // box could fit well and still not be the widest one.
            QCOMPARE(window.Box(value.box)->text(),
                     QString::fromUtf8(imperial ? value.imperial : value.international));
        }
    }
    auto* area = fixture.Main().findChild<QMdiArea*>();
    // Only for the fixed sizes; when maximised, the area depends on the screen the test runs on.
    if (mainWindow.isValid()) {
        // Subwindows are children of the area's viewport, so the frame's geometry and the
        // viewport's rectangle share one coordinate system. The message gives both sizes on
        // failure.
        QVERIFY2(area->viewport()->rect().contains(window.Frame()->geometry()),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(window.Frame()->width())
                                .arg(window.Frame()->height())
                                .arg(area->viewport()->width())
                                .arg(area->viewport()->height())));
    }
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(ProjectWindowTest)
#include "ProjectWindowTest.moc"
