// The blocks of the performance data sheet between the summary row and the footer, drawn for rated demo
// units on the recording printer: each stored value at its place, the places moved by YOffset, the speed
// boxes, the sound band in both layouts, the CE mark and a failing look-up.
#include "SheetPage.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "printing/content/SheetUnit.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/RunPrintJob.h"
#include "tests/printing/fixtures/DemoSheetUnits.h"
#include "tests/printing/fixtures/UnitFlags.h"
#include "tests/printing/fixtures/ZoltSheetUnit.h"

#include <QRegularExpression>
#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

#include <array>

using namespace selvane;
using namespace selvane::testing;
namespace fs = std::filesystem;

namespace {

// Serves two checks, the outline of the speed boxes and the text colour of the unit captions, so
// changing it moves both expectations.
const QColor kBlueLine(0, 0, 255);
// Left edges of the High, Medium and Low columns, in that order. They lie one kSpeedWidth apart
// (2.5 + 1.7 = 4.2, 4.2 + 1.7 = 5.9), so each column begins where the one before it ends.
constexpr std::array<double, 3> kSpeedColumn{2.5, 4.2, 5.9};
constexpr double kSpeedWidth = 1.7;
// How far the rows below move up when the input data is not printed. The tests subtract it from
// the places of the full sheet.
constexpr double kInputDataHeight = 1.47;
// How far the blocks after Output Data move up when the unit has no heating rows. The Output Data
// rows themselves are not moved by it.
constexpr double kHeatingRowsHeight = 1.2157;

// Finds a demo unit by its exact name. The reference points into the list that DemoSheetUnits()
// gives, so that list has to outlive its use; a test that changes a field takes a copy first. An
// unknown name throws, so a mistyped row in a data table cannot run against some other unit.
const engine::UnitRecord& DemoUnit(const QString& name) {
    for (const auto& u : printing::fixtures::DemoSheetUnits()) {
        if (QString::fromStdString(u.name) == name) {
            return u.unit;
        }
    }
    throw std::runtime_error("no demo unit " + name.toStdString());
}

std::string Two(double value) {
    return rt::Format(value, "####0.00");
}

// A program folder of the test's own holding a copy of the demo product database, for a test that
// changes it.
class OwnProgramFolder {
public:
    // The process number in the folder name keeps test runs at the same time apart, and
    // remove_all() clears what an earlier run with the same number may have left. The folder has
    // to exist before copy_file(), which creates no directories.
    explicit OwnProgramFolder(const std::string& name) {
        folder_ = fs::temp_directory_path() / ("selvane_sheet_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / "FCU.dat", folder_ / "FCU.dat");
    }
    // The folder goes with the object, so whatever reads its database has to be done by then.
    // Declare it before the objects that use it.
    ~OwnProgramFolder() { fs::remove_all(folder_); }
    const fs::path& Folder() const { return folder_; }
    // Opens and closes the database within the call, so the test holds no connection of its own
    // when the print job reads the file afterwards.
    void Run(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open((folder_ / "FCU.dat").c_str(), &db);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

private:
    fs::path folder_;
};

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which runs once for each row and reads the columns with QFETCH, so column names
// and types have to agree between the two. The tests draw their own pages and share no members,
// which leaves them independent of their order, except where one test draws two sheets on purpose.
class SheetBlocksTest : public QObject {
    Q_OBJECT

private slots:
    // Two rows for each demo unit, with and without the input data, so both vertical layouts are
    // checked for the same stored values. The table carries only the name; the test looks the
    // record up again with DemoUnit().
    void demoSheetHoldsItsStoredValues_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("inputData");
        for (const auto& u : printing::fixtures::DemoSheetUnits()) {
            const QString name = QString::fromStdString(u.name);
            QTest::newRow(qPrintable(name + " with input data")) << name << true;
            QTest::newRow(qPrintable(name + " without")) << name << false;
        }
    }

    // What a person reads on the sheet is what the rating stored, each value at the place of its row and
    // speed column, the rows moved up by the running offset.
    void demoSheetHoldsItsStoredValues() {
        QFETCH(QString, unit);
        QFETCH(bool, inputData);
        const engine::UnitRecord& u = DemoUnit(unit);
        const SheetPage page(u, inputData);
        // The shift of all rows below the input data. Without that block "Unit Data" goes from
        // 2.93 to 2.93 - 1.47 = 1.46, the very place where the "Input Data" heading stands
        // otherwise.
        const double y0 = inputData ? 0.0 : kInputDataHeight;
        const bool heating = printing::HasHeatingRows(u);
        const QString joined = page.Recorded().Joined();

        // Asked by text and height together, because without input data the "Unit Data" heading
        // stands at this height instead.
        QCOMPARE(!page.On("Input Data", 1.46).empty(), inputData);
        QVERIFY(page.HasAt("Unit Data", 0.3, 2.93 - y0));
        QVERIFY(page.HasCentred(Q(printing::AsStored(u.model, 2)), 1.48, 1.2, 3.275 - y0));
        QVERIFY(page.HasAt("Options & Special Requests", 0.3, 3.75 - y0));
        QVERIFY(page.HasAt("Output Data", 0.3, 4.35 - y0));
        // The required air flow belongs to the input data block, so it is looked for only when
        // that is printed, and at its unmoved place.
        if (inputData) {
            QVERIFY(page.HasCentred(Q(rt::CStr(engine::RoundTo(u.AFR, 0))), 4.16, 1.0, 1.84));
        }

        // Pointers in the order of kSpeedColumn, so one index picks both the stored figures and
        // the column they have to stand in.
        const std::array cool{&u.CoolHigh, &u.CoolMedium, &u.CoolLow};
        const std::array heat{&u.HeatHigh, &u.HeatMedium, &u.HeatLow};
        for (std::size_t i = 0; i < 3; ++i) {
            const double left = kSpeedColumn[i];
            QVERIFY2(
                page.HasCentred(Q(rt::CStr(engine::RoundTo(cool[i]->AFR, 0))), left, kSpeedWidth, 4.8 - y0),
                qPrintable(joined));
            QVERIFY(page.HasCentred(Q(Two(cool[i]->TotCap)), left, kSpeedWidth, 5.62 - y0));
            QVERIFY(page.HasCentred(Q(Two(cool[i]->SenCap)), left, kSpeedWidth, 5.76 - y0));
            QVERIFY(page.HasCentred(Q(rt::Format(cool[i]->wpd, "##0.00")), left, kSpeedWidth, 6.16 - y0));
            // The heating rows close the Output Data block and so move by y0 alone. The 1.2157 for
            // absent heating rows affects only what comes after them.
            if (heating) {
                QVERIFY(page.HasCentred(Q(Two(heat[i]->TotCap)), left, kSpeedWidth, 6.82 - y0));
                QVERIFY(page.HasCentred(Q(rt::Format(heat[i]->ldb, "##0.0")), left, kSpeedWidth, 6.69 - y0));
            }
        }
        QCOMPARE(page.Recorded().Text("Heating Data").has_value(), heating);
        // The offset's four values over the sheet: 0, 1.2157, 1.35 (the drawings' heading takes 0.12 back
        // with heating rows) and 1.47 + 1.2157.
        const double last = inputData
                                ? (heating ? 0.0 : kHeatingRowsHeight)
                                : (heating ? kInputDataHeight - 0.12 : kInputDataHeight + kHeatingRowsHeight);
        // The sheet keeps its offset in single precision, so the expected value is rounded to
        // float before the comparison. QCOMPARE allows floats a relative difference, which means
        // that the row expecting 0 needs exactly 0.
        QCOMPARE(page.finalYOffset, static_cast<float>(last));

        // The sound rows: each spectrum's overall level on its speed's row, the fan powers on the High row.
        const std::array<const char*, 3> labels{"High", "Medium", "Low "};
        const std::array sound{&u.SoundHigh, &u.SoundMedium, &u.SoundLow};
        std::array<double, 3> rowTop{};
        for (std::size_t i = 0; i < 3; ++i) {
            // The same word can stand further up the sheet, as the selected speed does in the
            // input data, so the last text recorded is taken for the sound row. This relies on the
            // sound band being drawn after those blocks. The blank in "Low " is part of the
            // printed label.
            const auto label = page.Recorded().TextsEqual(labels[i]);
            QVERIFY(!label.empty());
            rowTop[i] = label.back().top;
            // levels[8], the overall level, stands at 4.04 and levels[1] at 1.5, the last and the
            // first of the eight places that the ZOLT test walks through.
            QVERIFY(page.HasAt(Q(rt::FormatSingle(sound[i]->levels[8], "##0.0")), 4.04, rowTop[i]));
            QVERIFY(page.HasAt(Q(rt::FormatSingle(sound[i]->levels[1], "##0.0")), 1.5, rowTop[i]));
        }
        // Only a sheet without heating rows has fixed places to compare with. The High row then
        // stands at 7.88 - 1.2157 = 6.6643 with input data and at 7.88 - 2.6857 = 5.1943 without.
        // The spacing of the rows that follow the heating data is checked in soundBand().
        if (!heating) {
            const double y = y0 + kHeatingRowsHeight;
            QCOMPARE_LE(std::abs(rowTop[0] - (7.88 - y)), kPlaceTolerance);
            QCOMPARE_LE(std::abs(rowTop[2] - (8.16 - y)), kPlaceTolerance);
        }
        const std::string fanPower =
            rt::Format(u.Fan.kW, "##0.0") + " / " + rt::FormatSingle(u.FanPowerHigh, "##0.0");
        QVERIFY(page.HasCentred(Q(fanPower), 6.4, 1.5, rowTop[0]));
        QVERIFY(page.HasCentred("IP 20", 6.4, 1.5, rowTop[2]));
    }

    void zoltSheetShowsWhatIsNotRatedAsNotRated_data() {
        QTest::addColumn<QString>("coilType");
        QTest::newRow("cooling only") << "CC";
        QTest::newRow("heating coil") << "HC";
    }

    // A ZOLT unit is not rated: the sheet prints the figures of the row picked at its speed, the unit's
    // own inputs and the water content of its table, and "-" wherever a rating would stand; no zero reads
    // as one of its figures.
    void zoltSheetShowsWhatIsNotRatedAsNotRated() {
        QFETCH(QString, coilType);
        const engine::UnitRecord u = printing::fixtures::PickedZoltUnit(coilType.toStdString().c_str());
        // Taken from the row's coil type and not from HasHeatingRows(), so the expectation does
        // not depend on the function that decides the layout.
        const bool heating = coilType == "HC";
        const SheetPage page(u, true);
        const QString joined = page.Recorded().Joined();

        // Output Data: the row picked in the Medium column, "-" at the other speeds; inputs in all three.
        const std::array<QString, 3> airFlow{"-", "486", "-"};
        const std::array<QString, 3> totalDuty{"-", "3.62", "-"};
        const std::array<QString, 3> offCoil{"-", "13.4 / 12.6", "-"};
        for (std::size_t i = 0; i < 3; ++i) {
            const double left = kSpeedColumn[i];
            QVERIFY2(page.HasCentred(airFlow[i], left, kSpeedWidth, 4.8), qPrintable(joined));
            QVERIFY(page.HasCentred(totalDuty[i], left, kSpeedWidth, 5.62));
            QVERIFY(page.HasCentred(offCoil[i], left, kSpeedWidth, 5.48));
            QVERIFY(page.HasCentred("100", left, kSpeedWidth, 4.67));
            QVERIFY(page.HasCentred("30", left, kSpeedWidth, 4.93));
            QVERIFY(page.HasCentred("3", left, kSpeedWidth, 5.21));
            QVERIFY(page.HasCentred("26.7 / 19.4", left, kSpeedWidth, 5.34));
            if (heating) {
                QVERIFY(page.HasCentred("1", left, kSpeedWidth, 6.42));
                QVERIFY(page.HasCentred("21.0", left, kSpeedWidth, 6.55));
                // These five rows hold results of a rating and show "-", while the two rows above
                // them, at 6.42 and 6.55, hold inputs and keep their figures.
                for (const double y : {6.69, 6.82, 6.96, 7.1, 7.24}) {
                    QVERIFY2(page.HasCentred("-", left, kSpeedWidth, y), qPrintable(QString::number(y)));
                }
            }
        }

        // Sound levels and power input: not rated.
        const std::array<const char*, 3> labels{"High", "Medium", "Low "};
        for (std::size_t i = 0; i < 3; ++i) {
            const double top = page.Recorded().TextsEqual(labels[i]).back().top;
            for (const double x : {1.5, 1.85, 2.2, 2.55, 2.9, 3.25, 3.6, 4.04}) {
                QVERIFY(page.HasAt("-", x, top));
            }
            // The power input stands on the High row alone; the two rows below it carry other
            // texts in the same column.
            if (i == 0) {
                QVERIFY(page.HasCentred("-", 6.4, 1.5, top));
            }
        }
        // Goes over every text of the page, wherever it stands. The pattern takes "0.0", "0.00"
        // and "0.0 / 0.0", but being anchored at both ends it leaves "10.0" and "0.5" alone, and a
        // plain "0" without decimals as well.
        for (const RecordedText& t : page.Recorded().texts) {
            QVERIFY2(!QRegularExpression(QStringLiteral("^0\\.0+( / 0\\.0+)?$")).match(t.text).hasMatch(),
                     qPrintable(t.text + " at " + QString::number(t.top)));
        }

        // What the unit has stays: the water content its table gives.
        QVERIFY(page.HasAt(heating ? "2.4 / 1" : "2.4", 2.2, 10.4));
    }

    void inputDataAtItsPlaces() {
        const engine::UnitRecord u = DemoUnit("QbraChangeOver");
        const SheetPage page(u, true);
        QVERIFY(page.HasAt("Unit Type", 0.31, 1.84));
        QVERIFY(page.HasCentred("Cooling[Change Over]", 1.48, 1.2, 1.84));
        QVERIFY(page.HasCentred("QBRA / CB", 1.48, 1.2, 2.0));
        QVERIFY(page.HasCentred("Low", 1.48, 1.2, 2.475));
        // Looked up with its trailing blanks, 20 characters in all, as the stored field is printed
        // without trimming.
        QVERIFY(page.HasCentred("Level 2 Office      ", 1.63, 1.0, 2.785));
        QVERIFY(page.HasCentred("Air Side (Cooling Data)", 2.78, 2.38, 2.0));
        QVERIFY(page.HasAt("Req. Tot. Duty", 2.79, 2.15));
        QVERIFY(page.HasCentred("12000.0", 4.16, 1.0, 2.15));
        QVERIFY(page.HasCentred("80.0 / 67.0", 4.16, 1.2, 2.31));
        QVERIFY(page.HasCentred("70.0 / 60.0", 4.16, 1.2, 2.785));
        QVERIFY(page.HasAt("LWT", 5.27, 2.0));
        QVERIFY(page.HasAt("WFR", 5.27, 2.63));
        QVERIFY(page.HasCentred("2.0", 6.64, 1.0, 2.63));
        QVERIFY(page.HasCentred("180.0", 6.64, 1.0, 2.475));
        // Unit captions in blue between their brackets; the ESP caption in the left column.
        QVERIFY(page.HasAt("[", 1.2, 2.31));
        QVERIFY(page.HasCentred("in.wg", 1.2, 0.5, 2.31));
        QVERIFY(page.HasCentred("cfm", 3.72, 0.5, 1.84));
        // front() needs a match. The check above it provides one, since QVERIFY leaves the test
        // when no "cfm" stands at this height.
        QCOMPARE(page.On("cfm", 1.84).front().color, kBlueLine);
        // The bold values: unit type and speed.
        QVERIFY(page.On("Cooling[Change Over]", 1.84).front().bold);
        QVERIFY(!page.On("QBRA / CB", 2.0).front().bold);
        // The rules of the sub-heading "Fluid Side (Heating Data)" across the right column.
        int rules = 0;
        // A rule counts when it runs from 5.26 to 7.64 at one of the two heights, 2.295 above the
        // sub-heading or 2.445 below it. Lines of other blocks fail one of these conditions and
        // are passed over.
        for (const RecordedLine& line : page.Recorded().lines) {
            if (std::abs(line.line.x1() - 5.26) < kPlaceTolerance &&
                std::abs(line.line.x2() - 7.64) < kPlaceTolerance &&
                (std::abs(line.line.y1() - 2.295) < kPlaceTolerance ||
                 std::abs(line.line.y1() - 2.445) < kPlaceTolerance)) {
                ++rules;
            }
        }
        QCOMPARE(rules, 2);
    }

    // The box is 1.3 wide and centred in its 1.7 column, so its left edge is the column's plus
    // 0.2: 2.7, 4.4 or 6.1. The short box reaches from 4.655 to 6.285 and the tall one for a
    // heating coil from 4.64 to 7.37. Without input data only the top moves, to 3.185 or 3.17. The
    // speed is matched whatever its case, with "mid" and "Medium" both accepted, but "med" selects
    // nothing.
    void outputSpeedBox_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<bool>("inputData");
        QTest::addColumn<double>("left"); // 0: no box
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::newRow("cooling only, High, input data") << "QbraCbImperial"
                                                        << "High" << true << 2.7 << 4.655 << 1.63;
        QTest::newRow("cooling only, HIGH, no input data") << "QbraCbImperial"
                                                           << "HIGH" << false << 2.7 << 4.655 - 1.47 << 1.63;
        QTest::newRow("change-over keeps the short box") << "QbraChangeOver"
                                                         << "low" << true << 6.1 << 4.655 << 1.63;
        QTest::newRow("heating coil, mid") << "QdruHeatingCoilDistrictCooling"
                                           << "mid" << false << 4.4 << 4.64 - 1.47 << 2.73;
        QTest::newRow("heating coil, Medium") << "QbraVeHeatingCoilInternational"
                                              << "Medium" << true << 4.4 << 4.64 << 2.73;
        QTest::newRow("no box for another speed") << "QbraCbImperial"
                                                  << "med" << true << 0.0 << 0.0 << 0.0;
    }

