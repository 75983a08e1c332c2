#include "platform/desktop/ButtonFocus.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/IsFormLoaded.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/desktop/SystemColors.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>

using namespace selvane::desktop;

class WindowServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Selvane")); }
    void isFormLoaded();
    void systemColorsPaintThePalette();
    void schemeTextStaysReadable_data();
    void schemeTextStaysReadable();
    void eventErrorIsShownAndTheProgramGoesOn();
    void messageBoxStaysOnTheScreen_data();
    void messageBoxStaysOnTheScreen();
    void writtenFileIsNamedInTheStatusBar();
    void writtenFileLineGoesWhenTheNextDocumentStarts();
    void clickedButtonTakesTheFocusFirst_data();
    void clickedButtonTakesTheFocusFirst();
};

void WindowServicesTest::isFormLoaded() {
    QVERIFY(!IsFormLoaded(QStringLiteral("frmProject")));

    QMdiArea area;
    area.setObjectName(QStringLiteral("frmMain"));
    auto* project = new QWidget;
    project->setObjectName(QStringLiteral("frmProject"));
    area.addSubWindow(project);
    auto* label = new QLabel(&area);
    label->setObjectName(QStringLiteral("frmLabel"));
    QWidget hidden;
    hidden.setObjectName(QStringLiteral("frmAbout"));

    QVERIFY(IsFormLoaded(QStringLiteral("frmMain")));     // a top-level window
    QVERIFY(IsFormLoaded(QStringLiteral("frmProject")));  // a child window of the multiple-document area
    QVERIFY(IsFormLoaded(QStringLiteral("frmAbout")));    // loaded, never shown
    QVERIFY(!IsFormLoaded(QStringLiteral("frmproject"))); // names compare exactly
    QVERIFY(!IsFormLoaded(QStringLiteral("frmLabel")));   // a control is not a window

    delete project->parentWidget();
    QVERIFY(!IsFormLoaded(QStringLiteral("frmProject")));
}

void WindowServicesTest::systemColorsPaintThePalette() {
    const SystemColors saved = ReadSystemColors();
    const SystemColors scheme = {0xCED6DA, 0xCED6DB, 0x9BA3A7, 0xDFE7EB};

    SetSystemColors(scheme);

    QCOMPARE(ReadSystemColors(), scheme);
    QMenu menu;
    QPushButton button;
    menu.ensurePolished();
    button.ensurePolished();
    QCOMPARE(menu.palette().color(QPalette::Window), QColor(218, 214, 206));
    QCOMPARE(button.palette().color(QPalette::Button), QColor(219, 214, 206));
    QCOMPARE(button.palette().color(QPalette::Window), QColor(219, 214, 206));
    QCOMPARE(button.palette().color(QPalette::Dark), QColor(167, 163, 155));
    QCOMPARE(button.palette().color(QPalette::Light), QColor(235, 231, 223));
    // The menu colour stays on the menus.
    QVERIFY(button.palette().color(QPalette::Base) != QColor(218, 214, 206));

    SetSystemColors(saved);
    QCOMPARE(ReadSystemColors(), saved);
}

void WindowServicesTest::schemeTextStaysReadable_data() {
    QTest::addColumn<QColor>("desktopBackground");
    QTest::addColumn<QColor>("desktopText");
    QTest::addColumn<QColor>("textUnderScheme");
    QTest::newRow("light desktop keeps its text")
        << QColor(239, 239, 239) << QColor(20, 20, 40) << QColor(20, 20, 40);
    QTest::newRow("dark desktop text turns dark")
        << QColor(53, 53, 53) << QColor(252, 252, 252) << QColor(Qt::black);
}

// The light scheme colours must not hide the text of a desktop whose own palette is dark.
void WindowServicesTest::schemeTextStaysReadable() {
    QFETCH(QColor, desktopBackground);
    QFETCH(QColor, desktopText);
    QFETCH(QColor, textUnderScheme);
    const QPalette original = QApplication::palette();
    QPalette desktop = original;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        desktop.setColor(role, desktopBackground);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        desktop.setColor(role, desktopText);
    }
    QApplication::setPalette(desktop);
    SetSystemColors(ReadSystemColors());
    const SystemColors saved = ReadSystemColors();

    SetSystemColors({0xFBE5D3, 0xFBE5D3, 0xFEBC8B, 0xFFFFFF}); // XP Blue
    QMenu menu;
    QPushButton button;
    menu.ensurePolished();
    button.ensurePolished();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
        QCOMPARE(button.palette().color(QPalette::Active, role), textUnderScheme);
        QCOMPARE(button.palette().color(QPalette::Inactive, role), textUnderScheme);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        QCOMPARE(menu.palette().color(QPalette::Active, role), textUnderScheme);
    }

    // Given back, the desktop's colours show its text light or dark as before.
    SetSystemColors(saved);
    QPushButton restored;
    restored.ensurePolished();
    QCOMPARE(restored.palette().color(QPalette::Button), desktopBackground);
    QCOMPARE(restored.palette().color(QPalette::ButtonText).lightness() >= 128,
             desktopText.lightness() >= 128);
    QApplication::setPalette(original);
    SetSystemColors(ReadSystemColors());
}

