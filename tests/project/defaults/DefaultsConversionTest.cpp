#include "project/defaults/DefaultsConversion.h"

#include "tests/project/defaults/DemoConversion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace selvane;
using namespace selvane::project;

namespace {

DefaultsCaptions ImperialCaptions() {
    return {"cfm", "Ft", "in.wg", "°F", "°F", "Btuh", "Btuh", "°F", "°F", "USgpm", "ft.wg"};
}

DefaultsTab ImperialTab() {
    DefaultsTab tab;
    tab.unitSystem = "International";
    tab.airFlow = "400";
    tab.esp = "0.25";
    tab.altitude = "1000";
    tab.tolerance1 = "10";
    tab.tolerance2 = "15";
    tab.cooling = {"75", "62.5", "55", "54", "12000", "9000", "45", "55", "2.4", "10"};
    tab.heating = {"70", "60", "100", "70", "", "", "180", "160", "1.5", "8"};
    tab.captions = ImperialCaptions();
    return tab;
}

// The 21 converted boxes, named.
std::vector<std::pair<std::string, std::string*>> Boxes(DefaultsTab& tab) {
    std::vector<std::pair<std::string, std::string*>> boxes = {
        {"txtAFR", &tab.airFlow}, {"txtESP", &tab.esp}, {"txtAlt", &tab.altitude}};
    for (auto [prefix, coil] : {std::pair{"txt", &tab.cooling}, std::pair{"txtH", &tab.heating}}) {
        const std::string p = prefix;
        boxes.insert(boxes.end(), {{p + "EDB", &coil->EDB},
                                   {p + "EWB", &coil->EWB},
                                   {p + "LDB", &coil->LDB},
                                   {p + "LWB", &coil->LWB},
                                   {p + "EWT", &coil->EWT},
                                   {p + "LWT", &coil->LWT},
                                   {p + "WFR", &coil->WFR},
                                   {p + "WPD", &coil->WPD}});
    }
    boxes.insert(boxes.end(), {{"txtTotCap", &tab.cooling.TotCap}, {"txtSenCap", &tab.cooling.SenCap}});
    return boxes;
}

} // namespace

// Imperial to International and back: named values as the engineer sees them, and every one of the 21
// boxes back within the rounding of the international step.
TEST(DefaultsConversion, RoundTripOfEveryBox) {
    DefaultsTab tab = ImperialTab();
    const DefaultsTab before = tab;
    std::optional<HeatingBoxesOrigin> heating;
    const auto international = ConvertUnitSystem(tab, DemoConversion(), heating);
    ASSERT_TRUE(international.has_value());
    EXPECT_EQ(international->temperature, "°C");
    EXPECT_EQ(international->capacity, "kW");
    EXPECT_EQ(tab.cooling.EDB, "23.9");
    EXPECT_EQ(tab.cooling.TotCap, "3.52");
    EXPECT_EQ(tab.esp, "62.272");
    EXPECT_EQ(tab.altitude, "304.8");
    EXPECT_EQ(tab.heating.EWT, "82.2");
    EXPECT_EQ(tab.heating.WFR, "0.09");
    // Percentages, the same in both systems.
    EXPECT_EQ(tab.tolerance1, "10");
    EXPECT_EQ(tab.tolerance2, "15");

    tab.unitSystem = "Imperial";
    tab.captions = {"L/s", "m", "Pa", "°C", "°C", "kW", "kW", "°C", "°C", "L/s", "kPa"};
    const auto imperial = ConvertUnitSystem(tab, DemoConversion(), heating);
    ASSERT_TRUE(imperial.has_value());
    EXPECT_EQ(imperial->altitude, "Ft");
    EXPECT_EQ(tab.cooling.EDB, "75");
    EXPECT_EQ(tab.cooling.TotCap, "12011");
    EXPECT_EQ(tab.esp, "0.25");

    // Half a unit of the international step's last decimal, in Imperial units, plus the final rounding.
    const std::map<std::string, double> tolerance = {{"txtAFR", 0.5 * 2.1189 + 0.5},
                                                     {"txtESP", 0.0005 * 0.0040147 + 0.0005},
                                                     {"txtAlt", 0.05 * 3.2809 + 0.05},
                                                     {"txtTotCap", 0.005 * 3412.15 + 0.5},
                                                     {"txtSenCap", 0.005 * 3412.15 + 0.5}};
    DefaultsTab original = before;
    const auto originalBoxes = Boxes(original);
    const auto backBoxes = Boxes(tab);
    for (std::size_t i = 0; i < backBoxes.size(); ++i) {
        const std::string& name = backBoxes[i].first;
        double allowed = 0.05 * 1.8 + 0.05; // temperatures
        if (name.ends_with("WFR")) {
            allowed = 0.005 * 15.8504 + 0.005;
        } else if (name.ends_with("WPD")) {
            allowed = 0.05 * 0.33457 + 0.05;
        } else if (tolerance.count(name) > 0) {
            allowed = tolerance.at(name);
        }
        EXPECT_NEAR(std::stod(*backBoxes[i].second), std::stod(*originalBoxes[i].second), allowed + 1e-9)
            << name;
    }
}

// A value not given (the box empty, 0 or no number above 0) is not given in the other system either: the
// box keeps its text, where a conversion would give an empty leaving air 32 °F, which Execute then counts as
// given. Given values around it are converted.
struct NotGivenCase {
    const char* name;
    std::string text;
    const char* system; // the system chosen
};

