#include "project/frmMain.h"

#include "engine/settings/ColorSchemes.h"
#include "engine/settings/UserSettings.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/SystemColors.h"
#include "project/explorer/frmMenu.h"
#include "session/AppState.h"
#include "session/ProgramVersion.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

namespace selvane::project {

namespace {

// Area colour of the multiple-document area: RGB(153, 153, 204).
const QColor AreaColor(153, 153, 204);
// Width of the project explorer side bar (2865 twips).
constexpr int SidebarWidth = 191;

QString SettingsPath(const AppState& state) {
    return QString::fromStdString(state.SettingsFile.string());
}

} // namespace

frmMain::frmMain(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VEXA - Fan Coil Unit Selection"));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A child window that reaches beyond the area (the unit window in a small main window) is scrolled to.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    // The project explorer's place at the left edge.
    sidebar_ = new QDockWidget(this);
    sidebar_->setObjectName(QStringLiteral("dockSidebar"));
    sidebar_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // No title bar: the explorer carries its own caption. The empty stand-in gets an (empty) layout, so
    // that it asks for no room at all: a widget without one has no size hint (-1 x -1), which the dock
    // would add to its minimum height and warn of a negative size.
    auto* noTitleBar = new QWidget(sidebar_);
    new QHBoxLayout(noTitleBar);
    sidebar_->setTitleBarWidget(noTitleBar);
    auto* explorerPlace = new QWidget(sidebar_);
    explorerPlace->setFixedWidth(SidebarWidth);
    // The explorer window goes into this layout.
    auto* explorerLayout = new QVBoxLayout(explorerPlace);
    explorerLayout->setContentsMargins(0, 0, 0, 0);
    sidebar_->setWidget(explorerPlace);
    addDockWidget(Qt::LeftDockWidgetArea, sidebar_);

    auto* stbMain = new QStatusBar(this);
    stbMain->setObjectName(QStringLiteral("stbMain"));
    versionPanel_ = new QLabel(stbMain);
    versionPanel_->setObjectName(QStringLiteral("stbMainPanel1"));
    stbMain->addWidget(versionPanel_, 1);
    auto* secondPanel = new QLabel(stbMain);
    secondPanel->setObjectName(QStringLiteral("stbMainPanel2"));
    stbMain->addPermanentWidget(secondPanel);
    setStatusBar(stbMain);

    CreateMenus();
    // The explorer follows the unit file of a project whose unit was stored or deleted; one not loaded yet
    // reads the files when it loads.
    state_.Windows.UnitsChanged = [main = QPointer<frmMain>(this)](const std::string& projectName) {
        if (main != nullptr && !main->explorer_.isNull()) {
            main->explorer_->RelistUnits(projectName);
        }
    };
    connect(mdiArea_, &QWidget::customContextMenuRequested, this, [this] { mnuWIN_->popup(QCursor::pos()); });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &frmMain::SubWindowActivated);

    // Load, in this order: settings, side bar check mark, saved system colours, colour scheme, area colour,
    // the window itself, the side bar.
    state_.Settings = engine::UserSettings{};
    std::string unreadReason;
    const auto loaded = engine::LoadSettings(state_.SettingsFile, state_.Settings, &unreadReason);
    if (loaded == engine::SettingsLoad::Unread) {
        unreadSettings_ = state_.Settings;
    }
    mnuSS_->setChecked(state_.Settings.SidebarShown == "True");
    state_.SavedSysColors = desktop::ReadSystemColors();
    ApplyColorScheme(engine::SchemeNumber(state_.Settings.ColorScheme).value_or(-1));
    mdiArea_->setBackground(AreaColor);
    showMaximized();
    if (state_.Settings.SidebarShown == "True") {
        ShowSidebar(true);
    } else {
        sidebar_->hide();
    }

    if (loaded == engine::SettingsLoad::Unread) {
        desktop::CreateMessageBox(
            this, QMessageBox::Information,
            QStringLiteral("The settings file %1 could not be read: %2. The default settings are used; the file "
                           "is left as it is unless you change a setting.")
                .arg(SettingsPath(state_), QString::fromStdString(unreadReason)))
            ->open();
    }
    if (loaded == engine::SettingsLoad::Damaged) {
        desktop::CreateMessageBox(
            this, QMessageBox::Information,
            QStringLiteral("The settings file %1 could not be read. The default settings are "
                           "used; the file is written anew when the program ends.")
                .arg(SettingsPath(state_)))
            ->open();
    }
}

void frmMain::ApplyColorScheme(int scheme) {
    const auto colors = engine::ColorSchemeColors(scheme);
    if (!colors) {
        return;
    }
    state_.SchemeColors = *colors;
    desktop::SetSystemColors(state_.SchemeColors);
}

void frmMain::ShowSidebar(bool shown) {
    if (shown) {
        Explorer();
    }
    sidebar_->setVisible(shown);
    state_.Settings.SidebarShown = shown ? "True" : "False";
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        versionPanel_->setText(QString::fromStdString(StatusBarVersionText(CurrentVersion())));
    }
    QMainWindow::changeEvent(event);
}

// A unit window that adds or edits a unit asks first: kept, the program goes on.
void frmMain::closeEvent(QCloseEvent* event) {
    bool kept = false;
    desktop::GuardEvent(this, [this, &kept] {
        kept =
            state_.Windows.CloseUnitWindows && !state_.Windows.CloseUnitWindows(*this, "Ending the program");
    });
    if (kept) {
        event->ignore();
        return;
    }
    desktop::GuardEvent(this, [this] {
        mdiArea_->closeAllSubWindows();
        // A file that could not be read is not replaced by settings nobody changed.
        const bool keepFile = unreadSettings_ && *unreadSettings_ == state_.Settings;
        if (const auto error = keepFile ? std::nullopt : engine::SaveSettings(state_.SettingsFile, state_.Settings)) {
            desktop::ShowMessageBox(
                this, QMessageBox::Warning,
                QStringLiteral("The settings could not be saved. %1").arg(QString::fromStdString(*error)));
        }
        state_.SchemeColors = state_.SavedSysColors;
        desktop::SetSystemColors(state_.SchemeColors);
    });
    event->accept();
    QCoreApplication::quit();
}

} // namespace selvane::project
