// The menus of the main window: captions, shortcuts, separators, visibility and enabled state.
#include "project/frmMain.h"

#include "session/AppState.h"
#include "engine/settings/ColorSchemes.h"
#include "platform/desktop/EventGuard.h"
#include "project/ExitKey.h"
#include "project/frmAbout.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>

namespace selvane::project {

namespace {

// One menu entry as data. The members after the caption have defaults, so an entry gives only what
// differs from a visible, enabled item without a shortcut. The order is positional: to hide an
// item that has no shortcut, {} must hold the shortcut's place, as in {"mnuPaste", "Paste", {},
// false}.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut = {};
    bool visible = true;
    bool enabled = true;
};

// The item's action; an item that is not visible is neither shown nor reached by its shortcut.
QAction* AddItem(QMenu* menu, const MenuItem& item) {
    QAction* action = menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(item.shortcut);
    action->setVisible(item.visible);
    action->setEnabled(item.enabled);
    return action;
}

// Makes a menu that the owner deletes but that is in no menu bar yet; the caller adds it.
// Visibility and enabled state go to menuAction(), because that action stands for the menu in the
// bar or in a parent menu. A shortcut in the item is ignored here.
QMenu* AddMenu(QWidget* owner, const MenuItem& item) {
    auto* menu = new QMenu(QString::fromUtf8(item.caption), owner);
    menu->setObjectName(QString::fromLatin1(item.name));
    menu->menuAction()->setObjectName(QString::fromLatin1(item.name));
    menu->menuAction()->setVisible(item.visible);
    menu->menuAction()->setEnabled(item.enabled);
    return menu;
}

// Runs a menu command inside the event guard of its window.
void OnTriggered(QAction* action, QWidget* window, std::function<void()> command) {
    // The window is the context of the connection, so the command, which usually captures that
    // window, is no longer called once the window is destroyed.
    QObject::connect(action, &QAction::triggered, window,
                     [window, command = std::move(command)] { desktop::GuardEvent(window, command); });
}

// The position in this table is the scheme number that CreateSkinMenu applies and stores: Cool
// Green stands at index 3 and is saved as "3". Moving an entry would therefore give saved settings
// another scheme, and the table must have as many entries as ColorSchemeCount.
const MenuItem SkinItems[engine::ColorSchemeCount] = {
    {"mnuDef", "&Default", QKeySequence(Qt::CTRL | Qt::Key_F1)},
    {"mnuMG", "&Mac Grey", QKeySequence(Qt::CTRL | Qt::Key_F2)},
    {"mnuXB", "&XP Blue", QKeySequence(Qt::CTRL | Qt::Key_F3)},
    {"mnuCG", "&Cool Green", QKeySequence(Qt::CTRL | Qt::Key_F4)},
    {"mnuLV", "&Light Violet", QKeySequence(Qt::CTRL | Qt::Key_F5)},
    {"mnuLB", "Light &Brown", QKeySequence(Qt::CTRL | Qt::Key_F6)},
    {"mnuWC", "&Win Classic", QKeySequence(Qt::CTRL | Qt::Key_F7)},
    {"mnuothr", "&Other"},
};

} // namespace

