// The controls window as the engineer uses it: opened from a QBRA project's window, Select, Update,
// reopening, Clear, Print, and what it says when something cannot be done.
#include "ValveUnits.h"

#include "tests/fixtures/GridFit.h"
#include "tests/fixtures/ProjectLockHolder.h"
#include "tests/project/ProjectWindowsFixture.h"

#include "accessories/controls/ValveSelection.h"
#include "accessories/controls/window/ControlsWindowHooks.h"
#include "accessories/controls/window/frmControls.h"
#include "engine/records/ControlsFiles.h"
#include "engine/records/LockWait.h"
#include "engine/records/RecordCodec.h"
#include "platform/workbook/WorkbookReader.h"
#include "printing/controls/PrintControlsPriceSheet.h"
#include "project/window/frmProject.h"
#include "selection/unitwindow/LockWaitBox.h"

#include "PreviewStandIn.h"
#include "RecordingDevice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace selvane;
using selvane::accessories::frmControls;

namespace {

// A program folder with the demo databases, the project "Alpha" current and its units.
class ControlsFolder : public ProjectWindowsFixture {
public:
    ControlsFolder() {
        selvane::testing::CopyBuiltProgramFiles(State().ProgramFolder, {"Valve.mdb", "RuviDIR.uro"});
        WriteProject("Alpha");
        State().ProjectName = "Alpha";
    }
    // The project's defaults in a unit system with its pressure-drop caption.
    void WriteDefaults(const std::string& units, const std::string& pressureDropCaption) {
        engine::DefaultsRecord defaults;
        defaults.Units = units;
        defaults.series = "QBRA";
        defaults.unit.wpd = pressureDropCaption;
        engine::WriteDefaultsRecord(Files("Alpha"), defaults);
    }
    void WriteUnits(const std::vector<engine::UnitRecord>& units) {
        for (const engine::UnitRecord& unit : units) {
            engine::AppendUnitRecord(Files("Alpha"), unit);
        }
    }
    // A window of its own on the project, loaded.
    frmControls& Open() {
        window_.reset(new frmControls(State()));
        window_->Load();
        return *window_;
    }
    // The project's "Project Details" in the explorer, its series QBRA, then "Controls": the controls
    // window of the main window's area once the project window has closed (nullptr when there is none).
    frmControls* OpenFromProjectWindow(const std::string& project) {
        Click({QString::fromStdString(project), "Project Details"});
        auto* window = Main().ProjectWindow();
        if (window == nullptr) {
            return nullptr;
        }
        auto* series = window->findChild<QComboBox*>(QStringLiteral("cboSeries"));
        if (series->findText(QStringLiteral("QBRA")) < 0) {
            series->addItem(QStringLiteral("QBRA"));
        }
        series->setCurrentText(QStringLiteral("QBRA"));
        window->findChild<QToolButton*>(QStringLiteral("cmdOptions"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<frmControls*> open = Main().findChild<QMdiArea*>()->findChildren<frmControls*>();
        return Main().ProjectWindow() == nullptr && open.size() == 1 ? open.first() : nullptr;
    }

private:
    std::unique_ptr<frmControls> window_;
};

template <typename T> T* Get(QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return control;
}
QString Cell(QWidget& window, const char* grid, int row, int column) {
    const QTableWidgetItem* item = Get<QTableWidget>(window, QLatin1String(grid))->item(row, column);
    return item != nullptr ? item->text() : QString();
}
int Rows(QWidget& window, const char* grid) {
    return Get<QTableWidget>(window, QLatin1String(grid))->rowCount();
}
QString Shown(QWidget& window, const char* label) {
    return Get<QLabel>(window, QLatin1String(label))->text();
}
QString Line(QWidget& window, const char* control, int line) {
    return Get<QWidget>(window, QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(line))
        ->property("text")
        .toString();
}
void Type(QWidget& window, int line, const QString& quantity) {
    Get<QLineEdit>(window, QStringLiteral("txtqty_%1").arg(line))->setText(quantity);
}
void Press(QWidget& window, const char* button) {
    Get<QPushButton>(window, QLatin1String(button))->click();
}

// The controls price sheet as the printer set-up prints it, on a recording printer.
struct Printed {
    testing::Recording recording;

    // The texts printed on the line of `partNo`, from left to right.
    QStringList Line(const QString& partNo) const {
        const std::optional<testing::RecordedText> first = recording.Text(partNo);
        if (!first) {
            return {};
        }
        std::vector<testing::RecordedText> line;
        for (const testing::RecordedText& text : recording.texts) {
            if (text.page == first->page && std::abs(text.top - first->top) < 1e-3) {
                line.push_back(text);
            }
        }
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        QStringList texts;
        for (const testing::RecordedText& text : line) {
            texts << text.text;
        }
        return texts;
    }
    bool Has(const QString& text) const { return recording.Text(text).has_value(); }
};

// Print in `window`, with the printer set-up printing the controls price sheet at once.
Printed PrintFrom(ControlsFolder& folder, QWidget& window) {
    testing::PreviewFolderGuard pages("controls-window");
    testing::RecordingPrinter printer;
    testing::ScriptedPreview preview(testing::ScriptedPreview::Answer::Print);
    AppState& state = folder.State();
    state.Windows.ShowPrinterSetUp = [&state, &printer, &preview](QWidget&, const PrintSubject& subject) {
        printing::PrintControlsPriceSheet(state, subject.projectName, {printer, preview});
    };
    Press(window, "cmdPrint");
    state.Windows.ShowPrinterSetUp = nullptr;
    return {printer.Recorded()};
}

// A line of the window or of the price sheet: part designation, quantity, unit price and total as shown.
struct PriceLine {
    QString part;
    QString quantity;
    QString unitPrice;
    QString total;
};

// The lines of the window with a quantity above zero: the summary's lines (its actuator line among them),
// the spare lines and the thermostat lines.
std::vector<PriceLine> WindowLines(QWidget& window) {
    std::vector<PriceLine> lines;
    const auto gridLines = [&](const char* grid, int lastRow) {
        for (int row = 1; row <= lastRow; ++row) {
            if (Cell(window, grid, row, 1).toDouble() > 0.0) {
                lines.push_back({Cell(window, grid, row, 0).trimmed(), Cell(window, grid, row, 1),
                                 Cell(window, grid, row, 2), Cell(window, grid, row, 3)});
            }
        }
    };
    gridLines("fgSummary", Rows(window, "fgSummary") - 1);
    gridLines("fgSpare", Rows(window, "fgSpare") - 2);
    for (int i = 0; i < 6; ++i) {
        if (Line(window, "txtqty", i).toDouble() > 0.0) {
            lines.push_back({Line(window, "lblModel", i), Line(window, "txtqty", i),
                             Line(window, "lblUnitMLP", i), Line(window, "lblTotal", i)});
        }
    }
    return lines;
}

// The lines the price sheet printed, in order: the part designation at 0.5, the quantity at 4.6, the unit
// price that ends at 6.1 and the total that ends at 7.0.
std::vector<PriceLine> SheetLines(const testing::Recording& recording) {
    std::vector<testing::RecordedText> parts;
    for (const testing::RecordedText& text : recording.texts) {
        if (std::abs(text.x - 0.5) < 1e-3 && text.pointSize == 8.0 && !text.bold) {
            parts.push_back(text);
        }
    }
    std::vector<PriceLine> lines;
    for (const testing::RecordedText& part : parts) {
        PriceLine line{part.text.trimmed(), {}, {}, {}};
        for (const testing::RecordedText& text : recording.texts) {
            if (text.page != part.page || std::abs(text.top - part.top) > 1e-3) {
                continue;
            }
            if (std::abs(text.x - 4.6) < 1e-3) {
                line.quantity = text.text;
            } else if (text.x > 4.7 && text.x < 6.1) {
                line.unitPrice = text.text;
            } else if (text.x >= 6.1) {
                line.total = text.text;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// A money text as a number ("1,234.50" is 1234.5); an empty text is none.
std::optional<double> Money(QString text) {
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QByteArray ControlsBytes(const std::vector<engine::ControlsRecord>& records) {
    std::string bytes;
    for (const engine::ControlsRecord& record : records) {
        bytes += engine::EncodeRecord(record);
    }
    return QByteArray::fromStdString(bytes);
}

// A controls file as Update writes it: two valve lines, the actuator line and the six thermostat lines
// with the quantities given, at the demo table's prices.
std::vector<engine::ControlsRecord> SavedLines(const std::array<int, 6>& quantities) {
    const std::string noDescription(engine::ControlsRecord::kDescriptionWidth, '\0');
    std::vector<engine::ControlsRecord> records{{"V2D15K400", noDescription, "Valve", 5, 73.0F},
                                                {"V2D15K160", noDescription, "Valve", 1, 69.0F},
                                                {"AT230-OF-100N", noDescription, "Actua", 6, 0.0F}};
    const accessories::ThermostatLines lines = accessories::EmptyThermostatLines();
    const float prices[] = {38.0F, 96.0F, 62.0F, 44.0F, 71.0F, 148.0F};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        records.push_back({lines[i].model, lines[i].description, "Therm",
                           static_cast<std::int16_t>(quantities[i]), prices[i]});
    }
    return records;
}

} // namespace

class ControlsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Selvane")); }

    // "Controls" in a QBRA project's window opens the window in the main window, once.
    void opensFromTheProjectWindow() {
        ControlsFolder folder;
        accessories::InstallControlsWindowHooks(folder.State());
        folder.Click({"Alpha", "Project Details"});
        auto* project = folder.Main().ProjectWindow();
        QVERIFY(project != nullptr);
        auto* series = Get<QComboBox>(*project, QStringLiteral("cboSeries"));
        if (series->findText(QStringLiteral("QBRA")) < 0) {
            series->addItem(QStringLiteral("QBRA"));
        }
        series->setCurrentText(QStringLiteral("QBRA"));
        Get<QToolButton>(*project, QStringLiteral("cmdOptions"))->click();
        QTRY_VERIFY(folder.Main().ProjectWindow() == nullptr);
        auto* controls = folder.Main().findChild<QMdiArea*>()->findChild<frmControls*>();
        QVERIFY(controls != nullptr);
        QCOMPARE(Line(*controls, "lblModel", 0), QStringLiteral("TH-CL100"));
        QCOMPARE(Line(*controls, "lblDescription", 5), QStringLiteral("Heat/Cool [ 4 Pipe ]"));
        QCOMPARE(Get<QLabel>(*controls, QStringLiteral("lblGrandTotal"))->text(), QStringLiteral("0.00"));
        QCOMPARE(Rows(*controls, "fgDetails"), 3);
        QCOMPARE(Cell(*controls, "fgDetails", 1, 3), QStringLiteral("mm"));
        QCOMPARE(Rows(*controls, "fgSummary"), 2);
        QCOMPARE(Cell(*controls, "fgSummary", 0, 0), QStringLiteral("       Part No"));
        QVERIFY(Get<QRadioButton>(*controls, QStringLiteral("Option1"))->isChecked());
        QVERIFY(!Get<QRadioButton>(*controls, QStringLiteral("Option2"))->isEnabled());
        QCOMPARE(Get<QComboBox>(*controls, QStringLiteral("cbovType"))->currentText(),
                 QStringLiteral("2 - Way"));
        QCOMPARE(Get<QComboBox>(*controls, QStringLiteral("cboAct"))->currentText(),
                 QStringLiteral("On-Off"));
        // Reading the project created nothing.
        QCOMPARE(folder.FilesOfFolder(), (std::vector<std::string>{"Alpha.prj"}));

        folder.State().Windows.ShowControls(folder.Main());
        QCOMPARE(folder.Main().findChild<QMdiArea*>()->findChildren<frmControls*>().size(), 1);
        Press(*controls, "Command1");
        QTRY_VERIFY(folder.Main().findChild<QMdiArea*>()->findChild<frmControls*>() == nullptr);
    }

    // Select shows the core's rows and summary; Update saves them with the thermostat lines; reopening
    // shows every summary line as it was shown, the actuator line last (the selection total is not kept);
    // the price sheet prints the lines saved, the actuators without a price of their own.
    void selectUpdateAndReopen() {
        ControlsFolder folder;
        folder.WriteUnits(testing::ThreeUnits());
        frmControls& window = folder.Open();
        Press(window, "Command2");
        QVERIFY(folder.Answers().seen.isEmpty());

        const accessories::ValveSelection expected = accessories::SelectProjectValves(
            folder.Files("Alpha"), folder.State().ProgramFolder, {"2 - Way", "On-Off"});
        QCOMPARE(Rows(window, "fgDetails"), 6);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 15; ++c) {
                QCOMPARE(Cell(window, "fgDetails", r + 2, c), QString::fromStdString(expected.rows[r][c]));
            }
        }
        QCOMPARE(Cell(window, "fgDetails", 5, 0), QString());
        QCOMPARE(Rows(window, "fgSummary"), 4);
        QCOMPARE(Cell(window, "fgSummary", 1, 0), QStringLiteral("V2D15K400"));
        QCOMPARE(Cell(window, "fgSummary", 1, 1), QStringLiteral("5"));
        QCOMPARE(Cell(window, "fgSummary", 1, 3), QStringLiteral("365"));
        QCOMPARE(Cell(window, "fgSummary", 2, 3), QStringLiteral("69"));
        QCOMPARE(Cell(window, "fgSummary", 3, 0), QStringLiteral("AT230-OF-100N"));
        QCOMPARE(Cell(window, "fgSummary", 3, 1), QStringLiteral("6"));
        QCOMPARE(Get<QLabel>(window, QStringLiteral("lblTotSelect"))->text(), QStringLiteral("434"));
        auto* parts = Get<QComboBox>(window, QStringLiteral("cboParts"));
        QCOMPARE(parts->count(), 3);
        QCOMPARE(parts->itemText(2), QStringLiteral("AT230-OF-100N"));

        Type(window, 0, QStringLiteral("10"));
        Type(window, 5, QStringLiteral("2"));
        Press(window, "cmdUpdate");
        QCOMPARE(folder.Answers().Texts(), QStringList{QStringLiteral("Valve selections are saved.")});
        QCOMPARE(Line(window, "lblUnitMLP", 0), QStringLiteral("38.00"));
        QCOMPARE(Line(window, "lblTotal", 5), QStringLiteral("296.00"));
        QCOMPARE(Get<QLabel>(window, QStringLiteral("lblGrandTotal"))->text(), QStringLiteral("676.00"));
        const QByteArray ctl = folder.Bytes(folder.ProjectFile("Alpha", ".ctl"));
        const QByteArray val = folder.Bytes(folder.ProjectFile("Alpha", ".val"));
        QCOMPARE(ctl.size(), 9 * 71);
        QCOMPARE(val.size(), 4 * 97);

        const Printed sheet = PrintFrom(folder, window);
        QVERIFY2(sheet.Line(QStringLiteral("V2D15K400")) ==
                     (QStringList{"V2D15K400", "5", "73.00", "365.00"}),
                 qPrintable(sheet.Line(QStringLiteral("V2D15K400")).join(" | ")));
        QCOMPARE(sheet.Line(QStringLiteral("AT230-OF-100N")), (QStringList{"AT230-OF-100N", "6"}));
        QVERIFY(sheet.Has(QStringLiteral("1,110.00"))); // 365 + 69 + 10 x 38 + 2 x 148

        std::vector<QStringList> selected;
        for (int row = 1; row < 4; ++row) {
            selected.push_back({});
            for (int column = 0; column < 4; ++column) {
                selected.back() << Cell(window, "fgSummary", row, column);
            }
        }
        frmControls& reopened = folder.Open();
        QCOMPARE(Rows(reopened, "fgSummary"), 4);
        // Each line as Select showed it: its part number, and the same numbers (a price shown as 73.00 after
        // Select reads back as 73).
        for (int row = 1; row < 4; ++row) {
            const QStringList& shown = selected[static_cast<std::size_t>(row - 1)];
            QCOMPARE(Cell(reopened, "fgSummary", row, 0), shown[0]);
            for (int column = 1; column < 4; ++column) {
                const QString read = Cell(reopened, "fgSummary", row, column);
                QCOMPARE(read.isEmpty(), shown[column].isEmpty());
                QCOMPARE(read.toDouble(), shown[column].toDouble());
            }
        }
        QCOMPARE(Cell(reopened, "fgSummary", 3, 0), QStringLiteral("AT230-OF-100N"));
        QCOMPARE(Cell(reopened, "fgSummary", 3, 1), QStringLiteral("6"));
        QCOMPARE(Cell(reopened, "fgSummary", 3, 2), QString());
        QVERIFY(!reopened.HasUnsavedChanges());
        QCOMPARE(Get<QLabel>(reopened, QStringLiteral("lblTotSelect"))->text(), QString());
        QCOMPARE(Rows(reopened, "fgDetails"), 6);
        QCOMPARE(Cell(reopened, "fgDetails", 2, 2), QStringLiteral("V2D15K400"));
        QCOMPARE(Cell(reopened, "fgDetails", 2, 7), QStringLiteral("0.58"));
        // The units of two captions name both.
        QCOMPARE(Cell(reopened, "fgDetails", 1, 5), QStringLiteral("   kPa / ft.wg"));
        QCOMPARE(Line(reopened, "txtqty", 0), QStringLiteral("10"));
        QCOMPARE(Line(reopened, "lblUnitMLP", 5), QStringLiteral("148.00"));
        QCOMPARE(Get<QLabel>(reopened, QStringLiteral("lblGrandTotal"))->text(), QStringLiteral("676.00"));
        QCOMPARE(Get<QComboBox>(reopened, QStringLiteral("cboParts"))->count(), 3);
        QCOMPARE(Get<QComboBox>(reopened, QStringLiteral("cboParts"))->itemText(2),
                 QStringLiteral("AT230-OF-100N"));
        Press(reopened, "cmdUpdate");
        QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".ctl")), ctl);
        QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".val")), val);
    }

    // Units without a valve are named in one message; without the valve database the grids stay.
    void selectNamesUnitsAndKeepsTheGridsOnFailure() {
        ControlsFolder folder;
        folder.WriteUnits({testing::ValveUnit({.tag = "FCU-1"}),
                           testing::ValveUnit({.tag = "BIG", .flow = 3.0}),
                           testing::ValveUnit({.tag = "FAST", .speed = "Turbo"})});
        frmControls& window = folder.Open();
        Press(window, "Command2");
        QCOMPARE(folder.Answers().seen.size(), 1);
        const QString message = folder.Answers().seen[0].text;
        QVERIFY2(message.contains(QStringLiteral("\"BIG\"")) &&
                     message.contains(QStringLiteral("\"FAST\"")) &&
                     !message.contains(QStringLiteral("FCU-1")),
                 qPrintable(message));
        QCOMPARE(Cell(window, "fgSummary", 2, 1), QStringLiteral("1")); // the actuator line counts FCU-1 only

        folder.Answers().Clear();
        std::filesystem::remove(folder.State().ProgramFolder / "Valve.mdb");
        Press(window, "Command2");
        QCOMPARE(folder.Answers().seen.size(), 1);
        QVERIFY(folder.Answers().seen[0].text.contains(QStringLiteral("Valve.mdb")));
        QCOMPARE(Rows(window, "fgDetails"), 6);
        QCOMPARE(Cell(window, "fgDetails", 2, 2), QStringLiteral("V2D15K400"));
        QCOMPARE(Rows(window, "fgSummary"), 3);

        // A valve database that is not a database: named, without the statement that found it out.
        folder.Answers().Clear();
        folder.WriteBytes(folder.State().ProgramFolder / "Valve.mdb", QByteArray("kv;size\n0.25;15\n"));
        Press(window, "Command2");
        QCOMPARE(folder.Answers().seen.size(), 1);
        const QString unreadable = folder.Answers().seen[0].text;
        QVERIFY2(unreadable.contains(QStringLiteral("Valve.mdb")) &&
                     !unreadable.contains(QStringLiteral("from valve"), Qt::CaseInsensitive) &&
                     !unreadable.contains(QLatin1Char('"')),
                 qPrintable(unreadable));
        QCOMPARE(Rows(window, "fgDetails"), 6);
    }

    // Update refuses a quantity it cannot store, and a failed write keeps the saved files.
    void updateRefusesAndFails() {
        ControlsFolder folder;
        frmControls& window = folder.Open();
        Type(window, 2, QStringLiteral("99.5"));
        Press(window, "cmdUpdate");
        QCOMPARE(folder.Answers().seen.size(), 1);
        QVERIFY(folder.Answers().seen[0].text.contains(QStringLiteral("\"99.5\"")));
        QCOMPARE(folder.FilesOfFolder(), (std::vector<std::string>{"Alpha.prj"}));

        Type(window, 2, QStringLiteral("3"));
        Press(window, "cmdUpdate");
        const QByteArray ctl = folder.Bytes(folder.ProjectFile("Alpha", ".ctl"));
        const std::filesystem::path val = folder.ProjectFile("Alpha", ".val");
        std::filesystem::remove(val);
        std::filesystem::create_directories(val / "taken");
        Type(window, 2, QStringLiteral("7"));
        folder.Answers().Clear();
        Press(window, "cmdUpdate");
        QCOMPARE(folder.Answers().seen.size(), 1);
        QVERIFY2(folder.Answers().seen[0].text.contains(QStringLiteral("Alpha.val")),
                 qPrintable(folder.Answers().seen[0].text));
        QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".ctl")), ctl);
    }

    void savedMeanwhileAsks_data() {
        QTest::addColumn<QList<int>>("replies");   // the answer to each question, in turn
        QTest::addColumn<bool>("againWhileAsked"); // another copy saves once more while the first is open
        QTest::addColumn<int>("storedFirst");      // TH-CL100's quantity in the file after the Update
        QTest::addRow("saved meanwhile, No") << QList<int>{QMessageBox::No} << false << 5;
        QTest::addRow("saved meanwhile, Yes") << QList<int>{QMessageBox::Yes} << false << 0;
        QTest::addRow("saved again while asked, Yes then No")
            << QList<int>{QMessageBox::Yes, QMessageBox::No} << true << 5;
        QTest::addRow("nothing saved meanwhile") << QList<int>{} << false << 0;
    }
    // Another copy of the program saves the controls (TH-CL100 5) while this window shows them: Update
    // (TH-MF200 7) asks before saving over that change. No saves nothing and keeps the window's lines on
    // screen; Yes saves them. A save made while the question is open (TH-RC300 3), which no lock held by this
    // window keeps waiting, is asked about in turn. The window's next Update over what it saved itself asks
    // nothing.
    void savedMeanwhileAsks() {
        QFETCH(QList<int>, replies);
        QFETCH(bool, againWhileAsked);
        QFETCH(int, storedFirst);
        ControlsFolder folder;
        const engine::ProjectFiles project = folder.Files("Alpha");
        engine::WriteControlsAndValveFiles(project, SavedLines({0, 0, 0, 0, 0, 0}), {engine::ValveRecord{}});
        frmControls& window = folder.Open();
        QCOMPARE(Line(window, "txtqty", 0), QStringLiteral("0"));
        if (!replies.isEmpty()) {
            engine::WriteControlsAndValveFiles(project, SavedLines({5, 0, 0, 0, 0, 0}),
                                               {engine::ValveRecord{}});
        }
        for (qsizetype k = 0; k < replies.size(); ++k) {
            const auto reply = static_cast<QMessageBox::StandardButton>(replies[k]);
            folder.Answers().ReplyWith([&, reply, first = k == 0] {
                if (first && againWhileAsked) {
                    engine::WriteControlsAndValveFiles(project, SavedLines({5, 0, 3, 0, 0, 0}),
                                                       {engine::ValveRecord{}});
                }
                return reply;
            });
        }
        const QByteArray otherControls = folder.Bytes(folder.ProjectFile("Alpha", ".ctl"));
        Type(window, 1, QStringLiteral("7"));
        folder.Answers().Clear();
        Press(window, "cmdUpdate");

        const QString question = QStringLiteral(
            "The controls of the project \"Alpha\" were saved since this window showed them. Save over "
            "them?\r\n"
            "Yes replaces them by the controls shown; No saves nothing and keeps the controls shown.");
        const bool kept = !replies.isEmpty() && replies.back() == QMessageBox::No;
        QStringList said(replies.size(), question);
        if (!kept) {
            said << QStringLiteral("Valve selections are saved.");
        }
        QCOMPARE(folder.Answers().Texts(), said);
        if (!replies.isEmpty()) {
            QCOMPARE(folder.Answers().seen[0].icon, QMessageBox::Question);
        }
        const std::vector<engine::ControlsRecord> stored = engine::ReadControlsFile(project).record;
        QCOMPARE(stored.size(), std::size_t{9});
        QCOMPARE(int(stored[3].Qty), storedFirst);
        QCOMPARE(int(stored[4].Qty), kept ? 0 : 7);
        QCOMPARE(int(stored[5].Qty), againWhileAsked ? 3 : 0);
        if (kept) {
            if (!againWhileAsked) {
                QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".ctl")), otherControls);
            }
            QCOMPARE(Line(window, "txtqty", 0), QStringLiteral("0"));
            QCOMPARE(Line(window, "txtqty", 1), QStringLiteral("7"));
            QVERIFY(window.HasUnsavedChanges());
            return;
        }
        QVERIFY(!window.HasUnsavedChanges());
        Type(window, 1, QStringLiteral("8"));
        folder.Answers().Clear();
        Press(window, "cmdUpdate");
        QCOMPARE(folder.Answers().Texts(), QStringList{QStringLiteral("Valve selections are saved.")});
        QCOMPARE(int(engine::ReadControlsFile(project).record[4].Qty), 8);
    }

    // A typed quantity is saved as the number the window shows, or Update refuses it with a message naming
    // the line, saves nothing and prices nothing for another number than the one shown.
    void typedQuantityIsSavedAsShownOrRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saved"); // -1: refused
        QTest::addColumn<QString>("unitPrice");
        QTest::newRow("group separator") << "1,000" << -1 << "";
        QTest::newRow("trailing letter") << "12a" << -1 << "";
        QTest::newRow("blank between digits") << "1 2" << -1 << "";
        QTest::newRow("plus sign") << "+5" << -1 << "";
        QTest::newRow("minus sign") << "-3" << -1 << "";
        QTest::newRow("decimal point") << "5.0" << -1 << "";
        QTest::newRow("beyond the Integer range") << "40000" << -1 << "";
        QTest::newRow("blanks around the digits") << " 12 " << 12 << "62.00";
        QTest::newRow("thousand") << "1000" << 1000 << "52.70";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void typedQuantityIsSavedAsShownOrRefused() {
        QFETCH(QString, typed);
        QFETCH(int, saved);
        QFETCH(QString, unitPrice);
        ControlsFolder folder;
        frmControls& window = folder.Open();
        Type(window, 2, typed);
        Press(window, "cmdUpdate");
        QCOMPARE(Line(window, "txtqty", 2), typed);
        QCOMPARE(Line(window, "lblUnitMLP", 2), unitPrice);
        if (saved < 0) {
            QCOMPARE(folder.Answers().seen.size(), 1);
            const QString message = folder.Answers().seen[0].text;
            QVERIFY2(message.contains(QStringLiteral("TH-RC300")) &&
                         message.contains(QStringLiteral("\"") + typed + QStringLiteral("\"")),
                     qPrintable(message));
            QCOMPARE(Line(window, "lblTotal", 2), QString());
            QCOMPARE(folder.FilesOfFolder(), (std::vector<std::string>{"Alpha.prj"}));
            return;
        }
        QCOMPARE(folder.Answers().Texts(), QStringList{QStringLiteral("Valve selections are saved.")});
        const auto records = engine::ReadControlsFile(folder.Files("Alpha")).record;
        QCOMPARE(records[2].Qty, static_cast<std::int16_t>(saved));
        const QString total = saved > 0 ? QString::number(saved * unitPrice.toDouble(), 'f', 2) : QString();
        QCOMPARE(Line(window, "lblTotal", 2), total);
        QCOMPARE(Line(folder.Open(), "txtqty", 2), QString::number(saved));
    }

    // The details grid shows the coil's pressure drop as the unit stores it, under the caption of the
    // project's units (the close-off pressure, the valve's, stays in kPa); the submittal sheet heads it the
    // same, and Update and reopening keep both the figure and its caption.
    void detailsShowThePressureDropUnderItsOwnCaption_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("International project") << "International" << "kPa" << 20.5 << "20.5";
        QTest::newRow("Imperial project") << "Imperial" << "ft.wg" << 5.32 << "5.32";
    }
    void detailsShowThePressureDropUnderItsOwnCaption() {
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        ControlsFolder folder;
        folder.WriteDefaults(units.toStdString(), caption.toStdString());
        const bool imperial = units == QLatin1String("Imperial");
        folder.WriteUnits({testing::ValveUnit({.speed = "HIGH",
                                               .flow = imperial ? 3.0 : 0.19,
                                               .flowCaption = imperial ? "USgpm" : "L/s",
                                               .pressureDrop = stored,
                                               .pressureDropCaption = caption.toStdString()})});
        const QString unitsRow = QStringLiteral("   ") + caption;
        frmControls& window = folder.Open();
        QCOMPARE(Cell(window, "fgDetails", 1, 5), unitsRow);
        Press(window, "Command2");
        QCOMPARE(Cell(window, "fgDetails", 0, 5), QStringLiteral("Pressure Drop"));
        QCOMPARE(Cell(window, "fgDetails", 1, 5), unitsRow);
        QCOMPARE(Cell(window, "fgDetails", 2, 5), shown);
        QCOMPARE(Cell(window, "fgDetails", 1, 6), QStringLiteral("   kPa"));

        Press(window, "cmdExport");
        const workbook::Workbook book = workbook::ReadWorkbook(folder.State().ProgramFolder / "Reports" /
                                                               "Alpha Valve Submittal Sheet.xlsx");
        const workbook::Sheet& sheet = book.RequireSheet("Summary");
        const workbook::Cell* heading = sheet.Find(workbook::MakeAddress(4, 6));
        QVERIFY(heading != nullptr && heading->value.IsText());
        QCOMPARE(QString::fromStdString(heading->value.Text()), QStringLiteral("PD [%1]").arg(caption));
        const workbook::Cell* figure = sheet.Find(workbook::MakeAddress(5, 6));
        QVERIFY(figure != nullptr && figure->value.IsNumber());
        QCOMPARE(*figure->value.Number(), shown.toDouble());

        Press(window, "cmdUpdate");
        const auto valves = engine::ReadControlsAndValveFiles(folder.Files("Alpha")).valves.record;
        QCOMPARE(valves.size(), std::size_t{2});
        QCOMPARE(valves[1].PressureDrop, static_cast<float>(stored));
        frmControls& reopened = folder.Open();
        QCOMPARE(Cell(reopened, "fgDetails", 1, 5), unitsRow);
        QCOMPARE(Cell(reopened, "fgDetails", 2, 5), shown);
    }

    // A valve file that an earlier version of the program saved holds the figures as the units stored them,
    // first picks without a caption of their own: reopened, each shows under its own caption, and Update
    // keeps the file as it was.
    void savedFiguresShowUnderTheirOwnCaption_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("rowCaption"); // the caption a re-picked row carries
        QTest::addColumn<QString>("shown");
        QTest::newRow("International first pick") << "International" << "kPa" << 20.5F << "" << "20.5";
        QTest::newRow("Imperial first pick") << "Imperial" << "ft.wg" << 5.32F << "" << "5.32";
        QTest::newRow("Imperial re-pick") << "Imperial" << "ft.wg" << 4.6F << "ft.wg" << "4.6";
    }
    void savedFiguresShowUnderTheirOwnCaption() {
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(float, stored);
        QFETCH(QString, rowCaption);
        QFETCH(QString, shown);
        ControlsFolder folder;
        folder.WriteDefaults(units.toStdString(), caption.toStdString());
        folder.WriteUnits(
            {testing::ValveUnit({.pressureDrop = stored, .pressureDropCaption = caption.toStdString()})});
        engine::ValveRecord row;
        row.Sno = 1;
        row.UnitTag = "FCU-1";
        row.Valve = "V2D15K160";
        row.SizeMM = 15;
        row.Kv = 1.6F;
        row.PressureDrop = stored;
        row.CloseOff = 250.0F;
        row.Authority = 0.64F;
        row.Actuator = "AT230-OF-100N";
        row.ActuatorType = "On-Off";
        row.Qty = 1;
        row.Price = 69.0F;
        if (!rowCaption.isEmpty()) {
            row.WaterFlow = 3.0F;
            row.FlowUnit = "USgpm";
            row.WpdUnit = rowCaption.toStdString();
        }
        const QByteArray val = QByteArray::fromStdString(engine::EncodeRecord(engine::ValveRecord{}) +
                                                         engine::EncodeRecord(row));
        folder.WriteBytes(folder.ProjectFile("Alpha", ".val"), val);

        frmControls& window = folder.Open();
        QCOMPARE(Cell(window, "fgDetails", 1, 5), QStringLiteral("   ") + caption);
        QCOMPARE(Cell(window, "fgDetails", 2, 5), shown);
        Press(window, "cmdUpdate");
        QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".val")), val);
        frmControls& reopened = folder.Open();
        QCOMPARE(Cell(reopened, "fgDetails", 1, 5), QStringLiteral("   ") + caption);
        QCOMPARE(Cell(reopened, "fgDetails", 2, 5), shown);
    }

    // The price sheet prints the lines and totals that the window shows of a damaged controls file, and
    // nothing else: lines past the six thermostat lines, lines of a kind the window does not know and
    // quantities not above zero stay out; a price that is no number, or a thermostat price the window looks
    // up again, prints as the window shows it; the thermostat lines carry the window's designations.
    void priceSheetPrintsTheLinesTheWindowShows_data() {
        QTest::addColumn<QByteArray>("controls");
        QTest::addColumn<QStringList>("absent");
        std::vector<engine::ControlsRecord> pastSix = SavedLines({4, 0, 0, 0, 0, 1});
        pastSix.push_back(pastSix[4]);
        pastSix.back().Qty = 137;
        pastSix.push_back(pastSix[5]);
        pastSix.back().Qty = 228;
        QTest::newRow("two thermostat lines past the six")
            << ControlsBytes(pastSix) << QStringList{QStringLiteral("137"), QStringLiteral("228")};

        const float nan = std::numeric_limits<float>::quiet_NaN();
        std::vector<engine::ControlsRecord> unreadable = SavedLines({-32768, 5, 0, 0, 0, 2});
        unreadable[0].UnitPrice = nan;
        unreadable[1].Qty = -32768;
        unreadable[4].UnitPrice = nan;
        unreadable.insert(unreadable.begin() + 3, {"TR-24", std::string(40, '\0'), "Spare", -32768, 18.0F});
        QTest::newRow("quantities of -32768 and prices that are no numbers")
            << ControlsBytes(unreadable)
            << QStringList{QStringLiteral("V2D15K160"), QStringLiteral("TR-24"), QStringLiteral("TH-CL100"),
                           QStringLiteral("-32768")};

        QByteArray flipped = ControlsBytes(SavedLines({10, 0, 0, 0, 0, 2}));
        constexpr int kRecord = 71;
        flipped[kRecord + 60] = static_cast<char>(flipped[kRecord + 60] ^ 0x20);         // "valve"
        flipped[2 * kRecord + 66] = static_cast<char>(flipped[2 * kRecord + 66] ^ 0x80); // actuators below 0
        flipped[3 * kRecord + 70] = static_cast<char>(flipped[3 * kRecord + 70] ^ 0x08); // thermostat price
        flipped[8 * kRecord] = static_cast<char>(flipped[8 * kRecord] ^ 0x01);           // "UH-HC240"
        flipped[8 * kRecord + 30] = 'X';                                                 // its description
        QTest::newRow("flipped bytes")
            << flipped
            << QStringList{QStringLiteral("V2D15K160"), QStringLiteral("AT230-OF-100N"),
                           QStringLiteral("UH-HC240")};

        // An edited file: the thermostat lines before the valve lines, and a record cut off at its end.
        std::vector<engine::ControlsRecord> reordered = SavedLines({3, 0, 0, 7, 0, 0});
        std::rotate(reordered.begin(), reordered.begin() + 3, reordered.end());
        QTest::newRow("thermostat lines first, a record cut off at the end")
            << ControlsBytes(reordered) + QByteArray(30, '\x7F') << QStringList{};
    }
    void priceSheetPrintsTheLinesTheWindowShows() {
        QFETCH(QByteArray, controls);
        QFETCH(QStringList, absent);
        ControlsFolder folder;
        folder.WriteBytes(folder.ProjectFile("Alpha", ".ctl"), controls);
        frmControls& window = folder.Open();
        const std::vector<PriceLine> shown = WindowLines(window);
        QVERIFY(!shown.empty());
        const Printed sheet = PrintFrom(folder, window);
        const std::vector<PriceLine> printed = SheetLines(sheet.recording);
        QCOMPARE(printed.size(), shown.size());
        double sum = 0.0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const PriceLine& want = shown[i];
            const PriceLine& got = printed[i];
            QCOMPARE(got.part, want.part);
            QCOMPARE(got.quantity, want.quantity);
            QCOMPARE(Money(got.unitPrice).has_value(), Money(want.unitPrice).has_value());
            QCOMPARE(Money(got.unitPrice).value_or(0.0), Money(want.unitPrice).value_or(0.0));
            QCOMPARE(Money(got.total).has_value(), Money(want.total).has_value());
            QVERIFY2(std::abs(Money(got.total).value_or(0.0) - Money(want.total).value_or(0.0)) < 0.005,
                     qPrintable(got.part + ": " + got.total + " against " + want.total));
            sum += Money(want.total).value_or(0.0);
        }
        const std::optional<testing::RecordedText> caption =
            sheet.recording.Text(QStringLiteral("Grand Total  [US$]  : "));
        QVERIFY(caption.has_value());
        const QStringList grand = sheet.Line(QStringLiteral("Grand Total  [US$]  : "));
        QCOMPARE(grand.size(), 2);
        QVERIFY2(std::abs(*Money(grand[1]) - sum) < 0.005, qPrintable(grand[1]));
        for (const QString& text : absent) {
            QVERIFY2(!sheet.Has(text), qPrintable(text));
        }
    }

    // Export writes the details rows as shown into the submittal sheet of the Reports folder.
    void exportWritesTheSubmittalSheet() {
        ControlsFolder folder;
        folder.WriteUnits(testing::ThreeUnits());
        frmControls& window = folder.Open();
        Press(window, "Command2");
        Press(window, "cmdExport");
        QVERIFY(folder.Answers().seen.isEmpty());
        const std::filesystem::path file =
            folder.State().ProgramFolder / "Reports" / "Alpha Valve Submittal Sheet.xlsx";
        const workbook::Workbook book = workbook::ReadWorkbook(file);
        const workbook::Sheet& sheet = book.RequireSheet("Summary");
        for (int r = 2; r < 5; ++r) {
            for (int c = 0; c < 12; ++c) {
                const workbook::Cell* cell = sheet.Find(workbook::MakeAddress(r + 3, c + 1));
                const QString shown = Cell(window, "fgDetails", r, c);
                QVERIFY2(cell != nullptr, qPrintable(shown));
                if (cell->value.IsNumber()) {
                    QCOMPARE(*cell->value.Number(), shown.trimmed().toDouble());
                } else {
                    QCOMPARE(QString::fromStdString(cell->value.Text()), shown);
                }
            }
        }

        std::filesystem::remove(folder.State().ProgramFolder / "RuviDIR.uro");
        Press(window, "cmdExport");
        QCOMPARE(folder.Answers().seen.size(), 1);
        QVERIFY(folder.Answers().seen[0].text.contains(QStringLiteral("RuviDIR.uro"), Qt::CaseInsensitive));
        QCOMPARE(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                               std::filesystem::directory_iterator{}),
                 1);
    }

    // A tag stored with blanks before it keeps them on the valve submittal sheet, as the other reports keep
    // them: right after the pick, and once the valve file has kept the rows.
    void submittalSheetKeepsTheBlanksATagBeginsWith() {
        ControlsFolder folder;
        folder.WriteUnits({testing::ValveUnit({.tag = "  T2"})});
        const auto exportedTag = [&](frmControls& window) {
            std::filesystem::remove_all(folder.State().ProgramFolder / "Reports");
            Press(window, "cmdExport");
            const workbook::Workbook book = workbook::ReadWorkbook(folder.State().ProgramFolder / "Reports" /
                                                                   "Alpha Valve Submittal Sheet.xlsx");
            const workbook::Cell* tag = book.RequireSheet("Summary").Find(workbook::MakeAddress(5, 2));
            return tag != nullptr ? QString::fromStdString(tag->value.ToText()) : QString();
        };
        frmControls& window = folder.Open();
        Press(window, "Command2");
        QCOMPARE(Cell(window, "fgDetails", 2, 1), QStringLiteral("  T2"));
        QCOMPARE(exportedTag(window), QStringLiteral("  T2"));
        Press(window, "cmdUpdate");
        QCOMPARE(engine::ReadControlsAndValveFiles(folder.Files("Alpha")).valves.record.at(1).UnitTag,
                 std::string("  T2"));
        frmControls& reopened = folder.Open();
        QCOMPARE(Cell(reopened, "fgDetails", 2, 1), QStringLiteral("  T2"));
        QCOMPARE(exportedTag(reopened), QStringLiteral("  T2"));
    }

    void clearAndPrint() {
        ControlsFolder folder;
        frmControls& window = folder.Open();
        Type(window, 1, QStringLiteral("4"));
        Press(window, "cmdUpdate");
        Type(window, 1, QStringLiteral("5"));
        Press(window, "cmdClear");
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(Line(window, "txtqty", i), QString());
            QCOMPARE(Line(window, "lblUnitMLP", i), QString());
        }
        QCOMPARE(Get<QLabel>(window, QStringLiteral("lblGrandTotal"))->text(), QString());

        QString printed;
        folder.State().Windows.ShowPrinterSetUp = [&](QWidget&, const PrintSubject&) {
            printed = QString::fromStdString(folder.State().PrintMode);
        };
        Press(window, "cmdPrint");
        QCOMPARE(printed, QStringLiteral("Controls"));
        const auto saved = engine::ReadControlsFile(folder.Files("Alpha")).record;
        QCOMPARE(saved[1].Qty, std::int16_t{4});
    }

    // The window keeps the project it was loaded for while another is current: it names it, and Update,
    // Print and Export work on it; the other project's files stay as they were.
    void keepsTheProjectItWasLoadedFor() {
        TwoProjects folder;
        frmControls* window = folder.alpha;
        QVERIFY(window != nullptr);
        QCOMPARE(Shown(*window, "lblProject"), QStringLiteral("Alpha"));
        Press(*window, "Command2");

        folder.Click({"Beta", "Project Details"});
        QCOMPARE(folder.State().ProjectName, std::string("Beta"));
        folder.Answers().Clear();
        Press(*window, "cmdUpdate");
        QCOMPARE(folder.Answers().Texts(), QStringList{QStringLiteral("Valve selections are saved.")});
        QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".ctl")).size(), 9 * 71);
        QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".val")).size(), 4 * 97);
        QCOMPARE(folder.Bytes(folder.ProjectFile("Beta", ".ctl")), folder.betaControls);
        QCOMPARE(folder.Bytes(folder.ProjectFile("Beta", ".val")).size(), 97);

        std::string printed;
        folder.State().Windows.ShowPrinterSetUp = [&](QWidget&, const PrintSubject& subject) {
            printed = subject.projectName;
        };
        Press(*window, "cmdPrint");
        QCOMPARE(printed, std::string("Alpha"));
        QCOMPARE(folder.State().ProjectName, std::string("Beta"));

        Press(*window, "cmdExport");
        const std::filesystem::path reports = folder.State().ProgramFolder / "Reports";
        QVERIFY(std::filesystem::exists(reports / "Alpha Valve Submittal Sheet.xlsx"));
        QVERIFY(!std::filesystem::exists(reports / "Beta Valve Submittal Sheet.xlsx"));
        QCOMPARE(Shown(*window, "lblProject"), QStringLiteral("Alpha"));

        // Alpha deleted meanwhile: Update says so and makes no file of its name.
        for (const char* extension : {".prj", ".fcu", ".ctl", ".val", ".lock"}) {
            std::filesystem::remove(folder.ProjectFile("Alpha", extension));
        }
        folder.Answers().Clear();
        Press(*window, "cmdUpdate");
        QCOMPARE(folder.Answers().seen.size(), 1);
        QVERIFY2(folder.Answers().seen[0].text.contains(QStringLiteral("Alpha")),
                 qPrintable(folder.Answers().seen[0].text));
        QCOMPARE(folder.FilesOfFolder(),
                 (std::vector<std::string>{"Beta.ctl", "Beta.lock", "Beta.prj", "Beta.val"}));
    }

    // A header behind a symbolic link that leads nowhere (a share not mounted, a link to itself) is no sign
    // of a deleted project: Update saves, as the project's other changes do, and leaves the link as it was.
    // A link to itself hides where an import of the header would have staged it, so nothing is decided from
    // it: Update names the header and why, and saves nothing until it can be read.
    void headerBehindALinkIsNoSignOfADeletion_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("said");
        QTest::newRow("share not mounted") << "/mnt/not-mounted/projects/Alpha.prj"
                                           << "Valve selections are saved.";
        QTest::newRow("link to itself") << "Alpha.prj" << "Too many levels of symbolic links";
    }
    void headerBehindALinkIsNoSignOfADeletion() {
        QFETCH(QString, target);
        QFETCH(QString, said);
        ControlsFolder folder;
        const std::filesystem::path header = folder.ProjectFile("Alpha", ".prj");
        std::filesystem::remove(header);
        std::filesystem::create_symlink(target.toStdString(), header);
        const QByteArray controls = folder.Bytes(folder.ProjectFile("Alpha", ".ctl"));
        frmControls& window = folder.Open();
        Type(window, 1, QStringLiteral("2"));
        folder.Answers().Clear();
        Press(window, "cmdUpdate");
        QCOMPARE(folder.Answers().Texts().size(), 1);
        QVERIFY2(folder.Answers().Texts()[0].contains(said), qPrintable(folder.Answers().Texts()[0]));
        const bool saved = said.startsWith(QStringLiteral("Valve"));
        if (saved) {
            const auto lines = engine::ReadControlsFile(folder.Files("Alpha")).record;
            QVERIFY(std::any_of(lines.begin(), lines.end(),
                                [](const engine::ControlsRecord& line) { return line.Qty == 2; }));
        } else {
            QVERIFY(folder.Answers().Texts()[0].contains(QString::fromStdString(header.string())));
            QCOMPARE(folder.Bytes(folder.ProjectFile("Alpha", ".ctl")), controls);
        }
        QCOMPARE(std::filesystem::read_symlink(header), std::filesystem::path(target.toStdString()));
    }

    // "Controls" of another project while the window is open: the window gives way to one on that
    // project, asking first when it holds lines that are not saved; kept, it comes forward as it was.
    void controlsOfAnotherProject_data() {
        QTest::addColumn<bool>("select");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("shownProject");
        QTest::addColumn<bool>("alphaSaved");
        QTest::newRow("nothing unsaved: no question")
            << false << int(QMessageBox::NoButton) << "Beta" << false;
        QTest::newRow("unsaved, Yes saves them first") << true << int(QMessageBox::Yes) << "Beta" << true;
        QTest::newRow("unsaved, No drops them") << true << int(QMessageBox::No) << "Beta" << false;
        QTest::newRow("unsaved, Cancel keeps the window")
            << true << int(QMessageBox::Cancel) << "Alpha" << false;
    }
    void controlsOfAnotherProject() {
        QFETCH(bool, select);
        QFETCH(int, reply);
        QFETCH(QString, shownProject);
        QFETCH(bool, alphaSaved);
        TwoProjects folder;
        frmControls* alpha = folder.alpha;
        QVERIFY(alpha != nullptr);
        if (select) {
            Press(*alpha, "Command2");
        }
        QCOMPARE(alpha->HasUnsavedChanges(), select);

        folder.Answers().Clear();
        if (reply != QMessageBox::NoButton) {
            folder.Answers().Reply(static_cast<QMessageBox::StandardButton>(reply));
        }
        frmControls* shown = folder.OpenFromProjectWindow("Beta");
        QVERIFY(shown != nullptr);
        const QStringList said = folder.Answers().Texts();
        QCOMPARE(said.size() > 0, select);
        if (select) {
            QVERIFY2(said[0].contains(QStringLiteral("Alpha")) && said[0].contains(QStringLiteral("Beta")),
                     qPrintable(said[0]));
        }
        QCOMPARE(Shown(*shown, "lblProject"), shownProject);
        if (shownProject == QStringLiteral("Beta")) {
            QCOMPARE(Line(*shown, "txtqty", 0), QStringLiteral("7"));
            QCOMPARE(Rows(*shown, "fgDetails"), 3);
        } else {
            QCOMPARE(shown, alpha);
            QCOMPARE(Rows(*shown, "fgDetails"), 6);
            QVERIFY(shown->HasUnsavedChanges());
        }
        QCOMPARE(std::filesystem::exists(folder.ProjectFile("Alpha", ".ctl")), alphaSaved);
        QCOMPARE(folder.Bytes(folder.ProjectFile("Beta", ".ctl")), folder.betaControls);
    }

    // Beta's saved lines cannot be read when its controls are asked for: another copy of the program holds
    // Beta's lock (the wait cancelled, or run out), or its valve file cannot be read. No window opens on
    // Beta, since its Update would write over the lines it never read; a message names the project and the
    // cause, and the window open on Alpha stays. Once the lines can be read, the window opens with them, and
    // Beta's files have kept every byte.
    void unreadableSavedLinesKeepTheWindowShut_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("told");
        QTest::newRow("another copy holds the lock, Cancel")
            << "cancel"
            << "is being changed by another copy of the program";
        QTest::newRow("another copy holds the lock, the wait runs out")
            << "run out"
            << "is being changed by another copy of the program";
        QTest::newRow("the valve file cannot be read") << "unreadable"
                                                       << "Cannot read the file";
    }
    void unreadableSavedLinesKeepTheWindowShut() {
        QFETCH(QString, cause);
        QFETCH(QString, told);
        TwoProjects folder;
        const QPointer<frmControls> alpha = folder.alpha;
        QVERIFY(alpha != nullptr);
        const QByteArray betaValves = folder.Bytes(folder.ProjectFile("Beta", ".val"));
        std::unique_ptr<testing::ProjectLockHolder> other;
        if (cause == QLatin1String("unreadable")) {
            std::filesystem::remove(folder.ProjectFile("Beta", ".val"));
            std::filesystem::create_directory(folder.ProjectFile("Beta", ".val"));
        } else {
            other = std::make_unique<testing::ProjectLockHolder>(folder.Files("Beta"));
            if (cause == QLatin1String("cancel")) {
                folder.State().ProjectLockWait =
                    std::make_shared<selection::LockWaitBox>(std::chrono::milliseconds(50));
                folder.Answers().Reply(QMessageBox::Cancel);
            } else {
                folder.State().ProjectLockWait =
                    std::make_shared<engine::PlainLockWait>(std::chrono::milliseconds(50));
            }
        }
        // Asked for twice: each time the same.
        for (int attempt = 0; attempt < 2; ++attempt) {
            folder.Answers().Clear();
            const frmControls* shown = folder.OpenFromProjectWindow("Beta");
            const QString said = folder.Answers().Texts().join(QLatin1Char('|'));
            QVERIFY2(!alpha.isNull() && shown == alpha, qPrintable(said));
            QVERIFY2(
                said.contains(QStringLiteral("The saved controls of project Beta could not be read, so the "
                                             "controls window was not opened")) &&
                    said.contains(told),
                qPrintable(said));
            if (cause == QLatin1String("cancel")) {
                folder.Answers().Reply(QMessageBox::Cancel);
            }
        }
        QCOMPARE(folder.Bytes(folder.ProjectFile("Beta", ".ctl")), folder.betaControls);

        if (other) {
            other->Release();
        } else {
            std::filesystem::remove(folder.ProjectFile("Beta", ".val"));
            folder.WriteBytes(folder.ProjectFile("Beta", ".val"), betaValves);
        }
        folder.Answers().Clear();
        frmControls* beta = folder.OpenFromProjectWindow("Beta");
        QVERIFY2(beta != nullptr, qPrintable(folder.Answers().Texts().join(QLatin1Char('|'))));
        QCOMPARE(Shown(*beta, "lblProject"), QStringLiteral("Beta"));
        QCOMPARE(Line(*beta, "txtqty", 0), QStringLiteral("7"));
        QCOMPARE(folder.Bytes(folder.ProjectFile("Beta", ".ctl")), folder.betaControls);
        QCOMPARE(folder.Bytes(folder.ProjectFile("Beta", ".val")), betaValves);
    }

    // The window opens at its full size with every control inside it and every text whole: the captions,
    // the selection total, the thermostat descriptions, the summary grid and the details columns with
    // long unit tags, part numbers, Kv values and prices.
    void opensWholeWithEveryTextShown() {
        ControlsFolder folder;
        std::vector<engine::UnitRecord> units = testing::ThreeUnits();
        units[0].unitTag = "FCU-L12-0001";
        units[1].unitTag = "FCU-L12-0002";
        folder.WriteUnits(units);
        accessories::InstallControlsWindowHooks(folder.State());
        folder.Main().show();
        frmControls* window = folder.OpenFromProjectWindow("Alpha");
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The frame measures the form's 12165 x 9930 twips, the window inside it.
        QWidget* frame = window->parentWidget();
        QVERIFY(qobject_cast<const QMdiSubWindow*>(frame) != nullptr);
        QCOMPARE(frame->size(), QSize(811, 662));
        QVERIFY(frame->rect().contains(QRect(window->mapTo(frame, QPoint(0, 0)), window->size())));
        // It fills the frame but for the border and title bar, also when fitted before the frame's size
        // followed the window's (as under a desktop's window manager).
        QCOMPARE(window->size(), frame->size().shrunkBy(frame->contentsMargins()));
        frame->resize(874, 690);
        window->FitFrame();
        QCOMPARE(frame->size(), QSize(811, 662));
        QCOMPARE(window->size(), frame->size().shrunkBy(frame->contentsMargins()));

        Get<QComboBox>(*window, QStringLiteral("cboAct"))->setCurrentText(QStringLiteral("Modulating"));
        Press(*window, "Command2");
        Type(*window, 1, QStringLiteral("12000"));
        Press(*window, "cmdUpdate");
        QVERIFY(!Shown(*window, "lblTotSelect").isEmpty());
        const testing::WindowFitCheck fit = testing::CheckWindowFit(*window);
        QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join(QLatin1Char('\n'))));
        const QStringList grids = testing::CheckGridsFit(*window);
        QVERIFY2(grids.isEmpty(), qPrintable(grids.join(QLatin1Char('\n'))));
        for (const char* control :
             {"Label8", "Label15", "lblTotSelect", "Label17", "Label21", "lblDescription_1", "lblTotal_1",
              "Label9", "lblGrandTotal", "Option1", "Label1", "lblProject"}) {
            QVERIFY2(fit.checked.contains(QLatin1String(control)), control);
        }
        auto* tabs = Get<QTabWidget>(*window, QStringLiteral("stControl"));
        if (const QByteArray shot = qgetenv("SELVANE_GRAB_FOLDER"); !shot.isEmpty()) {
            for (int tab : {0, 1}) {
                tabs->setCurrentIndex(tab);
                window->grab().save(
                    QStringLiteral("%1/frmControls-%2.png").arg(QString::fromLocal8Bit(shot)).arg(tab));
            }
        }
    }

private:
    // Alpha with three units and its controls window opened from the project window; Beta with saved
    // controls (thermostat line 0 with 7 pieces, nothing else).
    struct TwoProjects : ControlsFolder {
        TwoProjects() {
            WriteUnits(testing::ThreeUnits());
            WriteProject("Beta");
            accessories::ControlsSelections beta;
            beta.thermostats[0].quantity = "7";
            accessories::SaveControlSelections(Files("Beta"), beta);
            betaControls = Bytes(ProjectFile("Beta", ".ctl"));
            accessories::InstallControlsWindowHooks(State());
            alpha = OpenFromProjectWindow("Alpha");
        }
        QByteArray betaControls;
        frmControls* alpha = nullptr;
    };
};

QTEST_MAIN(ControlsWindowTest)
#include "ControlsWindowTest.moc"
