// A unit priced through both unit windows on the demo databases, in region E and in region U: the candidate
// grid shows the model price that the pick stores, and the stored option and special-request prices are
// those of the ticked items in the region's own tables (optEU and sqsEU in region E, opt and sqs in region
// U), read here straight from the product database. A QDRU unit is priced by the same QDRU rules in both
// regions: its CE mark and its heater with terminal box too.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/unitwindow/ChoiceBox.h"

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class RegionPricingTest : public QObject {
    Q_OBJECT

private slots:
    void pricedWhole_data();
    void pricedWhole();
    void editedUnitIsPricedAnew();
};

namespace {

// A ticked item and the row of the region's table that prices it: an option code (a KRVE one of the unit's
// range), a special request by its text, or a fin coating by its coating ("Rem") and the coil's rows key.
struct PricedItem {
    enum Kind { Option, KrveOption, Request, FinCoating };
    Kind kind;
    QString text;
    QString row;
};

// The price of the item in the column of the unit's size in the region's table, straight from the demo
// database.
double TablePrice(const PricedItem& item, const engine::UnitRecord& unit, const QString& region) {
    const std::string options = region == "E" ? "optEU" : "opt";
    const std::string requests = region == "E" ? "sqsEU" : "sqs";
    db::Connection product;
    db::OpenConnection(product, std::filesystem::path(SELVANE_PROGRAM_DIR) / "FCU.dat");
    const std::string size = rt::Trim(unit.model);
    const std::string series = rt::Trim(unit.series);
    db::Recordset rows;
    switch (item.kind) {
    case PricedItem::Option:
        db::OpenRecordset(rows, product,
                          "Select \"" + size + "\" From " + options + " where Opt = ? and series = ?",
                          {db::Value(item.row.toStdString()), db::Value(series)});
        break;
    case PricedItem::KrveOption:
        db::OpenRecordset(
            rows, product,
            "Select \"" + size + "\" From " + options + " where Opt = ? and series = ? and range = ?",
            {db::Value(item.row.toStdString()), db::Value(series), db::Value(rt::Trim(unit.range))});
        break;
    case PricedItem::Request:
        db::OpenRecordset(rows, product,
                          "Select \"" + size + "\" From " + requests + " where SQ = ? and series = ?",
                          {db::Value(item.row.toStdString()), db::Value(series)});
        break;
    case PricedItem::FinCoating: {
        const std::string rowsKey = rt::Trim(unit.CoilType) == "HC" ? "A" : std::to_string(unit.rows);
        db::OpenRecordset(rows, product,
                          "Select \"" + size + "\" From " + requests +
                              " where SQ = ? and Rem = ? and series = ?",
                          {db::Value(rowsKey), db::Value(item.row.toStdString()), db::Value(series)});
        break;
    }
    }
    if (rows.IsEOF() || rows.Field(0).IsNull()) {
        qFatal("no price of %s for size %s", qPrintable(item.text), size.c_str());
    }
    return rows.Field(0).AsDouble();
}

double TableTotal(const QList<PricedItem>& items, PricedItem::Kind kind, const engine::UnitRecord& unit,
                  const QString& region) {
    double total = 0;
    for (const PricedItem& item : items) {
        const bool option = item.kind == PricedItem::Option || item.kind == PricedItem::KrveOption;
        if (option == (kind == PricedItem::Option)) {
            total += TablePrice(item, unit, region);
        }
    }
    return total;
}

// The defaults of a project of the series; a KRVE row names its range ("KRVE HW").
engine::DefaultsRecord Fixture(const QString& series) {
    engine::DefaultsRecord d = series == "QDRU"            ? QdruImperial()
                               : series.startsWith("KRVE") ? KrveInternationalCc()
                                                           : QbraImperialVc();
    d.range = series.startsWith("KRVE") ? series.mid(5).toStdString() : "CB";
    return WideBand(d);
}

// Exactly the items ticked (Add New ticks the QDRU CE mark by its place).
void Tick(QWidget* window, const QList<PricedItem>& items) {
    auto* options = Find<CheckListBox>(window, "lstOption");
    auto* requests = Find<CheckListBox>(window, "lstSQ");
    for (CheckListBox* list : {options, requests}) {
        for (int position = 0; position < list->count(); ++position) {
            list->SetChecked(position, false);
        }
    }
    for (const PricedItem& item : items) {
        const bool option = item.kind == PricedItem::Option || item.kind == PricedItem::KrveOption;
        CheckListBox* list = option ? options : requests;
        list->SetChecked(Position(list, item.text), true);
    }
}

QString Shown(double price) {
    return QString::fromStdString(rt::Format(price, "##,##0.00"));
}

// Execute, a double click on the first candidate and, in the single-unit window, Update: the grid's price
// of the candidate picked.
double ExecutePickAndStore(frmFCUSelect& window, RecordingMessages& messages) {
    messages.answers = {true, true, true, true};
    window.Execute();
    auto* grid = Find<QTableWidget>(&window, "fgModel");
    if (grid->rowCount() <= 2 || GridText(&window, 2, 1).isEmpty()) {
        qFatal("no candidate: %s", qPrintable(messages.Texts().join(" | ")));
    }
    const double listed = GridText(&window, 2, 12).toDouble();
    grid->setCurrentCell(2, 1);
    window.Pick();
    if (window.Variant().hasEditorButtons) {
        window.Update();
    }
    return listed;
}

} // namespace