// Runs once, from the constructor, and must come before the settings are loaded: the constructor
// then sets the check mark of mnuSS_, which is null until this method has made it. The order of
// the addMenu calls on the bar is the order in which the menus appear.
void frmMain::CreateMenus() {
    QMenuBar* bar = menuBar();

    QMenu* mnuFi = AddMenu(this, {"mnuFi", "&File"});
    mnuCu_ = AddItem(mnuFi, {"mnuCu", "&New Project", QKeySequence(Qt::CTRL | Qt::Key_U)});
    OnTriggered(mnuCu_, this, [this] { NewProject(); });
    QAction* mnuImport =
        AddItem(mnuFi, {"mnuImport", "&Import Project", QKeySequence(Qt::CTRL | Qt::Key_I), false});
    OnTriggered(mnuImport, this, [this] { ShowImportWindow(); });
    // The item stays hidden, and a hidden item takes no shortcut: Ctrl+I reaches it through the window.
    connect(new QShortcut(mnuImport->shortcut(), this), &QShortcut::activated, mnuImport, &QAction::trigger);
    mnuFi->addSeparator();
    QAction* mnuEx = AddItem(mnuFi, {"mnuEx", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_E)});
    // close() goes through closeEvent, so Exit too is refused when a unit window is kept.
    OnTriggered(mnuEx, this, [this] { close(); });
    ReachExitFromEveryWindow(*mnuEx);
    bar->addMenu(mnuFi);

    QMenu* mnuCatalog = AddMenu(this, {"mnuCatalog", "Catalo&gue"});
    // The generators are reached through functions held in AppState. While one is not set, its
    // item does nothing.
    OnTriggered(AddItem(mnuCatalog, {"mnuQBRAStd", "QBRA Sound Power", {}, false}), this, [this] {
        if (state_.Windows.ShowSoundSheetGenerator)
            state_.Windows.ShowSoundSheetGenerator(*this);
    });
    OnTriggered(AddItem(mnuCatalog, {"mnuQBRADC", "QBRA/QDRU/KRVE Technical Specs. Generator"}), this, [this] {
        if (state_.Windows.ShowCatalogueGenerator)
            state_.Windows.ShowCatalogueGenerator(*this);
    });
    bar->addMenu(mnuCatalog);

    // Shown by the project window once it has loaded, enabled while it is the active window.
    mnuExport_ = AddMenu(this, {"mnuExport", "Data Export", {}, false, false});
    // The first argument becomes ReportName for the report chooser. Of the export items only this
    // one passes true, which hides the project window while the chooser runs.
    OnTriggered(AddItem(mnuExport_, {"mnuSchedule", "Schedule Sheet"}), this,
                [this] { ExportReport("Export", true); });
    mnuExport_->addSeparator();
    OnTriggered(AddItem(mnuExport_, {"mnuPrice", "MLP Price Summary"}), this,
                [this] { ExportReport("PriceForm", false); });
    OnTriggered(AddItem(mnuExport_, {"mnuPriceBreak", "MLP Price Break Up"}), this,
                [this] { ExportReport("PriceBreakUpME", false); });
    mnuExport_->addSeparator();
    OnTriggered(AddItem(mnuExport_, {"mnuOrder", "Order Form [FCU's]"}), this,
                [this] { ExportReport("OrderForm", false); });
    AddItem(mnuExport_, {"mnuOrderControls", "Order Form [Controls]", {}, false, false});
    bar->addMenu(mnuExport_);

    QMenu* mnuVW = AddMenu(this, {"mnuVW", "&View"});
    mnuSS_ = AddItem(mnuVW, {"mnuSS", "S&how Sidebar Menu", QKeySequence(Qt::Key_F3)});
    mnuSS_->setCheckable(true);
    // A checkable action toggles before it emits triggered, so isChecked() is already the wanted
    // state. The setChecked call in the constructor emits no triggered and so does not run this
    // command.
    OnTriggered(mnuSS_, this, [this] { ShowSidebar(mnuSS_->isChecked()); });
    mnuVW->addSeparator();
    OnTriggered(AddItem(mnuVW, {"mnuNor", "&Normal", QKeySequence(Qt::Key_F4)}), this,
                [this] { showNormal(); });
    OnTriggered(AddItem(mnuVW, {"mnuMin", "&Minimize", QKeySequence(Qt::Key_F5)}), this,
                [this] { showMinimized(); });
    OnTriggered(AddItem(mnuVW, {"mnuMax", "M&aximize", QKeySequence(Qt::Key_F6)}), this,
                [this] { showMaximized(); });
    AddItem(mnuVW, {"mnuST", "Show &Toolbar", QKeySequence(Qt::Key_F2), false});
    AddItem(mnuVW, {"mnuSFD", "System &Flow Diagram", QKeySequence(Qt::Key_F7), false});
    bar->addMenu(mnuVW);

    bar->addMenu(AddMenu(this, {"mnuTol", "&Tools", {}, false, false}));

    mnuWIN_ = AddMenu(this, {"mnuWIN", "&Window"});
    AddItem(mnuWIN_, {"mnuTH", "Tile &Horizontally", QKeySequence(Qt::Key_F8), false});
    AddItem(mnuWIN_, {"mnuTV", "Tile &Vertically", QKeySequence(Qt::Key_F9), false});
    AddItem(mnuWIN_, {"mnuCas", "&Cascade", QKeySequence(Qt::Key_F11), false});
    AddItem(mnuWIN_, {"mnuArrIco", "&Arrange Icons", QKeySequence(Qt::Key_F12), false});
    QMenu* mnuAppS = AddMenu(this, {"mnuAppS", "Application Skin"});
    CreateSkinMenu(mnuAppS);
    mnuWIN_->addMenu(mnuAppS);
    // The window list is rebuilt each time the menu is about to open, also when a right click on
    // the child area pops it up, so titles and check mark are current.
    connect(mnuWIN_, &QMenu::aboutToShow, this, [this] { FillWindowList(); });
    bar->addMenu(mnuWIN_);

    QMenu* mnuHLP = AddMenu(this, {"mnuHLP", "&Help"});
    AddItem(mnuHLP, {"mnuCon", "&Contents...", QKeySequence(Qt::CTRL | Qt::Key_F8), false});
    AddItem(mnuHLP, {"mnuSTFD", "&Show Tips For the Day", QKeySequence(Qt::CTRL | Qt::Key_F), false});
    OnTriggered(AddItem(mnuHLP, {"mnuAbt", "&About FCU Selection", QKeySequence(Qt::CTRL | Qt::Key_T)}), this,
                [this] {
                    // exec() returns only when the box has been closed, so the local object
                    // outlives its use and is destroyed right after.
                    frmAbout about(this);
                    about.exec();
                });
    bar->addMenu(mnuHLP);

    mnuOperate_ = AddMenu(this, {"mnuOperate", "&Operate", {}, false, false});
    AddItem(mnuOperate_, {"mnuOperateCopy", "Copy"});
    AddItem(mnuOperate_, {"mnuOperatePaste", "Paste", {}, false});
    AddItem(mnuOperate_, {"mnuOperateSetDefault", "Set Default"});
    AddItem(mnuOperate_, {"mnuOperateDelete", "Delete", {}, false});
    AddItem(mnuOperate_, {"mnuOperatePrint", "Print"});
    bar->addMenu(mnuOperate_);
}