    void outputSpeedBox() {
        QFETCH(QString, unit);
        QFETCH(QString, speed);
        QFETCH(bool, inputData);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, height);
        engine::UnitRecord u = DemoUnit(unit);
        u.Speed = speed.toStdString();
        const SheetPage page(u, inputData);
        std::vector<RecordedRect> boxes;
        for (const RecordedRect& r : page.Recorded().rects) {
            // Colour and width together single out the speed box: the page frame and the box of
            // the sound band are blue too, but 7.5 and 3.17 wide.
            if (r.lineColor == kBlueLine && std::abs(r.rect.width() - 1.3) < kPlaceTolerance) {
                boxes.push_back(r);
            }
        }
        // A row without a box ends here, before boxes[0] is read from an empty list.
        if (left == 0.0) {
            QVERIFY(boxes.empty());
            return;
        }
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE_LE(std::abs(boxes[0].rect.left() - left), kPlaceTolerance);
        QCOMPARE_LE(std::abs(boxes[0].rect.top() - top), kPlaceTolerance);
        QCOMPARE_LE(std::abs(boxes[0].rect.height() - height), kPlaceTolerance);
        // The box has to be an outline only, as a filled one would cover any figures drawn before
        // it.
        QCOMPARE(boxes[0].fill, Qt::NoBrush);
    }

