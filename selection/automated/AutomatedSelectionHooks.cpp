#include "selection/automated/AutomatedSelectionHooks.h"

#include "app/state/AppState.h"
#include "selection/automated/frmProgress.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "selection/unitwindow/WindowMessages.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <exception>
#include <memory>

namespace selvane::selection {

namespace {

struct AutomatedSelectionHost {
    AppState& state;
    WindowMessages& messages;
    QPointer<frmFCUSelect> multi;

    void Check(QWidget& caller) {
        QWidget* main = caller.window();
        frmProgress check(state, messages, main);
        if (check.exec() != QDialog::Accepted || !check.Proceeded()) {
            return;
        }
        CloseProjectWindow(caller);
        messages.Show(main, {QStringLiteral("Once the Automated Selection is used the accuracy is not "
                                            "guaranteed. Please do verify the selections individually."),
                             WindowMessage::Icon::Information,
                             {},
                             WindowMessage::Buttons::Ok});
        ShowMultiUnitWindow(*main);
    }

    // The project window as the main window holds it: its frame in the multiple-document area.
    static void CloseProjectWindow(QWidget& projectWindow) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(projectWindow.parentWidget())) {
            frame->close();
        } else {
            projectWindow.close();
        }
    }

    // The multi-unit window: the one loaded, or loaded now on ProjectName.
    frmFCUSelect* ShowMultiUnitWindow(QWidget& main) {
        if (multi != nullptr) {
            Frame(*multi)->show();
            return multi;
        }
        auto window = std::make_unique<frmFCUSelect>(state, kMultiUnitWindow, messages);
        try {
            if (!window->Load()) {
                return nullptr;
            }
        } catch (const std::exception& error) {
            messages.Show(&main, {QString::fromUtf8(error.what()),
                                  WindowMessage::Icon::Critical,
                                  {},
                                  WindowMessage::Buttons::Ok});
            return nullptr;
        }
        multi = window.release();
        multi->setAttribute(Qt::WA_DeleteOnClose);
        if (QMdiArea* area = main.findChild<QMdiArea*>()) {
            QMdiSubWindow* frame = area->addSubWindow(multi);
            frame->setAttribute(Qt::WA_DeleteOnClose);
            // No control box: the window closes through its own Close button.
            frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            frame->move(multi->pos());
            frame->show();
        } else {
            multi->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            multi->show();
        }
        return multi;
    }

    static QWidget* Frame(frmFCUSelect& window) {
        auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        return frame != nullptr ? static_cast<QWidget*>(frame) : &window;
    }
};

} // namespace

void InstallAutomatedSelectionHooks(AppState& state, WindowMessages& messages) {
    auto host = std::make_shared<AutomatedSelectionHost>(AutomatedSelectionHost{state, messages, nullptr});
    state.Windows.ShowInputSheetCheck = [host](QWidget& caller) { host->Check(caller); };
}

} // namespace selvane::selection
