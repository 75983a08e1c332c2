// Room by the text a control shows: a padded caption gives up its blanks, a value box keeps room for its
// widest value, in windows opened at the least size their layouts allow.
#include "platform/desktop/TextRoom.h"
#include "tests/fixtures/WindowFit.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace selvane;

namespace {

// A window at its least size, as a layout squeezes it.
void ShowSqueezed(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSizeHint());
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), window.minimumSizeHint());
}

} // namespace

class TextRoomTest : public QObject {
    Q_OBJECT

private slots:
    void paddedCaptionShrinksToItsText_data();
    void paddedCaptionShrinksToItsText();
    void boxKeepsRoomForItsWidestValue_data();
    void boxKeepsRoomForItsWidestValue();
};

void TextRoomTest::paddedCaptionShrinksToItsText_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("padded");
    QTest::newRow("blanks after the text") << "WFR          " << true;
    QTest::newRow("blanks after two words") << "Total Duty      " << true;
    QTest::newRow("no blanks") << "Sensible Duty" << false;
    QTest::newRow("blanks before the text only") << "   LWT" << false;
    QTest::newRow("blanks only") << "      " << false;
}

// The button asks for the room of its shown text only, and shows that text whole at the window's least size;
// a caption without trailing blanks keeps what it asked for.
void TextRoomTest::paddedCaptionShrinksToItsText() {
    QFETCH(QString, caption);
    QFETCH(bool, padded);
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* button = new QRadioButton(caption, &window);
    button->setObjectName(QStringLiteral("optCaption"));
    layout->addWidget(button, 0, 0);
    layout->addWidget(new QLineEdit(&window), 0, 1);
    const int asked = button->sizeHint().width();

    desktop::ShrinkPaddedCaptions(window);
    ShowSqueezed(window);

    QCOMPARE(button->width() < asked, padded);
    const testing::WindowFitCheck check = testing::CheckWindowFit(window);
    QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(QLatin1Char('\n'))));
}

void TextRoomTest::boxKeepsRoomForItsWidestValue_data() {
    QTest::addColumn<QString>("widest");
    QTest::addColumn<QMargins>("textMargins");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<int>("pointSize"); // 0: the application's
    QTest::newRow("a duty") << "80000" << QMargins() << true << 0;
    QTest::newRow("a flow") << "1234.5" << QMargins() << true << 0;
    QTest::newRow("text margins") << "149.451" << QMargins(6, 0, 9, 0) << true << 0;
    QTest::newRow("no frame") << "44.6" << QMargins() << false << 0;
    QTest::newRow("a large font") << "1234.5" << QMargins() << true << 20;
}

// Squeezed beside a box that takes what it can, the box still shows its widest value whole, without
// scrolling it; a narrower value too.
void TextRoomTest::boxKeepsRoomForItsWidestValue() {
    QFETCH(QString, widest);
    QFETCH(QMargins, textMargins);
    QFETCH(bool, frame);
    QFETCH(int, pointSize);
    QWidget window;
    auto* layout = new QGridLayout(&window);
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("txtValue"));
    box->setTextMargins(textMargins);
    box->setFrame(frame);
    if (pointSize > 0) {
        QFont font = box->font();
        font.setPointSize(pointSize);
        box->setFont(font);
    }
    layout->addWidget(box, 0, 0);
    layout->addWidget(new QLineEdit(&window), 0, 1);

    desktop::KeepRoomFor(*box, widest);
    ShowSqueezed(window);

    for (const QString& text : {widest, widest.left(2)}) {
        box->setText(text);
        const testing::WindowFitCheck check = testing::CheckWindowFit(window);
        QVERIFY2(check.checked.contains(QStringLiteral("txtValue")), qPrintable(text));
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TextRoomTest)
#include "TextRoomTest.moc"
