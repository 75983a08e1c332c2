#pragma once
// A unit window on a temporary program folder: the demo databases, a projects folder with the fixture
// projects' defaults files, and a message seam that records every message box and gives its answers.

#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "session/AppState.h"
#include "tests/fixtures/BuiltProgramFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace selvane::selection::testing {

class RecordingMessages : public WindowMessages {
public:
    bool Show(QWidget*, const WindowMessage& message) override {
        shown.push_back(message);
        if (meanwhile) {
            std::exchange(meanwhile, {})();
        }
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList Texts() const {
        QStringList texts;
        for (const WindowMessage& message : shown) {
            texts << message.text;
        }
        return texts;
    }

    std::vector<WindowMessage> shown;
    std::deque<bool> answers; // Yes (true) when none is left
    // Run once, while the next message shows: what another copy of the program does meanwhile.
    std::function<void()> meanwhile;
};

// The fixture projects' defaults.
inline engine::DefaultsRecord QbraImperialVc() {
    engine::DefaultsRecord d;
    d.Units = "Imperial";
    d.unitTag = "FCU-1";
    d.Basis = "AFR";
    d.series = "QBRA";
    d.range = "VC";
    d.Type = "Std";
    d.ps = "220V/1P/50 Hz.";
    d.AFR = 400;
    d.esp = 0;
    d.ALT = 0;
    d.Inlet = "Back";
    d.Speed = "High";
    d.CoilType = "CC";
    d.tol1 = 10;
    d.tol2 = 15;
    d.Hand = "Left";
    d.CW = {80, 67, 57, 56, 12000, 9000, "LWT", 45, 55, 2.4, 10};
    d.HW = {60, 50, 95, 70, 0, 0, "LWT", 180, 160, 1.2, 5};
    d.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    return d;
}

inline engine::DefaultsRecord QdruImperial() {
    engine::DefaultsRecord d = QbraImperialVc();
    d.series = "QDRU";
    d.range = "CB";
    d.AFR = 800;
    d.esp = 0.3;
    d.CW.TotCap = 24000;
    d.CW.SenCap = 18000;
    return d;
}

inline engine::DefaultsRecord ZoltImperial() {
    engine::DefaultsRecord d = QdruImperial();
    d.series = "ZOLT";
    return d;
}

inline engine::DefaultsRecord KrveInternationalCc() {
    engine::DefaultsRecord d;
    d.Units = "International";
    d.unitTag = "K-1";
    d.Basis = "TC";
    d.series = "KRVE";
    d.range = "CC";
    d.Type = "Std";
    d.ps = "220/240 50 Hz.";
    d.AFR = 200;
    d.esp = 0;
    d.ALT = 0;
    d.Speed = "High";
    d.CoilType = "CC";
    d.tol1 = 10;
    d.tol2 = 10;
    d.Hand = "Right";
    d.CW = {26.7, 19.4, 14, 13, 3.5, 2.6, "LWT", 7, 12, 0.15, 30};
    d.HW = {20, 15, 35, 25, 0, 0, "LWT", 80, 70, 0.1, 20};
    d.unit = {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"};
    return d;
}

// The defaults in International units: the air flow, the ESP and the cooling coil's conditions converted (the
// heating coil's are left as they are).
inline engine::DefaultsRecord International(engine::DefaultsRecord d) {
    d.Units = "International";
    d.unit = {"m", "L/s", "°C", "kW", "L/s", "kPa", "Pa"};
    d.AFR = d.AFR * 0.4719474432;
    d.esp = d.esp * 249.0889;
    const auto celsius = [](double f) { return (f - 32) / 1.8; };
    d.CW.EDB = celsius(d.CW.EDB);
    d.CW.EWB = celsius(d.CW.EWB);
    d.CW.ldb = celsius(d.CW.ldb);
    d.CW.lwb = celsius(d.CW.lwb);
    d.CW.EWT = celsius(d.CW.EWT);
    d.CW.LWT = celsius(d.CW.LWT);
    d.CW.TotCap = d.CW.TotCap * 0.0002930710702;
    d.CW.SenCap = d.CW.SenCap * 0.0002930710702;
    d.CW.wfr = d.CW.wfr * 0.0630901964;
    d.CW.wpd = d.CW.wpd * 2.98898;
    return d;
}

// The defaults with tolerances of 50 %, wide enough for the search to offer candidates.
inline engine::DefaultsRecord WideBand(engine::DefaultsRecord d) {
    d.tol1 = 50;
    d.tol2 = 50;
    return d;
}

class UnitWindowTestBed {
public:
    UnitWindowTestBed() {
        const std::filesystem::path program = folder_.path().toStdString();
        selvane::testing::CopyBuiltProgramFiles(program, {"FCU.dat", "FCU.dta"});
        std::filesystem::create_directories(program / "projects");
        state.ProgramFolder = program;
        state.RegionCode = "U";
    }

    engine::ProjectFiles Project(const std::string& name) const {
        return engine::ProjectFiles(engine::ProjectsFolder(state.ProgramFolder), name);
    }

    // The project's header, when it has none yet, and its defaults.
    void WriteProject(const std::string& name, const engine::DefaultsRecord& defaults) {
        if (!std::filesystem::exists(Project(name).HeaderPath())) {
            engine::ProjectRecord header;
            header.Name = name;
            engine::WriteProjectRecord(Project(name), header, engine::ProjectPresence::New);
        }
        engine::WriteDefaultsRecord(Project(name), defaults);
    }

    // The window loaded on a project (nullptr when its load refused).
    std::unique_ptr<frmFCUSelect> Open(const std::string& project,
                                       const UnitWindowVariant& variant = kSingleUnitWindow) {
        state.ProjectName = project;
        auto window = std::make_unique<frmFCUSelect>(state, variant, messages);
        if (!window->Load()) {
            return nullptr;
        }
        return window;
    }

    // The window on project "Tower" of these defaults after Add New, with no message recorded yet; with
    // `shownBefore`, the window showed that unit (stored in the project first) before Add New.
    std::unique_ptr<frmFCUSelect> Adding(const engine::DefaultsRecord& defaults,
                                         const std::optional<engine::UnitRecord>& shownBefore = {}) {
        WriteProject("Tower", defaults);
        auto window = shownBefore ? Showing("Tower", *shownBefore) : Open("Tower");
        window->AddNew();
        messages.shown.clear();
        return window;
    }

    // The window loaded on the project (whose defaults are written) showing `unit`, stored there first.
    std::unique_ptr<frmFCUSelect> Showing(const std::string& project, const engine::UnitRecord& unit) {
        engine::AppendUnitRecord(Project(project), unit);
        auto window = Open(project);
        window->LoadUnitData({unit.unitTag});
        return window;
    }

    AppState state;
    RecordingMessages messages;

private:
    QTemporaryDir folder_;
};

template <typename Control> Control* Find(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// The position of the item of that text (the test stops when the list lacks it).
inline int Position(CheckListBox* list, const QString& text) {
    for (int position = 0; position < list->count(); ++position) {
        if (list->item(position)->text() == text) {
            return position;
        }
    }
    qFatal("no item %s", qPrintable(text));
}

// The texts of the ticked items, in list order.
inline QStringList Ticked(CheckListBox* list) {
    QStringList ticked;
    for (int position = 0; position < list->count(); ++position) {
        if (list->IsChecked(position)) {
            ticked << list->item(position)->text();
        }
    }
    return ticked;
}

inline QString GridText(QWidget* window, int row, int column) {
    const QTableWidgetItem* item = Find<QTableWidget>(window, "fgModel")->item(row, column);
    return item != nullptr ? item->text() : QString();
}

// Shows the window and makes it active, so that focus moves raise their events.
inline void Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace selvane::selection::testing
