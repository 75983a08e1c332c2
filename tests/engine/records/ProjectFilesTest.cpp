/*
 * Checks which project names are refused and what paths an accepted name gives. A table of names
 * runs through one parameterised test, which asks ProjectNameError for its message and then
 * confirms that the ProjectFiles constructor throws for each refused name. A separate test
 * compares the paths built from a name with spaces around it.
 */
#include "RecordFixtures.h"

#include "engine/records/ProjectFiles.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>

namespace selvane::engine {
namespace {

struct NameCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters
    // and digits.
    const char* name;
    const char* projectName;
    const char* errorPart; // nullptr: the name is accepted
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in NameCase's namespace;
// without it a failure prints the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProjectNameTest, RefusesNamesThatAreNoFileName) {
    const std::optional<std::string> error = ProjectNameError(GetParam().projectName);
    if (GetParam().errorPart == nullptr) {
        EXPECT_FALSE(error.has_value()) << *error;
    } else {
        // Stops the test here when there is no message, as the next line dereferences it.
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(GetParam().errorPart), std::string::npos) << *error;
        EXPECT_THROW(ProjectFiles("/tmp", GetParam().projectName), InvalidProjectName);
    }
}

// The limits lie close together: "Phase 1.2" passes but "a..b" does not, and the TooLong name has
// 33 characters against 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectNameTest,
    ::testing::Values(NameCase{"Plain", "Harbour Tower", nullptr}, NameCase{"Accents", "Århus Mall", nullptr},
                      NameCase{"QuoteAllowed", "O'Neil Tower", nullptr},
                      NameCase{"DotsInside", "Phase 1.2", nullptr}, NameCase{"Empty", "   ", "empty"},
                      NameCase{"Slash", "a/b", "character /"}, NameCase{"Backslash", "..\\x", "character \\"},
                      NameCase{"ParentFolder", "..", ".."}, NameCase{"DoubleDotInside", "a..b", ".."},
                      NameCase{"Colon", "C:x", "character :"}, NameCase{"Tab", "a\tb", "control"},
                      NameCase{"NewLine", "a\nb", "control"},
                      NameCase{"UnicodeControl", "a\u0081b", "control"},
                      NameCase{"TrailingStop", "Tower.", "full stop"}, NameCase{"Device", "con", "device"},
                      NameCase{"DeviceWithExtension", "LPT1.txt", "device"},
                      NameCase{"NotInCodePage", "Tower Ω", "cannot store"},
                      NameCase{"TooLong", "A name that is longer than thirty", "30 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFilesTest, BuildsPathsFromTrimmedName) {
    // Two spaces before and one after are dropped; the inner one stays.
    const ProjectFiles files("/data/projects", "  Harbour Tower ");
    EXPECT_EQ(files.Name(), "Harbour Tower");
    EXPECT_EQ(files.HeaderPath(), "/data/projects/Harbour Tower.prj");
    EXPECT_EQ(files.DefaultsPath(), "/data/projects/Harbour Tower.def");
    EXPECT_EQ(files.UnitsPath(), "/data/projects/Harbour Tower.fcu");
    EXPECT_EQ(files.WithExtension(".ctl"), "/data/projects/Harbour Tower.ctl");
    EXPECT_EQ(ProjectsFolder("/opt/selvane"), "/opt/selvane/projects");
}

} // namespace
} // namespace selvane::engine