Q_DECLARE_METATYPE(PricedItem)

void RegionPricingTest::pricedWhole_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QList<PricedItem>>("items");
    const QList<PricedItem> none;
    // A unit with a 25 mm aluminium filter, gold fins and a powder-coated casing.
    const QList<PricedItem> qbra{
        {PricedItem::Option, "25mm Al Filter media with Rail", "F2"},
        {PricedItem::FinCoating, "Gold Fin", "Blk"},
        {PricedItem::Request, "Powder Coating for Casing", "Powder Coating for Casing"}};
    const QList<PricedItem> qbraPanAndMotor{
        {PricedItem::Option, "Extended Drain Pan", "E"},
        {PricedItem::Option, "IP54 50 Hz.", "B5"},
        {PricedItem::FinCoating, "Blue Fin", "Blue"},
        {PricedItem::Request, "Stainless Steel Drain Pan", "Extended Stainless Steel Drain Pan"}};
    QTest::newRow("QbraNothing") << "E"
                                 << "QBRA" << none;
    QTest::newRow("QbraFilterGoldFinPowder") << "E"
                                             << "QBRA" << qbra;
    QTest::newRow("QbraPanMotorFinDrainPan") << "E"
                                             << "QBRA" << qbraPanAndMotor;
    // QDRU by its own rules in both regions: the CE mark and the heater with terminal box are priced.
    const QList<PricedItem> qdruCeMark{{PricedItem::Option, "CE MARK", "CE"}};
    const QList<PricedItem> qdruHeater{
        {PricedItem::Request, "Heater Element 220v/50 Hz with Terminal Box", "Heater"}};
    const QList<PricedItem> qdruPanFilterFinPowder{
        {PricedItem::Option, "Extended Drain Pan", "E"},
        {PricedItem::Option, "25mm Al Filter media with Rail", "F2"},
        {PricedItem::FinCoating, "Blue Fin", "Blue"},
        {PricedItem::Request, "Powder Coating for Casing", "Powder Coating for Casing"}};
    const QList<PricedItem> qdruEveryItem{
        {PricedItem::Option, "Extended Drain Pan", "E"},
        {PricedItem::Option, "25mm Al Filter media with Rail", "F2"},
        {PricedItem::Option, "IP54 50 Hz.", "B5"},
        {PricedItem::Option, "CE MARK", "CE"},
        {PricedItem::FinCoating, "Gold Fin", "Black"},
        {PricedItem::Request, "Heater Element 220v/50 Hz with Terminal Box", "Heater"},
        {PricedItem::Request, "Powder Coating for Casing", "Powder Coating for Casing"},
        {PricedItem::Request, "Stainless Steel Drain Pan", "Extended Stainless Steel Drain Pan"}};
    for (const QString region : {"E", "U"}) {
        QTest::newRow(qPrintable("QdruNothing" + region)) << region << "QDRU" << none;
        QTest::newRow(qPrintable("QdruCeMark" + region)) << region << "QDRU" << qdruCeMark;
        QTest::newRow(qPrintable("QdruHeaterWithTerminalBox" + region)) << region << "QDRU" << qdruHeater;
        QTest::newRow(qPrintable("QdruPanFilterFinPowder" + region))
            << region << "QDRU" << qdruPanFilterFinPowder;
        QTest::newRow(qPrintable("QdruEveryItem" + region)) << region << "QDRU" << qdruEveryItem;
    }
    // KRVE options by the unit's range and size, from the region's option table.
    const QList<PricedItem> krveHighWall{{PricedItem::KrveOption, "Carbon Filter", "CF"},
                                         {PricedItem::KrveOption, "2 Way Valve", "V2"}};
    const QList<PricedItem> krveCassette{{PricedItem::KrveOption, "3 Way Valve", "V3"}};
    QTest::newRow("KrveHighWall") << "E"
                                  << "KRVE HW" << none;
    QTest::newRow("KrveHighWallFilterValve") << "E"
                                             << "KRVE HW" << krveHighWall;
    QTest::newRow("KrveCassetteValve") << "E"
                                       << "KRVE CC" << krveCassette;
}

