// The windows' changes of a project while another copy of the program holds the project's lock: the wait
// shows, a question names the other copy, Cancel changes nothing and Retry makes the change once the other
// copy is done. And a project deleted while another copy keeps adding units to it leaves nothing behind.
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/ProjectLockHolder.h"
#include "tests/project/ProjectWindowsFixture.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include "accessories/controls/window/ControlsWindowHooks.h"
#include "accessories/controls/window/frmControls.h"
#include "engine/records/ControlsFiles.h"
#include "project/window/frmProject.h"
#include "reports/windows/frmSelectUnits.h"
#include "selection/store/UnitStore.h"
#include "selection/unitwindow/LockWaitBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

using namespace selvane;
using selection::testing::Find;
using selection::testing::RecordingMessages;

namespace {

namespace fs = std::filesystem;

// The program folder with the project "Alpha" (QBRA, one unit stored through the unit window) and the older
// project "Legacy" to import; the windows wait for the lock as the program's do, with a short patience.
class LockedProject : public ProjectWindowsFixture {
public:
    LockedProject() {
        selvane::testing::CopyBuiltProgramFiles(State().ProgramFolder, {"Valve.mdb", "RuviDIR.uro"});
        State().ProjectLockWait = std::make_shared<selection::LockWaitBox>(std::chrono::milliseconds(100));
        accessories::InstallControlsWindowHooks(State());
        WriteProject("Alpha");
        engine::DefaultsRecord defaults = selection::testing::WideBand(selection::testing::QbraImperialVc());
        defaults.range = "CB";
        engine::WriteDefaultsRecord(Files("Alpha"), defaults);
        State().ProjectName = "Alpha";
        PickInUnitWindow([](selection::frmFCUSelect& window) { window.AddNew(); });
        unitWindow->Update();
        unitWindow.reset();
        using namespace selection::fixtures;
        WriteFile(ProjectFile("Legacy", ".prj"), HeaderBytes("Legacy"));
        WriteFile(ProjectFile("Legacy", ".sel"), LegacyUnitBytes({.tag = "L-1", .range = "CB"}));
        Answers().Clear();
    }

    // The unit window on "Alpha" after `begin` (Add New, or a unit opened for Edit), Execute and a double
    // click on the first candidate.
    void PickInUnitWindow(const std::function<void(selection::frmFCUSelect&)>& begin) {
        unitWindow =
            std::make_unique<selection::frmFCUSelect>(State(), selection::kSingleUnitWindow, unitMessages);
        QVERIFY(unitWindow->Load());
        begin(*unitWindow);
        unitWindow->Execute();
        Find<QTableWidget>(unitWindow.get(), "fgModel")->setCurrentCell(2, 1);
        unitMessages.answers = {true};
        unitWindow->Pick();
    }

    // The project window on "Alpha" from the explorer.
    project::frmProject& ProjectWindow() {
        if (Main().ProjectWindow() == nullptr) {
            Click({"Alpha", "Project Details"});
        }
        return *Main().ProjectWindow();
    }
    template <typename Control> Control* InProjectWindow(const char* name) {
        return Find<Control>(&ProjectWindow(), name);
    }
    // The project window's "Controls" for its QBRA series.
    void ChooseQbra() {
        auto* series = InProjectWindow<QComboBox>("cboSeries");
        if (series->findText(QStringLiteral("QBRA")) < 0) {
            series->addItem(QStringLiteral("QBRA"));
        }
        series->setCurrentText(QStringLiteral("QBRA"));
    }
    accessories::frmControls* ControlsWindow() {
        const auto open = Main().findChild<QMdiArea*>()->findChildren<accessories::frmControls*>();
        return open.size() == 1 ? open.first() : nullptr;
    }

    std::vector<engine::UnitRecord> Units() { return engine::ReadUnitFile(Files("Alpha")).records; }

    // Every file of the projects folder with its bytes.
    std::map<std::string, QByteArray> FolderBytes() const {
        std::map<std::string, QByteArray> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(ProjectsFolder())) {
            files[entry.path().filename().string()] = Bytes(entry.path());
        }
        return files;
    }

    RecordingMessages unitMessages;
    std::unique_ptr<selection::frmFCUSelect> unitWindow;
    std::unique_ptr<reports::frmSelectUnits> chooser;
};

// A change made through a window: what leads up to it, the click that takes the lock, and whether the
// change is in the files afterwards.
struct LockedChange {
    const char* name;
    std::string project;
    std::function<void(LockedProject&)> prepare;
    std::function<void(LockedProject&)> click;
    std::function<bool(LockedProject&)> made;
    QList<QMessageBox::StandardButton> answersBefore = {}; // boxes that come before the wait
};

void ClickIn(QWidget* window, const char* button) {
    Find<QAbstractButton>(window, button)->click();
}

