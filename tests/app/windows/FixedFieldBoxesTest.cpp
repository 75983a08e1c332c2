// Every box whose text goes into a fixed-width field of the project files takes no more than that field
// holds, in the Windows-1252 bytes the files use: what the engineer types beyond it is refused as it is
// typed, and a text the program puts in (a sheet row's, a stored one's) is held to the same width, so that
// what is stored is what the box shows. A table over the boxes of the project header, the defaults tab and
// both unit windows.

#include "tests/app/windows/ProgramWindowsFixture.h"

#include "platform/runtime/Codepage.h"

#include <QLineEdit>
#include <QtTest>

using namespace selvane;

namespace {

// A text of Windows-1252 letters beyond ASCII, longer than `length` characters.
QString LongText(int length) {
    QString text;
    while (text.size() <= length) {
        text += QStringLiteral("Lobby ñé Zürich 1234567890 ");
    }
    return text;
}

// Types the text key by key, as a keyboard with these letters does.
void TypeKeys(QWidget* box, const QString& text) {
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

} // namespace

class FixedFieldBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareProgramWindowsTest(); }

    void boxTakesNoMoreThanItsField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("lead"); // typed before the long text, and shown beside the field's width
        QTest::addColumn<int>("width");    // the field's width in the file, in bytes
        QTest::addColumn<bool>("typed");   // typed by the engineer, or put in by the program
        const struct {
            const char* window;
            const char* box;
            const char* lead;
            int width;
            bool typed;
        } rows[] = {
            {"new project", "txtProj", "", 30, true},
            {"project header", "txtLoc", "", 30, true},
            {"project header", "txtEngr", "", 20, true},
            {"project header", "txtContract", "", 25, true},
            {"project header", "txtSold", "", 25, true},
            {"project header", "txtStatus", "", 20, true},
            {"project header", "txtCPO", "", 15, true},
            {"project header", "txtYCN", "", 15, true},
            {"project header", "txtRem", "", 250, true},         // typed over the blank it is shown behind
            {"project header", "txtRem", " ", 250, true},        // typed behind that blank
            {"defaults tab", "txtUnitTag", "", 12, true},
            {"defaults tab", "txtUnitLoc", "", 20, false}, // hidden: only stored defaults fill it
            {"unit window", "txtUnitTag", "", 12, true},
            {"unit window", "txtUnitLoc", "", 20, true},
            {"multi-unit window", "txtUnitTag", "", 12, false}, // a sheet row's
            {"multi-unit window", "txtUnitLoc", "", 20, false},
        };
        for (const auto& row : rows) {
            QTest::addRow("%s %s%s", row.window, row.box, *row.lead != '\0' ? " behind its blank" : "")
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.box) << QString::fromLatin1(row.lead)
                << row.width << row.typed;
        }
    }

    void boxTakesNoMoreThanItsField() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, lead);
        QFETCH(int, width);
        QFETCH(bool, typed);
        ProgramWindowsFixture program;
        QWidget* shown = nullptr;
        if (window == QLatin1String("new project")) {
            program.Main().findChild<QAction*>(QStringLiteral("mnuCu"))->trigger();
            shown = program.Main().ProjectWindow();
        } else if (window == QLatin1String("project header")) {
            shown = program.ProjectWindow();
            Named<QAbstractButton>(shown, "cmdEdit")->click();
        } else if (window == QLatin1String("defaults tab")) {
            shown = program.ProjectWindow();
            Named<QTabWidget>(shown, "sstProject")->setCurrentIndex(1);
        } else if (window == QLatin1String("unit window")) {
            shown = program.UnitWindow();
            QVERIFY(shown != nullptr);
            Named<QAbstractButton>(shown, "cmdAdd")->click();
        } else {
            auto* multi = program.MultiUnitWindow();
            QVERIFY(multi != nullptr);
            multi->AddNew();
            shown = multi;
        }
        QVERIFY(shown != nullptr);
        auto* input = Named<QLineEdit>(shown, box.toLatin1().constData());
        const QString text = lead + LongText(width);
        if (typed) {
            QVERIFY(input->isVisible() && input->isEnabled());
            input->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
            TypeKeys(input, text);
        } else {
            input->setText(text);
        }
        QCOMPARE(input->text(), text.left(lead.size() + width));
        QCOMPARE(rt::Utf8ToWindows1252(input->text().toStdString()).size(),
                 static_cast<std::size_t>(lead.size() + width));
    }
};

QTEST_MAIN(FixedFieldBoxesTest)
#include "FixedFieldBoxesTest.moc"