class NotGivenStaysNotGiven : public ::testing::TestWithParam<NotGivenCase> {};

TEST_P(NotGivenStaysNotGiven, InEveryBox) {
    const NotGivenCase& c = GetParam();
    DefaultsTab tab = ImperialTab();
    if (std::string(c.system) == "Imperial") {
        tab.captions = {"L/s", "m", "Pa", "°C", "°C", "kW", "kW", "°C", "°C", "L/s", "kPa"};
    }
    tab.unitSystem = c.system;
    DefaultsTab given = tab;
    for (auto& [name, box] : Boxes(tab)) {
        *box = c.text;
    }
    std::optional<HeatingBoxesOrigin> heating;
    std::optional<HeatingBoxesOrigin> givenHeating;
    ASSERT_TRUE(ConvertUnitSystem(tab, DemoConversion(), heating).has_value());
    ASSERT_TRUE(ConvertUnitSystem(given, DemoConversion(), givenHeating).has_value());
    for (const auto& [name, box] : Boxes(tab)) {
        EXPECT_EQ(*box, c.text) << name;
    }
    EXPECT_NE(given.cooling.LDB, ImperialTab().cooling.LDB); // given values are converted
    EXPECT_EQ(tab.tolerance1, "10");
    EXPECT_EQ(tab.tolerance2, "15");
}

INSTANTIATE_TEST_SUITE_P(Boxes, NotGivenStaysNotGiven,
                         ::testing::Values(NotGivenCase{"EmptyToInternational", "", "International"},
                                           NotGivenCase{"EmptyToImperial", "", "Imperial"},
                                           NotGivenCase{"ZeroToImperial", "0", "Imperial"},
                                           NotGivenCase{"ZeroWithDecimalsToImperial", "0.0", "Imperial"},
                                           NotGivenCase{"NegativeToInternational", "-3", "International"},
                                           NotGivenCase{"NoNumberToImperial", "n/a", "Imperial"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultsConversion, OtherSystemsAndListsAlreadyInTheSystem) {
    DefaultsTab other = ImperialTab();
    other.unitSystem = "Metric";
    const DefaultsTab before = other;
    std::optional<HeatingBoxesOrigin> heating;
    EXPECT_FALSE(ConvertUnitSystem(other, DemoConversion(), heating).has_value());
    EXPECT_EQ(other.cooling.EDB, before.cooling.EDB);
    EXPECT_EQ(other.tolerance1, "10");

    // Lists already in the chosen system: values only rounded to their decimals.
    DefaultsTab same = ImperialTab();
    same.unitSystem = "Imperial";
    same.cooling.EDB = "75.04";
    ConvertUnitSystem(same, DemoConversion(), heating);
    EXPECT_EQ(same.cooling.EDB, "75");
    EXPECT_EQ(same.cooling.TotCap, "12000");
}

// The heating tab, which the engineer may never open, keeps its values through switches there and back: the
// initial heating defaults come back as they were, where the cooling boxes show the rounding of each step
// (60 kPa, 20.1 ft.wg, 60.1 kPa). One way the heating boxes are converted all the same, and a heating box
// typed between two switches is converted from what it then shows.
TEST(DefaultsConversion, HeatingBoxesKeepTheirValuesThereAndBack) {
    DefaultsTab tab;
    tab.unitSystem = "Imperial";
    tab.captions = {"L/s", "m", "Pa", "°C", "°C", "kW", "kW", "°C", "°C", "L/s", "kPa"};
    tab.cooling = {"24", "18", "", "", "", "", "7", "12", "", "60"};
    tab.heating = {"20", "16", "", "", "", "", "60", "40", "0.07", "60"};
    const selection::CoilBoxes initialHeating = tab.heating;
    std::optional<HeatingBoxesOrigin> heating;

    ASSERT_TRUE(ConvertUnitSystem(tab, DemoConversion(), heating).has_value());
    EXPECT_EQ(tab.heating.WPD, "20.1");
    EXPECT_EQ(tab.heating.EWT, "140");
    EXPECT_EQ(tab.heating.WFR, "1.11");
    EXPECT_EQ(tab.cooling.WPD, "20.1");

    tab.unitSystem = "International";
    tab.captions = ImperialCaptions();
    ASSERT_TRUE(ConvertUnitSystem(tab, DemoConversion(), heating).has_value());
    const auto heatingBoxes = [](const selection::CoilBoxes& c) {
        return std::vector<std::string>{c.EDB, c.EWB, c.LDB, c.LWB, c.EWT, c.LWT, c.WFR, c.WPD};
    };
    EXPECT_EQ(heatingBoxes(tab.heating), heatingBoxes(initialHeating));
    EXPECT_EQ(tab.cooling.WPD, "60.1");

    // Typed between two switches: 30 kPa is the value from then on.
    tab.heating.WPD = "30";
    tab.unitSystem = "Imperial";
    tab.captions = {"L/s", "m", "Pa", "°C", "°C", "kW", "kW", "°C", "°C", "L/s", "kPa"};
    ASSERT_TRUE(ConvertUnitSystem(tab, DemoConversion(), heating).has_value());
    EXPECT_EQ(tab.heating.WPD, "10");
    EXPECT_EQ(tab.heating.EWT, "140");
}