const LockedChange kChanges[] = {
    {"unit add", "Alpha",
     [](LockedProject& p) {
         p.PickInUnitWindow([](selection::frmFCUSelect& window) {
             window.AddNew();
             Find<QLineEdit>(&window, "txtUnitTag")->setText(QStringLiteral("FCU-2"));
         });
     },
     [](LockedProject& p) { ClickIn(p.unitWindow.get(), "cmdUpdate"); },
     [](LockedProject& p) { return p.Units().size() == 2; }},
    {"unit edit", "Alpha",
     [](LockedProject& p) {
         p.PickInUnitWindow([](selection::frmFCUSelect& window) {
             window.LoadUnitData({"FCU-1"});
             window.Edit();
             Find<QLineEdit>(&window, "txtQty")->setText(QStringLiteral("7"));
         });
     },
     [](LockedProject& p) { ClickIn(p.unitWindow.get(), "cmdUpdate"); },
     [](LockedProject& p) { return p.Units().size() == 1 && p.Units().front().qty == 7; }},
    {"unit delete", "Alpha",
     [](LockedProject& p) {
         p.unitWindow = std::make_unique<selection::frmFCUSelect>(p.State(), selection::kSingleUnitWindow,
                                                                  p.unitMessages);
         QVERIFY(p.unitWindow->Load());
         p.unitWindow->LoadUnitData({"FCU-1"});
     },
     [](LockedProject& p) { ClickIn(p.unitWindow.get(), "cmdDelete"); },
     [](LockedProject& p) { return p.Units().empty(); }},
    {"header", "Alpha",
     [](LockedProject& p) {
         ClickIn(&p.ProjectWindow(), "cmdEdit");
         p.InProjectWindow<QLineEdit>("txtLoc")->setText(QStringLiteral("Elsewhere"));
     },
     [](LockedProject& p) { ClickIn(&p.ProjectWindow(), "cmdUpdate"); },
     [](LockedProject& p) {
         return engine::ReadProjectRecord(p.Files("Alpha")).record.Location == "Elsewhere";
     }},
    {"defaults", "Alpha",
     [](LockedProject& p) {
         p.InProjectWindow<QTabWidget>("sstProject")->setCurrentIndex(1);
         p.InProjectWindow<QLineEdit>("txtAFR")->setText(QStringLiteral("321"));
     },
     [](LockedProject& p) { ClickIn(&p.ProjectWindow(), "Command2"); },
     [](LockedProject& p) { return engine::ReadDefaultsRecord(p.Files("Alpha")).record.AFR == 321; }},
    {"report ticks", "Alpha",
     [](LockedProject& p) {
         p.State().ReportName = "PriceForm";
         p.chooser = std::make_unique<reports::frmSelectUnits>(p.State());
         Find<QListWidget>(p.chooser.get(), "lstUnit")->item(0)->setCheckState(Qt::Unchecked);
     },
     [](LockedProject& p) { ClickIn(p.chooser.get(), "cmdExport"); },
     [](LockedProject& p) { return !p.Units().front().Selected; }},
    {"controls opened", "Alpha", [](LockedProject& p) { p.ChooseQbra(); },
     [](LockedProject& p) { ClickIn(&p.ProjectWindow(), "cmdOptions"); },
     [](LockedProject& p) {
         return p.ControlsWindow() != nullptr &&
                !p.Answers().Texts().join('|').contains(QStringLiteral("could not be read"));
     }},
    {"controls saved", "Alpha",
     [](LockedProject& p) {
         p.ChooseQbra();
         ClickIn(&p.ProjectWindow(), "cmdOptions");
         QTRY_VERIFY(p.ControlsWindow() != nullptr);
         Find<QLineEdit>(p.ControlsWindow(), "txtqty_0")->setText(QStringLiteral("2"));
     },
     [](LockedProject& p) { ClickIn(p.ControlsWindow(), "cmdUpdate"); },
     [](LockedProject& p) { return fs::exists(engine::ControlsFilePath(p.Files("Alpha"))); }},
    {"import", "Legacy", [](LockedProject&) {},
     [](LockedProject& p) {
         QTimer::singleShot(0, [] {
             QWidget* window = QApplication::activeModalWidget();
             QVERIFY(window != nullptr);
             Find<QListWidget>(window, "lstProject")->setCurrentRow(0);
             ClickIn(window, "Command3");
             ClickIn(window, "cmdClose");
         });
         p.Main().ShowImportWindow();
     },
     [](LockedProject& p) { return fs::exists(p.ProjectFile("Legacy", ".fcu")); }},
    {"project deleted",
     "Alpha",
     [](LockedProject& p) { p.ProjectWindow(); },
     [](LockedProject& p) { ClickIn(&p.ProjectWindow(), "cmdDelete"); },
     [](LockedProject& p) { return !fs::exists(p.ProjectFile("Alpha", ".prj")); },
     {QMessageBox::Ok}},
};

} // namespace

class LockedChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Selvane")); }
    void waitAsksAndCancelChangesNothing_data();
    void waitAsksAndCancelChangesNothing();
    void deletionAgainstAnotherCopyAddingLeavesNoGhost();
};

void LockedChangesTest::waitAsksAndCancelChangesNothing_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("retry");
    for (int k = 0; k < static_cast<int>(std::size(kChanges)); ++k) {
        QTest::addRow("%s, Cancel", kChanges[k].name) << k << false;
        QTest::addRow("%s, Retry", kChanges[k].name) << k << true;
    }
}

// With another copy holding the lock, the click shows the wait cursor; after the window's patience a
// warning asks, naming the project and the lock file the other copy holds, with the ordinary cursor.
// Cancel leaves every file of the projects folder as it was and the window says nothing was changed; Retry,
// once the other copy is done, makes the change. No wait cursor is left behind.
void LockedChangesTest::waitAsksAndCancelChangesNothing() {
    QFETCH(int, change);
    QFETCH(bool, retry);
    const LockedChange& c = kChanges[change];
    LockedProject p;
    c.prepare(p);
    p.Answers().Clear();

    selvane::testing::ProjectLockHolder other(p.Files(c.project));
    const std::map<std::string, QByteArray> before = p.FolderBytes();
    for (const QMessageBox::StandardButton answer : c.answersBefore) {
        p.Answers().Reply(answer);
    }
    bool ordinaryCursor = false;
    QMessageBox::StandardButtons offered;
    p.Answers().ReplyWith([&] {
        ordinaryCursor = QApplication::overrideCursor() == nullptr;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        offered = box->standardButtons();
        if (!retry) {
            return QMessageBox::Cancel;
        }
        other.Release();
        return QMessageBox::Retry;
    });
    c.click(p);

    const int asked = static_cast<int>(c.answersBefore.size());
    QVERIFY2(p.Answers().seen.size() > asked, qPrintable(p.Answers().Texts().join('|')));
    const ModalAnswerer::Seen question = p.Answers().seen[asked];
    QVERIFY2(
        question.text.startsWith(QStringLiteral("The project \"%1\" is being changed by another copy of "
                                                "the program (it holds \"%2\").")
                                     .arg(QString::fromStdString(c.project),
                                          QString::fromStdString(p.Files(c.project).LockPath().string()))),
        qPrintable(question.text));
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(offered, QMessageBox::Retry | QMessageBox::Cancel);
    QVERIFY(ordinaryCursor);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    if (retry) {
        QVERIFY2(c.made(p), qPrintable(p.Answers().Texts().join('|')));
    } else {
        QVERIFY(!c.made(p));
        QVERIFY(p.FolderBytes() == before);
        const QStringList told = p.Answers().Texts().mid(asked + 1) + p.unitMessages.Texts();
        QVERIFY2(told.join('|').contains(QStringLiteral("; nothing was changed.")),
                 qPrintable(told.join('|')));
    }
}

// Another copy of the program keeps adding units to "Alpha" (a search between two adds) while the engineer
// deletes it in the project window: the deletion waits for the add in progress, every file of the project
// goes, the explorer drops the project, and the other copy's next add is refused as a change to a deleted
// project, creating nothing.
void LockedChangesTest::deletionAgainstAnotherCopyAddingLeavesNoGhost() {
    LockedProject p;
    p.State().ProjectLockWait = std::make_shared<selection::LockWaitBox>();
    p.ProjectWindow();
    const engine::ProjectFiles alpha = p.Files("Alpha");
    selvane::testing::Signal adding;
    selvane::testing::ChildProcess other([&] {
        for (int k = 0; k < 100000; ++k) {
            engine::UnitRecord unit;
            unit.unitTag = "A-" + std::to_string(k);
            unit.series = "QBRA";
            unit.qty = 1;
            try {
                selection::StoreUnit(alpha, unit, "Add", 46000);
            } catch (const engine::RecordFileError& error) {
                const bool gone =
                    std::string(error.what()).find("\"Alpha\" no longer exists") != std::string::npos;
                return gone ? 0 : 3;
            }
            if (k == 3) {
                adding.Send();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 4;
    });
    QVERIFY(adding.Wait());
    ClickIn(&p.ProjectWindow(), "cmdDelete");
    QCOMPARE(other.Wait(), 0);
    QCOMPARE(p.FilesOfFolder(), (std::vector<std::string>{"Legacy.prj", "Legacy.sel"}));
    QTRY_VERIFY(p.Main().ProjectWindow() == nullptr);
    QVERIFY(p.Node({"Alpha"}) == nullptr);
    // The question before the deletion; nothing after it but, on a busy machine, the wait's own question.
    const QStringList told = p.Answers().Texts();
    QVERIFY2(told.filter(QStringLiteral("is being changed by another copy")).size() == told.size() - 1,
             qPrintable(told.join('|')));
}

QTEST_MAIN(LockedChangesTest)
#include "LockedChangesTest.moc"