    // The sound band knows the middle speed as "Mid" in any case but has no box for "MEDIUM",
    // while the Output Data box accepts "Medium". The two look-ups are separate, so the tables
    // have to be kept separate as well.
    void soundBand_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("boxRow"); // -1: no box
        QTest::newRow("fixed rows, High") << "QbraCbImperial"
                                          << "High" << 0;
        QTest::newRow("fixed rows, Mid") << "QbraCbImperial"
                                         << "Mid" << 1;
        QTest::newRow("fixed rows, MEDIUM gets no box") << "QbraCbImperial"
                                                        << "MEDIUM" << -1;
        QTest::newRow("following rows, Low") << "QbraChangeOver"
                                             << "Low" << 2;
        QTest::newRow("following rows, mid") << "QdruHeatingCoilDistrictCooling"
                                             << "mid" << 1;
        QTest::newRow("following rows, High") << "QbraVeHeatingCoilInternational"
                                              << "High" << 0;
    }

    // Without heating rows the band stands at fixed places less YOffset; with them its rows follow the
    // Output Data block, each a little below the line before. The speed box stands beside its row either
    // way, as it does at the fixed places (7.8596 beside 7.88).
    void soundBand() {
        QFETCH(QString, unit);
        QFETCH(QString, speed);
        QFETCH(int, boxRow);
        engine::UnitRecord u = DemoUnit(unit);
        u.Speed = speed.toStdString();
        const SheetPage page(u, true);
        const bool heating = printing::HasHeatingRows(u);
        const double y = heating ? 0.0 : kHeatingRowsHeight; // the offset the band reads
        std::array<double, 3> rowTop{};
        const std::array<const char*, 3> labels{"High", "Medium", "Low "};
        for (std::size_t i = 0; i < 3; ++i) {
            rowTop[i] = page.Recorded().TextsEqual(labels[i]).back().top;
            QVERIFY(page.HasAt("[ dBA ]", 0.72, rowTop[i]));
        }
        // The "Frequency" row is the anchor for the whole band: with heating rows the High row is
        // measured from it, and the supply text in the right column stands at the same height.
        const double frequencyTop = page.Recorded().Text("Frequency")->top;
        if (heating) {
            // The height of a line is worked out from the page itself, as the distance from High
            // to Medium less the gap of 0.02, so no font measure is written into the test. The
            // other two steps are then checked against it; the gap before the Low row is 0.01.
            const double line = rowTop[1] - rowTop[0] - 0.02; // one line of 7 pt
            QCOMPARE_LE(std::abs(rowTop[0] - (frequencyTop + line + 0.02)), kPlaceTolerance);
            QCOMPARE_LE(std::abs(rowTop[2] - (rowTop[1] + line + 0.01)), kPlaceTolerance);
        } else {
            QCOMPARE_LE(std::abs(rowTop[0] - (7.88 - y)), kPlaceTolerance);
            QCOMPARE_LE(std::abs(rowTop[1] - (8.02 - y)), kPlaceTolerance);
            QCOMPARE_LE(std::abs(rowTop[2] - (8.16 - y)), kPlaceTolerance);
        }
        // How far the top of the box lies above its row: 0.0204, 0.0174 and 0.0144 for High,
        // Medium and Low. For High at the fixed places the row is at 7.88 - 1.2157 = 6.6643 and
        // the box therefore at 6.6439.
        const std::array<double, 3> aboveRow{7.88 - 7.8596, 8.02 - 8.0026, 8.16 - 8.1456};
        std::vector<RecordedRect> boxes;
        for (const RecordedRect& r : page.Recorded().rects) {
            // Collected by width alone; the colour is checked further down, so a box in another
            // colour fails the test instead of going unnoticed.
            if (std::abs(r.rect.width() - 3.17) < kPlaceTolerance) {
                boxes.push_back(r);
            }
        }
        if (boxRow < 0) {
            QVERIFY(boxes.empty());
        } else {
            QCOMPARE(boxes.size(), std::size_t{1});
            QCOMPARE_LE(std::abs(boxes[0].rect.left() - 1.1), kPlaceTolerance);
            QCOMPARE_LE(std::abs(boxes[0].rect.top() - (rowTop[boxRow] - aboveRow[boxRow])), kPlaceTolerance);
            QCOMPARE_LE(std::abs(boxes[0].rect.height() - 0.1388), kPlaceTolerance);
            QCOMPARE(boxes[0].lineColor, kBlueLine);
        }
        // The separator between the halves and the closing rule.
        QVERIFY(page.RectAt(4.45, (heating ? 7.61 : 7.75) - y, QColor(Qt::black)));
        const double ruleY = (heating ? 8.16 : 8.3) - y + 0.03;
        QVERIFY(std::any_of(page.Recorded().lines.begin(), page.Recorded().lines.end(),
                            [&](const RecordedLine& l) {
                                return std::abs(l.line.y1() - ruleY) < kPlaceTolerance &&
                                       std::abs(l.line.x1() - 0.2) < kPlaceTolerance;
                            }));
        // The column at 6.4 reads downwards as the supply text on the Frequency row, the fan power
        // on High, "B" on Medium and "IP 20" on Low.
        QVERIFY(page.HasCentred("B", 6.4, 1.5, rowTop[1]));
        QVERIFY(page.HasCentred(Q(printing::AsStored(u.ps, 15)), 6.4, 1.5, frequencyTop));
    }

    void supplyTextAndCatalogueNote() {
        engine::UnitRecord u = DemoUnit("KrveHighWall");
        printing::fixtures::SetFlags(u, {}, {10});
        const SheetPage page(u, false);
        const double frequencyTop = page.Recorded().Text("Frequency")->top;
        // The supply text takes the place beside "Frequency" where soundBand() finds the unit's
        // stored ps.
        QVERIFY(page.HasCentred("127V/1Ph/60 Hz", 6.4, 1.5, frequencyTop));
        QVERIFY(!page.Recorded().Text("[Pls. refer to catalogue for conditions]"));
        QVERIFY(!page.Recorded().Text("[Data provided at same ESP to facilitate selection]"));
        // The sound caption and the "Electrical Data" heading share one line, so the height of the
        // heading is used to place the caption.
        QVERIFY(page.HasAt("Sound Pressure Level [ at 1 m. ]", 0.31,
                           page.Recorded().Text("Electrical Data")->top));
    }

    // The series decides first: QBRA has the mark even without the option, QDRU only with it, and
    // KRVE has none even when the option is set.
    void ceMarkBySeries_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("opt5");
        QTest::addColumn<bool>("mark");
        QTest::newRow("QBRA") << "QbraCbImperial" << false << true;
        QTest::newRow("QDRU with CE MARK") << "QdruHeatingCoilDistrictCooling" << true << true;
        QTest::newRow("QDRU without") << "QdruHeatingCoilDistrictCooling" << false << false;
        QTest::newRow("KRVE") << "KrveCassette" << true << false;
    }

    void ceMarkBySeries() {
        QFETCH(QString, unit);
        QFETCH(bool, opt5);
        QFETCH(bool, mark);
        engine::UnitRecord u = DemoUnit(unit);
        // Opt counts from zero, so index 4 is the fifth option.
        u.Opt[4] = opt5;
        const SheetPage page(u, true);
        // The mark's top is 0.13 in above the line below the "Electrical Data" heading.
        const RecordedText heading = *page.Recorded().Text("Electrical Data");
        // The heading's top cancels out, which leaves 0.06 above the "Frequency" row. With that
        // row at 7.0 the line would lie at 6.94 and the top of the mark at 6.81.
        const double lineBelow = heading.top + (page.Recorded().Text("Frequency")->top - heading.top - 0.06);
        int marks = 0;
        for (const RecordedImage& image : page.Recorded().images) {
            if (std::abs(image.rect.left() - 7.2) < kPlaceTolerance) {
                ++marks;
                QCOMPARE_LE(std::abs(image.rect.top() - (lineBelow - 0.13)), kPlaceTolerance);
                // Only upper limits, since a picture that keeps its proportions in a 0.2 x 0.2 box
                // may be smaller on one side.
                QCOMPARE_LE(image.rect.width(), 0.2 + kPlaceTolerance);
                QCOMPARE_LE(image.rect.height(), 0.2 + kPlaceTolerance);
            }
        }
        QCOMPARE(marks, mark ? 1 : 0);
    }

    // The names run on from line to line between the margins 0.3 and 7.5, breaking at blanks only; every
    // QBRA option and request fills three lines, which stay above the block's closing rule.
    void optionsTextWrapsBetweenItsMargins() {
        engine::UnitRecord u = DemoUnit("QbraCbImperial");
        for (auto& flag : u.Opt) {
            flag = true;
        }
        // Taken by reference, as in the loop before, because a copy of the flag would leave the
        // record unchanged.
        for (auto& flag : u.sq) {
            flag = true;
        }
        const SheetPage page(u, true, "E");
        std::vector<RecordedText> lines;
        for (const RecordedText& t : page.Recorded().texts) {
            // Headings start at 0.3 as well, so the height limits matter: "Options & Special
            // Requests" at 3.75 and "Output Data" at 4.35 lie just outside them.
            if (std::abs(t.x - 0.3) < kPlaceTolerance && t.top > 3.9 && t.top < 4.32) {
                lines.push_back(t);
            }
        }
        QCOMPARE(lines.size(), std::size_t{3});
        QVERIFY(lines[0].text.startsWith("Extended Stainless Steel Drain Pan,6mm Nylon Filter media,"));
        QCOMPARE_LE(std::abs(lines[0].top - 3.95), kPlaceTolerance);
        QString joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QVERIFY(lines[i].x + page.Width(lines[i]) <= 7.5);
            if (i > 0) {
                // The distance between the first two lines is the measure for the rest, so the
                // third has to follow at the same step.
                QCOMPARE_LE(std::abs(lines[i].top - lines[i - 1].top - (lines[1].top - lines[0].top)), 1e-3);
            }
            // Joined with nothing in between, so a name broken between two lines is found below
            // only if its blank was kept.
            joined += lines[i].text;
        }
        QVERIFY(joined.contains("Heater Element 220v/50 Hz [2000 W] ],"));
        QVERIFY(joined.endsWith("Extra Terminal Box (for Heater),Powder Coating for Casing"));
        // The leading comma matters: the plain name also occurs inside "Extended Stainless Steel
        // Drain Pan", which the first line does contain.
        QVERIFY(!joined.contains(",Stainless Steel Drain Pan"));
    }

    // The header material is a QDRU value: a QBRA sheet drawn after a QDRU one shows none.
    void headerMaterialOfQdruOnly() {
        engine::UnitRecord qdru = DemoUnit("QdruHeatingCoilDistrictCooling");
        qdru.CoilType = "CC";
        qdru.Type = "Std";
        const SheetPage first(qdru, true);
        QVERIFY(first.HasCentred("Steel", 6.64, 1.0, 3.43));
        // Has to be drawn after the first sheet, so that a material kept from it would show up
        // here. The value's place must be empty while the caption stays.
        const SheetPage second(DemoUnit("QbraCbImperial"), true);
        QVERIFY(!second.AnyTextBetween(6.6, 7.7, 3.43));
        QVERIFY(second.HasAt("Header Material", 5.27, 3.43));
    }

    // A look-up that fails (a table missing) stops the job through its error path: the job says what
    // failed and leaves no preview page behind.
    void missingTableStopsTheJob() {
        // Declared first and so removed last, after the printer, the preview and the state that
        // refer to the folder. The table is dropped before the job starts, and only in the copy,
        // so the other tests still find it.
        const OwnProgramFolder folder("missing_table");
        folder.Run("DROP TABLE tblheater");
        const PreviewFolderGuard pages("missing_table");
        RecordingPrinter printer;
        ScriptedPreview preview;
        AppState state;
        state.ProgramFolder = folder.Folder();
        const PrintSubject subject{"Demo", DemoUnit("QdruHeatingCoilDistrictCooling")};
        const engine::ProjectRecord project;
        QString message;
        // When nothing is thrown the message stays empty and the check on "tblheater" fails, so a
        // job that runs through is noticed. An exception of an unrelated type is not caught here.
        try {
            printing::RunPrintJob({printer, preview},
                                  {"Demo", "Performance Data Sheet", "FCU-10", folder.Folder()},
                                  [&](printing::clsPrintPreview& PrintJob) {
                                      printing::SheetContext sheet(PrintJob, state, subject, project);
                                      printing::DrawPerformanceSheet(sheet);
                                  });
        } catch (const printing::PrintFailure& failure) {
            message = failure.what();
        }
        QVERIFY2(message.contains("tblheater"), qPrintable(message));
        QVERIFY(preview.showings.empty());
        QVERIFY(pages.PageFiles().empty());
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated moc file has to be included here for the
// slots to be found.
QTEST_MAIN(SheetBlocksTest)
#include "SheetBlocksTest.moc"
