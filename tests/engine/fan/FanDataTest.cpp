/*
 * Tests the fan look-up from database rows to air flow, power and rpm. The fixture writes rows
 * computed from known formulas, loads them into tables_, and each test calls GetFanData through
 * Look and compares the result with the same formulas. A recording notifier shows whether the user
 * was told about an unsuitable ESP. The speed is passed by reference and may come back rewritten,
 * so the tests check it along with the numbers.
 */
#include "engine/fan/FanData.h"

#include "engine/data/EngineeringDatabase.h"
#include "tests/engine/fixtures/EngineeringDbFixture.h"

#include <string>
#include <vector>

using namespace selvane;
using namespace selvane::engine;

namespace {

// Fan curves of the fixture: air flow and power fall along quadratics of the ESP, so the look-up must
// return the curve's value wherever it interpolates or extrapolates. The DC motor delivers 10 % less.
double Airflow(double esp) {
    // At 30 Pa this gives 1200 - 60 - 9 = 1131, and at 250 Pa 1200 - 500 - 625 = 75.
    return 1200 - 2 * esp - 0.01 * esp * esp;
}
double Power(double esp) { // kW, as Fandata holds it
    // At 30 Pa this is 0.13, which the look-up is expected to return as 130, in watts.
    return 0.1 + 0.001 * esp;
}
double Rpm(double esp) {
    // At the whole-number grid points this is a whole number, so the cast to int in FandataRows
    // loses nothing.
    return 900 + 2 * esp;
}

// Writes one row per motor type and grid point, so the DC rows exist wherever the STANDARD ones
// do.
std::string FandataRows(const char* series, const char* size, const char* speed, int rows,
                        std::vector<double> grid) {
    std::string sql;
    for (const char* type : {"STANDARD", "DC"}) {
        // Only the air flow is scaled; power and rpm are the same for both motor types, so a test
        // of the motor type has to look at the air flow.
        const double scale = std::string(type) == "DC" ? 0.9 : 1.0;
        for (double esp : grid) {
            // The rpm is stored as text such as '960 rpm', so the look-up has to take the number
            // out of it.
            sql += "INSERT INTO Fandata VALUES ('" + std::string(series) + "', '" + size + "', '" + speed +
                   "', " + std::to_string(rows) + ", '" + type + "', " + std::to_string(esp) + ", " +
                   std::to_string(Airflow(esp) * scale) + ", " + std::to_string(Power(esp)) + ", '" +
                   std::to_string(int(Rpm(esp))) + " rpm');\n";
        }
    }
    return sql;
}

// InformAbout also records through Inform, so a message with a subject adds one entry to each
// list, while a plain one adds to messages alone.
class Recorder : public Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    void InformAbout(std::string_view message, std::string_view about) override {
        Inform(message);
        abouts.emplace_back(about);
    }
    std::vector<std::string> messages;
    std::vector<std::string> abouts; // what each message concerned
};

class FanDataTest : public fixtures::EngineeringDbFixture {
protected:
    // The QBRA rows cover High and mid but not Low, and the missing-row test relies on that. QDRU
    // size 10 ends at 100 Pa, whereas size 16 goes on to 200.
    void SetUp() override {
        EngineeringDbFixture::SetUp();
        Run(FandataRows("QBRA", "08", "High", 3, {0, 30, 60}) +
            FandataRows("QBRA", "08", "mid", 3, {0, 30, 60}) +
            FandataRows("QDRU", "10", "High", 4, {20, 40, 60, 80, 100}) +
            FandataRows("QDRU", "10", "mid", 4, {20, 40, 60, 80, 100}) +
            FandataRows("QDRU", "16", "Low", 4, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}) +
            R"(
            INSERT INTO KData VALUES ('CC', '12', 'High', 'STANDARD', 410, 38);
            INSERT INTO KData VALUES ('CC', '12', 'High', 'DC', 400, 21);
            INSERT INTO KData VALUES ('CC', '12', 'Medium', 'STANDARD', 330, 30);
            )");
        // The rows must be in place before this load. The connection ends with SetUp, and the
        // look-ups are given tables_ alone.
        db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
        tables_ = LoadFanTables(connection);
    }

    // The speed is a reference because the look-up may write to it, so callers need a named
    // string. A false standard selects the DC rows. The range matters to the KRVE tests, which
    // pass their own.
    FanPoint Look(const char* series, const char* size, int rows, std::string& speed, bool standard,
                  double esp, const char* range = "CB") {
        return GetFanData(tables_, series, size, rows, speed, standard, esp, range, notifier_);
    }

    FanTables tables_;
    Recorder notifier_;
};

