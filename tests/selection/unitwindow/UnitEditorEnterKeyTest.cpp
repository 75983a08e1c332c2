// Enter pressed with the keyboard in the unit editor: in an input box, and in the candidate grid, where the
// focus stays after a pick, it acts as a click on Update, the editor's default button, after the box's leave
// and validate rules; in the options list and an open drop-down list it keeps its own meaning there.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QAbstractItemView>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class UnitEditorEnterKeyTest : public QObject {
    Q_OBJECT

private slots:
    void enterInAControl_data();
    void enterInAControl();
    void leaveAndValidateRulesComeFirst_data();
    void leaveAndValidateRulesComeFirst();
};

namespace {

const QString kSaved = QStringLiteral("Unit Tag FCU-1        is saved");

// A unit window on project "Tower" of these defaults, shown and active, adding a unit.
struct Editor {
    explicit Editor(const engine::DefaultsRecord& defaults) {
        bed.WriteProject("Tower", defaults);
        window = bed.Open("Tower");
        Activate(window.get());
        Find<QTabWidget>(window.get(), "sstFCU")->setCurrentIndex(1);
        window->AddNew();
    }

    // Execute, and a pick of the first candidate (answering the pick's questions with Yes).
    void Pick() {
        window->Execute();
        QVERIFY(Find<QTableWidget>(window.get(), "fgModel")->rowCount() > 3);
        Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
        bed.messages.answers = {true, true};
        window->Pick();
        bed.messages.shown.clear();
    }

    // Enter pressed on the control that has the keyboard focus, which must be `control`.
    void PressEnterIn(QWidget* control) {
        control->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    std::size_t StoredUnits() const { return engine::ReadUnitFile(bed.Project("Tower")).records.size(); }

    UnitWindowTestBed bed;
    std::unique_ptr<frmFCUSelect> window;
};

enum class Before { Nothing, OpenOptions, OpenDropDown };

// QBRA "CB" defaults whose search offers candidates.
engine::DefaultsRecord QbraCeilingBand() {
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    return defaults;
}

} // namespace

void UnitEditorEnterKeyTest::enterInAControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("acts");
    const auto row = [](const char* name, const char* control, Before before, bool acts) {
        QTest::newRow(name) << QString::fromLatin1(control) << static_cast<int>(before) << acts;
    };
    row("TagBox", "txtUnitTag", Before::Nothing, true);
    row("QuantityBox", "txtQty", Before::Nothing, true);
    row("AirFlowBox", "txtAFR", Before::Nothing, true);
    row("ClosedDropDownList", "cboHand", Before::Nothing, true);
    row("OptionButton", "optAFR", Before::Nothing, true);
    row("CandidateGrid", "fgModel", Before::Nothing, true);
    row("OptionsList", "lstOption", Before::OpenOptions, false);
    row("OpenDropDownList", "cboHand", Before::OpenDropDown, false);
}

// A picked unit waits for Update. Enter in an input box or in the candidate grid stores it, with the saved
// message, and ends the adding; Enter in a list box or an open drop-down list stores nothing and says
// nothing, and the drop-down list takes the item highlighted; Enter in a box of the same window then stores
// the unit.
void UnitEditorEnterKeyTest::enterInAControl() {
    QFETCH(QString, control);
    QFETCH(int, before);
    QFETCH(bool, acts);
    Editor editor(QbraCeilingBand());
    editor.Pick();
    QWidget* w = editor.window.get();
    QWidget* target = Find<QWidget>(w, control.toLatin1().constData());
    auto* hand = Find<ChoiceBox>(w, "cboHand");
    QCOMPARE(hand->Value(), QString("Left"));

    if (static_cast<Before>(before) == Before::OpenOptions) {
        editor.window->OpenOptions();
        QVERIFY(Find<QWidget>(w, "fraOption")->isVisible());
    }
    if (static_cast<Before>(before) == Before::OpenDropDown) {
        hand->showPopup();
        QTRY_VERIFY(hand->view()->isVisible());
        QTest::keyClick(hand->view(), Qt::Key_Down);
        QTest::keyClick(hand->view(), Qt::Key_Return);
        QTRY_VERIFY(!hand->view()->isVisible());
        QCOMPARE(hand->Value(), QString("Right"));
    } else {
        editor.PressEnterIn(target);
    }

    if (acts) {
        QCOMPARE(editor.bed.messages.Texts(), QStringList{kSaved});
        QCOMPARE(editor.StoredUnits(), std::size_t{1});
        QVERIFY(editor.bed.state.EditMode.empty());
        QVERIFY(!Find<QWidget>(w, "fraSub")->isVisible());
        return;
    }
    QVERIFY2(editor.bed.messages.shown.empty(), qPrintable(editor.bed.messages.Texts().join(" | ")));
    QCOMPARE(editor.StoredUnits(), std::size_t{0});
    QCOMPARE(QString::fromStdString(editor.bed.state.EditMode), QString("Add"));

    editor.PressEnterIn(Find<QWidget>(w, "txtQty"));
    QCOMPARE(editor.bed.messages.Texts(), QStringList{kSaved});
    QCOMPARE(editor.StoredUnits(), std::size_t{1});
}

void UnitEditorEnterKeyTest::leaveAndValidateRulesComeFirst_data() {
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QStringList>("messages");
    const QString again = QStringLiteral("Please re-execute and select a model to proceed");
    // Leaving a changed box clears the candidates an older input listed; Update then asks for a new search.
    QTest::newRow("ChangedAirFlowClearsTheCandidates") << "QBRA"
                                                       << "txtAFR"
                                                       << "450"
                                                       << "450" << QStringList{again};
    // Leaving the ESP box of a KRVE unit sets a pressure other than 0 back to 0, with its message, first.
    QTest::newRow("KrveEspIsSetBackToZero") << "KRVE"
                                            << "txtESP"
                                            << "25"
                                            << "0" << QStringList{"ESP for KRVE series should be 0", again};
}

// Candidates are listed and nothing is picked; the engineer types into a box and presses Enter. The box's
// leave and validate rules run before Update, which stores nothing.
void UnitEditorEnterKeyTest::leaveAndValidateRulesComeFirst() {
    QFETCH(QString, series);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shownAfter);
    QFETCH(QStringList, messages);
    Editor editor(series == "KRVE" ? WideBand(KrveInternationalCc()) : QbraCeilingBand());
    QWidget* w = editor.window.get();
    editor.window->Execute();
    editor.bed.messages.shown.clear();
    QVERIFY(!GridText(w, 2, 1).isEmpty());

    auto* input = Find<QLineEdit>(w, box.toLatin1().constData());
    input->setFocus(Qt::MouseFocusReason);
    input->selectAll();
    QTest::keyClicks(input, typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(editor.bed.messages.Texts(), messages);
    QCOMPARE(input->text(), shownAfter);
    QCOMPARE(GridText(w, 2, 1), QString()); // the candidates of the older input are gone
    QCOMPARE(editor.StoredUnits(), std::size_t{0});
    QCOMPARE(QString::fromStdString(editor.bed.state.EditMode), QString("Add"));
}

QTEST_MAIN(UnitEditorEnterKeyTest)
#include "UnitEditorEnterKeyTest.moc"
