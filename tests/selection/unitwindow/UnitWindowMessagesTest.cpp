// The messages of the fan look-ups reach the unit window once per command: a search or a pick of a ducted
// unit at an ESP that some of its fan curves do not reach says "Please check the ESP." once, naming the
// sizes and speeds concerned, however many look-ups gave it.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class UnitWindowMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void checkTheEspOncePerCommand_data();
    void checkTheEspOncePerCommand();
};

void UnitWindowMessagesTest::checkTheEspOncePerCommand_data() {
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("told");
    // 0.45 in.wg lies beyond the bands of the smaller sizes at the lower speeds.
    QTest::newRow("search at Medium speed")
        << "Medium" << false
        << "Please check the ESP.\nIt concerns size 08 at Medium speed, size 10 at Medium speed, size 12 at "
           "Medium speed.";
    QTest::newRow("pick at High speed, rated at all three")
        << "High" << true
        << "Please check the ESP.\nIt concerns size 08 at Medium speed, size 08 at Low speed.";
}

void UnitWindowMessagesTest::checkTheEspOncePerCommand() {
    QFETCH(QString, speed);
    QFETCH(bool, pick);
    QFETCH(QString, told);
    engine::DefaultsRecord defaults = WideBand(QdruImperial());
    defaults.esp = 0.45f; // in.wg
    defaults.Speed = speed.toStdString();
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    Activate(window.get());
    Find<QTabWidget>(window.get(), "sstFCU")->setCurrentIndex(1);
    window->AddNew();
    bed.messages.shown.clear();
    window->Execute();
    if (pick) {
        QVERIFY2(!GridText(window.get(), 2, 1).trimmed().isEmpty(), "no candidate listed");
        bed.messages.shown.clear();
        Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
        window->Pick();
    }
    QStringList espMessages;
    for (const QString& text : bed.messages.Texts()) {
        if (text.startsWith(QStringLiteral("Please check the ESP."))) {
            espMessages << text;
        }
    }
    QCOMPARE(espMessages, QStringList{told});
}

QTEST_MAIN(UnitWindowMessagesTest)
#include "UnitWindowMessagesTest.moc"