TEST_F(FanDataTest, QbraInterpolatesAndExtrapolatesItsCurveWithRpmAndPowerInWatts) {
    // 250 Pa lies far beyond the grid, but the curve still gives air flow (75 cfm).
    for (double esp : {0.0, 15.0, 30.0, 60.0, 90.0, 250.0}) {
        // A fresh string for each pass keeps a rewritten speed from reaching the next look-up.
        std::string speed = "High";
        const FanPoint point = Look("QBRA", "08", 3, speed, true, esp);
        EXPECT_NEAR(point.airflow, Airflow(esp), 1e-6) << esp;
        EXPECT_NEAR(point.kW, 1000 * Power(esp), 1e-6) << esp;
        EXPECT_NEAR(point.rpm, Rpm(esp), 1e-6) << esp;
    }
    EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(FanDataTest, MotorTypeSelectsTheRows) {
    std::string speed = "High";
    EXPECT_NEAR(Look("QBRA", "08", 3, speed, false, 30).airflow, 0.9 * Airflow(30), 1e-6);
}

// The grid for 120 Pa is {60, 80, 100}, so the value comes from continuing that curve: 1200 - 240
// - 144 = 816.
TEST_F(FanDataTest, QdruHighAbove100ExtrapolatesFromTheTopGrid) {
    std::string speed = "High";
    const FanPoint point = Look("QDRU", "10", 4, speed, true, 120);
    EXPECT_NEAR(point.airflow, Airflow(120), 1e-6);
    EXPECT_EQ(point.rpm, 0.0); // rpm belongs to QBRA only
    EXPECT_EQ(speed, "High");
}

TEST_F(FanDataTest, MediumIsWrittenBackAsMidAndReadsTheMidRows) {
    std::string speed = "Medium";
    const FanPoint point = Look("QDRU", "10", 4, speed, true, 90);
    EXPECT_EQ(speed, "mid");
    EXPECT_NEAR(point.airflow, Airflow(90), 1e-6);
    // The surrounding blanks show that the speed is trimmed before it is compared.
    std::string qbraSpeed = " Medium ";
    Look("QBRA", "08", 3, qbraSpeed, true, 30);
    EXPECT_EQ(qbraSpeed, "mid");
}

// 175 Pa falls in the band with grid {160, 180, 200}, where the curve gives 1200 - 350 - 306.25 =
// 543.75.
TEST_F(FanDataTest, LargeSizeReachesTwoHundredPascalAtLowerSpeeds) {
    std::string speed = "Low";
    EXPECT_NEAR(Look("QDRU", "16", 4, speed, true, 175).airflow, Airflow(175), 1e-6);
    EXPECT_TRUE(notifier_.messages.empty());
}

struct MessageCase {
    const char* name;
    const char* series;
    const char* size;
    const char* speed;
    double esp;
    const char* about;
};
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class FanDataMessageTest : public FanDataTest, public ::testing::WithParamInterface<MessageCase> {};

// Comparing whole vectors with one element also proves that the message came exactly once. The
// "Medium" case shows that an ESP outside the bands is turned down before the speed is rewritten
// to "mid".
TEST_P(FanDataMessageTest, InformsOnceAndGivesZerosWithTheSpeedUnchanged) {
    const auto& c = GetParam();
    std::string speed = c.speed;
    const FanPoint point = Look(c.series, c.size, 4, speed, true, c.esp);
    EXPECT_EQ(point.airflow, 0.0);
    EXPECT_EQ(point.kW, 0.0);
    EXPECT_EQ(point.rpm, 0.0);
    EXPECT_EQ(speed, c.speed);
    EXPECT_EQ(notifier_.messages, std::vector<std::string>{"Please check the ESP."});
    EXPECT_EQ(notifier_.abouts, std::vector<std::string>{c.about});
}

// The QBRA curve extrapolated to 300 Pa gives no air flow (it crosses zero near 261 Pa): the look-up
// fails as for an ESP outside the bands, with the speed already rewritten.
TEST_F(FanDataTest, ExtrapolationWithoutAirFlowInformsAndGivesZeros) {
    // The curve gives 1200 - 600 - 900 = -300 here. QBRA takes any ESP into its grid, so the
    // failure appears only after the interpolation, and the message still names the speed as it
    // was passed in.
    std::string speed = "Medium";
    const FanPoint point = Look("QBRA", "08", 3, speed, true, 300);
    EXPECT_EQ(point.airflow, 0.0);
    EXPECT_EQ(point.kW, 0.0);
    EXPECT_EQ(speed, "mid");
    EXPECT_EQ(notifier_.messages, std::vector<std::string>{"Please check the ESP."});
    EXPECT_EQ(notifier_.abouts, std::vector<std::string>{"size 08 at Medium speed"});
}

INSTANTIATE_TEST_SUITE_P(
    OutsideBands, FanDataMessageTest,
    ::testing::Values(MessageCase{"SmallSizeLowAbove100", "QDRU", "10", "Low", 120, "size 10 at Low speed"},
                      MessageCase{"MediumAbove100", "QDRU", "10", "Medium", 120, "size 10 at Medium speed"},
                      MessageCase{"ZoltHighAbove100", "ZOLT", "16", "High", 101, "size 16 at High speed"},
                      MessageCase{"NegativeEsp", "QDRU", "16", "Low", -1, "size 16 at Low speed"}),
    [](const auto& info) { return info.param.name; });

// The power comes back as stored, 30, without the factor of 1000 that Fandata values get.
TEST_F(FanDataTest, KrveReadsItsRowWhateverTheEsp) {
    for (double esp : {0.0, 50.0, 500.0}) {
        std::string speed = "Medium";
        const FanPoint point = Look("KRVE", "12", 0, speed, true, esp, "CC");
        EXPECT_EQ(point.airflow, 330.0);
        EXPECT_EQ(point.kW, 30.0);
        EXPECT_EQ(point.rpm, 0.0);
        EXPECT_EQ(speed, "Medium"); // the KData path keeps the speed
    }
    // The blank after the series and the lower-case range must still match, and the false flag
    // picks the DC row with 400 instead of 410.
    std::string speed = "High";
    EXPECT_EQ(Look("KRVE ", "12", 0, speed, false, 0, "cc").airflow, 400.0);
}

// The ESP is within the bands in both look-ups, so the exception stems from the absent Low rows
// and not from the pressure.
TEST_F(FanDataTest, MissingRowIsReportedInsteadOfReadAsAValue) {
    std::string speed = "Low";
    EXPECT_THROW(Look("QBRA", "08", 3, speed, true, 30), db::DbError);
    std::string krveSpeed = "Low";
    EXPECT_THROW(Look("KRVE", "12", 0, krveSpeed, true, 0, "CC"), db::DbError);
}

// SetUp has already loaded the tables, so the drop shows only through a second connection and a
// second load.
TEST_F(FanDataTest, MissingTableIsReportedByName) {
    Run("DROP TABLE KData;");
    db::Connection connection = OpenEngineeringDatabase(ProgramFolder());
    try {
        LoadFanTables(connection);
        FAIL() << "no error";
    } catch (const db::DbError& error) {
        // The text is checked because it has to name the table, which EXPECT_THROW could not
        // verify.
        EXPECT_NE(std::string(error.what()).find("KData"), std::string::npos) << error.what();
    }
}

} // namespace
