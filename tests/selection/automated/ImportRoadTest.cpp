// From the project window's "Import" through the check window: Proceed closes the project window, asks for
// verification and shows the multi-unit window; Cancel, Escape and a sheet that cannot be read bring the
// project window back.
#include "AutomatedTestBed.h"
#include "selection/automated/AutomatedSelectionHooks.h"
#include "selection/automated/frmProgress.h"
#include "project/window/frmProject.h"
#include "tests/project/ProjectWindowsFixture.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

// Ends the check window as a test asks, once its check has run: "Proceed" when it is enabled, else "Cancel",
// Escape or nothing.
class CheckWindowAnswerer : public QObject {
public:
    explicit CheckWindowAnswerer(QString how) : how_(std::move(how)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &CheckWindowAnswerer::Answer);
        timer_.start();
    }
    int seen = 0;

private:
    void Answer() {
        auto* check = qobject_cast<frmProgress*>(QApplication::activeModalWidget());
        if (check == nullptr || !check->SheetChecked()) {
            return;
        }
        ++seen;
        if (how_ == QStringLiteral("Proceed")) {
            check->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        } else if (how_ == QStringLiteral("Escape")) {
            QTest::keyClick(check, Qt::Key_Escape);
        } else {
            check->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        }
    }

    QString how_;
    QTimer timer_;
};

struct Road {
    Road() {
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        fixture.WriteProject(AutomatedTestBed::kProject);
        engine::WriteDefaultsRecord(fixture.Files(AutomatedTestBed::kProject), QbraImperialVc());
        InstallAutomatedSelectionHooks(fixture.State(), messages);
        fixture.Main().show();
        fixture.Click({QString::fromLatin1(AutomatedTestBed::kProject), "Project Details"});
    }
    project::frmProject* ProjectWindow() { return fixture.Main().ProjectWindow(); }
    // Import with the series shown in the defaults tab and the sheet chosen in the file dialog.
    void Import(const std::filesystem::path& sheet) {
        auto* series = ProjectWindow()->findChild<QComboBox*>(QStringLiteral("cboSeries"));
        series->addItem(QStringLiteral("QBRA"));
        series->setCurrentText(QStringLiteral("QBRA"));
        fixture.Answers().ChooseFile(QString::fromStdString(sheet.string()));
        ProjectWindow()->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    }
    std::filesystem::path WriteSheet(const workbook::Workbook& book) {
        const std::filesystem::path file = fixture.State().ProgramFolder / "Units.xlsx";
        workbook::SaveXlsx(book, file);
        return file;
    }
    QWidget* MultiUnitWindow() {
        return fixture.Main().ChildArea()->findChild<QWidget*>(QStringLiteral("frmFCUMulti"));
    }

    ProjectWindowsFixture fixture;
    RecordingMessages messages;
};

} // namespace

class ImportRoadTest : public QObject {
    Q_OBJECT

private slots:
    void proceedOpensTheMultiUnitWindow();
    void cancelShowsTheProjectWindowAgain_data();
    void cancelShowsTheProjectWindowAgain();
};

void ImportRoadTest::proceedOpensTheMultiUnitWindow() {
    Road road;
    CheckWindowAnswerer answerer(QStringLiteral("Proceed"));
    road.Import(road.WriteSheet(InputWorkbook({ImperialRow("FCU-1")})));
    QCOMPARE(answerer.seen, 1);
    QCOMPARE(road.fixture.Answers().Texts(), QStringList{"Selection will be made for QBRA Series"});
    QCOMPARE(road.messages.Texts(),
             (QStringList{"Validation Process completed",
                          "Once the Automated Selection is used the accuracy is not guaranteed. Please do "
                          "verify the selections individually."}));
    QCOMPARE(road.messages.shown.back().icon, WindowMessage::Icon::Information);
    QTRY_VERIFY(road.ProjectWindow() == nullptr);
    QWidget* multi = road.MultiUnitWindow();
    QVERIFY(multi != nullptr);
    QVERIFY(multi->isVisible());
    QCOMPARE(road.fixture.State().ProjectName, std::string(AutomatedTestBed::kProject));
}

void ImportRoadTest::cancelShowsTheProjectWindowAgain_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("readable");
    QTest::newRow("Cancel") << "Cancel" << true;
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("unreadable sheet") << "Cancel" << false;
}

void ImportRoadTest::cancelShowsTheProjectWindowAgain() {
    QFETCH(QString, how);
    QFETCH(bool, readable);
    Road road;
    CheckWindowAnswerer answerer(how);
    std::filesystem::path sheet = road.fixture.State().ProgramFolder / "Damaged.xlsx";
    if (readable) {
        sheet = road.WriteSheet(InputWorkbook({ImperialRow("FCU-1")}));
    } else {
        road.fixture.WriteBytes(sheet, "no workbook");
    }
    road.Import(sheet);
    QCOMPARE(answerer.seen, 1);
    if (!readable) {
        QVERIFY(road.messages.Texts().value(0).contains(QStringLiteral("Damaged.xlsx")));
    }
    QVERIFY(road.ProjectWindow() != nullptr);
    QVERIFY(road.ProjectWindow()->parentWidget()->isVisible());
    QVERIFY(road.MultiUnitWindow() == nullptr);
}

QTEST_MAIN(ImportRoadTest)
#include "ImportRoadTest.moc"