void WindowServicesTest::eventErrorIsShownAndTheProgramGoesOn() {
    QWidget window;
    QString shownTitle;
    QString shownText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        shownTitle = box->windowTitle();
        shownText = box->text();
        box->accept();
    });
    bool after = false;
    GuardEvent(&window, [] { throw std::runtime_error("The unit file could not be read."); });
    after = true;
    QVERIFY(after);
    QCOMPARE(shownTitle, QStringLiteral("Selvane"));
    QCOMPARE(shownText, QStringLiteral("The unit file could not be read."));
}

void WindowServicesTest::messageBoxStaysOnTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    QStringList units;
    for (int unit = 1; unit <= 120; ++unit) {
        units << QStringLiteral("FCU-%1: no valve within the authority band")
                     .arg(unit, 3, 10, QLatin1Char('0'));
    }
    QTest::newRow("a line per unit of 120 units") << units.join(QLatin1Char('\n')) << true;
    QTest::newRow("one long paragraph") << QStringLiteral("The unit was not rated. ").repeated(400) << true;
    QTest::newRow("one line") << QStringLiteral("Valve selections are saved") << false;
}

// However long the text, the box with its OK button lies on the screen; a long text scrolls inside it and
// stays the box's text, whole.
void WindowServicesTest::messageBoxStaysOnTheScreen() {
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QMessageBox* box = CreateMessageBox(&parent, QMessageBox::Information, text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QRect screen = box->screen()->availableGeometry();
    QCOMPARE(box->text(), text);
    QVERIFY2(
        box->frameGeometry().height() <= screen.height(),
        qPrintable(QStringLiteral("box %1 high on a screen of %2").arg(box->height()).arg(screen.height())));
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    QVERIFY(ok->isVisible());
    QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
    auto* scroll = box->findChild<QScrollArea*>(QStringLiteral("messageScroll"));
    QCOMPARE(scroll != nullptr, scrolls);
    if (scrolls) {
        QVERIFY(scroll->isVisible());
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(qobject_cast<QLabel*>(scroll->widget())->text(), text);
    }
    box->close();
}

// Every document opened names its file in the main window's status bar, also when nothing opens it.
void WindowServicesTest::writtenFileIsNamedInTheStatusBar() {
    QMainWindow main;
    main.setStatusBar(new QStatusBar);
    main.show();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "Reports" / "Tower Price Summary.xlsx";
    QVERIFY(OpenDocument(file));
    QCOMPARE(main.statusBar()->currentMessage(),
             QStringLiteral("File written: %1").arg(QString::fromStdString(file.string())));
}

// A command that writes a document starts by taking the line of the earlier one away, so that a command that
// fails leaves no line naming another file; a message of another kind stays.
void WindowServicesTest::writtenFileLineGoesWhenTheNextDocumentStarts() {
    QMainWindow main;
    main.setStatusBar(new QStatusBar);
    main.show();
    QVERIFY(OpenDocument(std::filesystem::temp_directory_path() / "Reports" / "Tower Order Form.xlsx"));
    ClearWrittenDocument();
    QCOMPARE(main.statusBar()->currentMessage(), QString());
    main.statusBar()->showMessage(QStringLiteral("Printing page 2"));
    ClearWrittenDocument();
    QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("Printing page 2"));
}

void WindowServicesTest::clickedButtonTakesTheFocusFirst_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("takesFocus");
    QTest::newRow("tool button") << QStringLiteral("tool") << true;
    QTest::newRow("push button") << QStringLiteral("push") << true;
    QTest::newRow("check box") << QStringLiteral("check") << true;
    QTest::newRow("tool button made to take no focus") << QStringLiteral("nofocus") << false;
}

// A click with the mouse on a button leaves the box that had the focus before the button's click runs, as
// the box's leave rule needs; a button made to take no focus leaves the focus where it was.
void WindowServicesTest::clickedButtonTakesTheFocusFirst() {
    QFETCH(QString, kind);
    QFETCH(bool, takesFocus);
    ButtonsTakeFocusOnClick(*qApp);
    ButtonsTakeFocusOnClick(*qApp); // once is enough; again changes nothing

    // Declared before the window: closing the window at the end moves the focus once more, which the
    // handler below notes. The handlers copy the controls' addresses, whose variables end before the window.
    QStringList order;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(box);
    QAbstractButton* button = nullptr;
    if (kind == QLatin1String("push")) {
        button = new QPushButton(QStringLiteral("Execute"), &window);
    } else if (kind == QLatin1String("check")) {
        button = new QCheckBox(QStringLiteral("Filter"), &window);
    } else {
        button = new QToolButton(&window);
        button->setText(QStringLiteral("Execute"));
        if (kind == QLatin1String("nofocus")) {
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
    layout->addWidget(button);
    connect(qApp, &QApplication::focusChanged, &window, [&order, box](QWidget* old, QWidget*) {
        if (old == box) {
            order << QStringLiteral("box left");
        }
    });
    connect(button, &QAbstractButton::clicked, &window, [&order, box, button, takesFocus] {
        order << QStringLiteral("clicked");
        QVERIFY(QApplication::focusWidget() == (takesFocus ? button : static_cast<QWidget*>(box)));
    });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(order, takesFocus ? QStringList({QStringLiteral("box left"), QStringLiteral("clicked")})
                               : QStringList({QStringLiteral("clicked")}));
    QCOMPARE(QApplication::focusWidget(), takesFocus ? static_cast<QWidget*>(button) : box);
    // Tab still reaches the button.
    if (takesFocus) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
    }
}

QTEST_MAIN(WindowServicesTest)
#include "WindowServicesTest.moc"