void RegionPricingTest::pricedWhole() {
    QFETCH(QString, region);
    QFETCH(QString, series);
    QFETCH(QList<PricedItem>, items);
    for (const UnitWindowVariant* variant : {&kSingleUnitWindow, &kMultiUnitWindow}) {
        const QString window = QString::fromUtf8(variant->formName);
        UnitWindowTestBed bed;
        bed.state.RegionCode = region.toStdString();
        bed.WriteProject("Tower", Fixture(series));
        auto unitWindow = bed.Open("Tower", *variant);
        QVERIFY(unitWindow != nullptr);
        unitWindow->AddNew();
        Find<QLineEdit>(unitWindow.get(), "txtUnitTag")->setText("EU-1");
        Tick(unitWindow.get(), items);
        const double listed = ExecutePickAndStore(*unitWindow, bed.messages);

        const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "EU-1");
        QVERIFY2(stored.has_value(), qPrintable(window + ": " + bed.messages.Texts().join(" | ")));
        const double options = TableTotal(items, PricedItem::Option, *stored, region);
        const double requests = TableTotal(items, PricedItem::Request, *stored, region);
        QVERIFY2(listed > 0, qPrintable(window));
        QCOMPARE(rt::Val(stored->UnitMLP), listed);
        QCOMPARE(rt::Val(stored->OptMLP), options);
        QCOMPARE(rt::Val(stored->SQMlp), requests);
        QCOMPARE(Find<QLabel>(unitWindow.get(), "lblMLPOption")->text(), Shown(options));
        QCOMPARE(Find<QLabel>(unitWindow.get(), "lblMLPSQ")->text(), Shown(requests));
        QCOMPARE(Find<QLabel>(unitWindow.get(), "lblMLP")->text(), Shown(listed + options + requests));
        QVERIFY2(!bed.messages.Texts().contains(QString::fromUtf8(kMissingPriceMessage)), qPrintable(window));
    }
}

// A stored unit opened for editing is priced anew from its ticks: an option taken off leaves the option
// price, it does not keep the stored one.
void RegionPricingTest::editedUnitIsPricedAnew() {
    UnitWindowTestBed bed;
    bed.state.RegionCode = "E";
    bed.WriteProject("Tower", Fixture("QBRA"));
    auto window = bed.Open("Tower");
    window->AddNew();
    Find<QLineEdit>(window.get(), "txtUnitTag")->setText("EU-1");
    const PricedItem filter{PricedItem::Option, "25mm Al Filter media with Rail", "F2"};
    Tick(window.get(), {filter});
    ExecutePickAndStore(*window, bed.messages);
    const auto first = engine::FindUnitRecord(bed.Project("Tower"), "EU-1");
    QVERIFY(first.has_value());
    QCOMPARE(rt::Val(first->OptMLP), TablePrice(filter, *first, "E"));

    window->LoadUnitData({"EU-1"});
    window->Edit();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    QVERIFY(options->IsChecked(Position(options, filter.text)));
    options->SetChecked(Position(options, filter.text), false);
    ExecutePickAndStore(*window, bed.messages);
    const auto edited = engine::FindUnitRecord(bed.Project("Tower"), "EU-1");
    QVERIFY(edited.has_value());
    QCOMPARE(QString::fromStdString(rt::Trim(edited->OptMLP)), QString("0"));
    QCOMPARE(Find<QLabel>(window.get(), "lblMLPOption")->text(), QString("0.00"));
}

QTEST_MAIN(RegionPricingTest)
#include "RegionPricingTest.moc"
