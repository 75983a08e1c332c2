// The unit windows' choice box showing a value that its list lacks (a stored supply that the region does not
// offer): taking the value away or emptying the list raises no item of the list as its value, and the
// value is drawn as a chosen item's text is, not in the faint colour of a hint.
#include "selection/unitwindow/ChoiceBox.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace selvane::selection;

class ChoiceBoxTest : public QObject {
    Q_OBJECT

private slots:
    void ownValueGoesWithoutChoosingAnItem_data();
    void ownValueGoesWithoutChoosingAnItem();
    void ownValueIsDrawnAsAChosenItem_data();
    void ownValueIsDrawnAsAChosenItem();
};

void ChoiceBoxTest::ownValueGoesWithoutChoosingAnItem_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("ClearItems") << 0;
    QTest::newRow("SetEntry(-1)") << 1;
    QTest::newRow("SetValue(empty)") << 2;
}

// Taking the value away raises one change, to an empty value, and no item is chosen on the way.
void ChoiceBoxTest::ownValueGoesWithoutChoosingAnItem() {
    QFETCH(int, operation);
    ChoiceBox box;
    box.AddItems({"220V/1P/50 Hz."});
    box.SetValue("220V/1P/60 Hz.");
    QStringList changes;
    connect(&box, &ChoiceBox::Changed, &box, [&] { changes << box.Value(); });
    int clicks = 0;
    connect(&box, &ChoiceBox::Clicked, &box, [&] { ++clicks; });
    if (operation == 0) {
        box.ClearItems();
    } else if (operation == 1) {
        box.SetEntry(-1);
    } else {
        box.SetValue({});
    }
    QCOMPARE(changes, QStringList{QString()});
    QCOMPARE(clicks, 0);
    QCOMPARE(box.currentIndex(), -1);
}

void ChoiceBoxTest::ownValueIsDrawnAsAChosenItem_data() {
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

// The item text colour is a pure red in the enabled groups: the value not in the list is drawn in it while
// the box is enabled, and in the disabled text colour while it is not.
void ChoiceBoxTest::ownValueIsDrawnAsAChosenItem() {
    QFETCH(bool, enabled);
    const QColor itemText(220, 0, 0);
    ChoiceBox box;
    QPalette colours = box.palette();
    colours.setColor(QPalette::Active, QPalette::ButtonText, itemText);
    colours.setColor(QPalette::Inactive, QPalette::ButtonText, itemText);
    box.setPalette(colours);
    box.AddItems({"220V/1P/50 Hz."});
    box.SetValue("220V/1P/60 Hz.");
    box.setEnabled(enabled);
    box.resize(160, 24);
    const QImage drawn = box.grab().toImage();
    int red = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            red += pixel.red() > 150 && pixel.green() < 60 && pixel.blue() < 60 ? 1 : 0;
        }
    }
    QCOMPARE(red > 0, enabled);
}

QTEST_MAIN(ChoiceBoxTest)
#include "ChoiceBoxTest.moc"
