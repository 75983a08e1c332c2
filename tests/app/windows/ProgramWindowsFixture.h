#pragma once
// The program's windows on a folder of their own, put together as main() puts them, the main window shown,
// and a QBRA project "Tower" (header and defaults) for them to open on.

#include "app/ProgramWindows.h"
#include "engine/records/ProjectFileAccess.h"
#include "project/frmMain.h"
#include "project/window/frmProject.h"
#include "selection/unitwindow/WindowFrame.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "session/AppState.h"
#include "tests/project/ProjectWindowsFixture.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <functional>
#include <set>

// What every test of the program's windows sets first.
inline void PrepareProgramWindowsTest() {
    QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
    QStandardPaths::setTestModeEnabled(true);
    qputenv("SELVANE_NO_OPEN", "1");
}

// A control the window names itself (not one Qt makes inside a control).
inline bool OwnControl(const QWidget* control) {
    return !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
}

template <typename Control> Control* Named(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QLatin1String(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// Visits each button of the window once, as it is shown: first those shown now, then those of each page of
// the window's tab controls; returns how many were visited.
inline std::size_t ForEachShownButton(QWidget* window, const std::function<void(QAbstractButton&)>& visit) {
    std::set<QAbstractButton*> seen;
    const auto visitShown = [&] {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (OwnControl(button) && button->isVisible() && seen.insert(button).second) {
                visit(*button);
            }
        }
    };
    visitShown();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->isVisible() && tabs->isTabEnabled(page)) {
                tabs->setCurrentIndex(page);
                visitShown();
            }
        }
    }
    return seen.size();
}

class ProgramWindowsFixture {
public:
    ProgramWindowsFixture() {
        fixture_.CopyProgramFolder();
        fixture_.WriteProject(kProject);
        selvane::engine::WriteDefaultsRecord(fixture_.Files(kProject),
                                             selvane::selection::testing::QbraImperialVc());
        State().ProjectName = kProject;
        selvane::InstallProgramWindows(*qApp, fixture_.State(), messages_);
        main_ = &fixture_.Main();
        main_->show();
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_));
    }

    static constexpr const char* kProject = "Tower";

    selvane::AppState& State() { return fixture_.State(); }
    selvane::project::frmMain& Main() { return *main_; }
    ProjectWindowsFixture& Program() { return fixture_; }
    ModalAnswerer& Answers() { return fixture_.Answers(); }

    // The unit windows, shown in the main window's area as the program shows them.
    selvane::selection::frmFCUSelect* UnitWindow() {
        fixture_.Click({QString::fromLatin1(kProject), QStringLiteral("Units Selection")});
        return main_->findChild<selvane::selection::frmFCUSelect*>(QStringLiteral("frmFCUSelect"));
    }
    selvane::selection::frmFCUSelect* MultiUnitWindow() {
        auto* window =
            new selvane::selection::frmFCUSelect(State(), selvane::selection::kMultiUnitWindow, messages_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (!window->Load()) {
            delete window;
            return nullptr;
        }
        selvane::selection::ShowInMainArea(*main_, *window);
        return window;
    }
    // The project window on "Project Details".
    selvane::project::frmProject* ProjectWindow() {
        fixture_.Click({QString::fromLatin1(kProject), QStringLiteral("Project Details")});
        return main_->ProjectWindow();
    }

private:
    selvane::selection::BoxMessages messages_; // outlives the windows that show through it
    ProjectWindowsFixture fixture_;
    selvane::project::frmMain* main_ = nullptr;
};