void frmMain::CreateSkinMenu(QMenu* menu) {
    for (int scheme = 0; scheme < engine::ColorSchemeCount; ++scheme) {
        // The scheme number is captured by value, so each item keeps its own. The colours change
        // at once, while the number goes into the settings as text, which the constructor turns
        // back with SchemeNumber at the next start; the file itself is written when the main
        // window closes.
        OnTriggered(AddItem(menu, SkinItems[scheme]), this, [this, scheme] {
            ApplyColorScheme(scheme);
            state_.Settings.ColorScheme = std::to_string(scheme);
        });
    }
}

// The open child windows after the Window menu's own items; the active one is checked.
void frmMain::FillWindowList() {
    // Takes out what the last opening added, the separator included; otherwise the entries would
    // pile up. The menu's own items are not in windowList_ and stay.
    for (QAction* action : std::as_const(windowList_)) {
        mnuWIN_->removeAction(action);
        delete action;
    }
    windowList_.clear();
    const auto windows = mdiArea_->subWindowList();
    if (windows.isEmpty()) {
        return;
    }
    // The separator is added only when there are windows to list, and it is recorded like the
    // entries so that the next call removes it.
    windowList_.append(mnuWIN_->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        // An ampersand of the title (a project named "Smith & Sons") is shown, not taken as a mnemonic.
        QString title = window->windowTitle();
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Numbers start at 1, and the ampersand before the number makes its first digit the
        // mnemonic: a first window titled "Smith & Sons" gives "&1 Smith && Sons", shown as "1
        // Smith & Sons". The title is put in last, so a percent sign in it is not taken for a
        // place marker.
        QAction* action = mnuWIN_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(title));
        action->setCheckable(true);
        action->setChecked(window == mdiArea_->activeSubWindow());
        connect(action, &QAction::triggered, mdiArea_,
                [this, window] { mdiArea_->setActiveSubWindow(window); });
        windowList_.append(action);
    }
}

} // namespace selvane::project
