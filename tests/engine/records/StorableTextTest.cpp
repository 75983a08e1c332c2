// What a box's text must not hold to be stored as the box shows it: characters outside Windows-1252, which
// the record would keep as "?", and control characters, which the box shows as blanks.
#include "engine/records/StorableText.h"

#include <gtest/gtest.h>

using namespace selvane::engine;

namespace {

struct StorableCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // The U0001 case is joined from two pieces because B is a hex digit: in one literal the escape
    // would become 0x1B.
    std::string text;
    // No value means the text can be stored; otherwise this is the whole message, compared in
    // full.
    std::optional<std::string> refusal;
};

class StorableTextTest : public testing::TestWithParam<StorableCase> {};

TEST_P(StorableTextTest, RefusesWhatTheFilesCannotKeepByName) {
    EXPECT_EQ(UnstorableText("Unit Tag", GetParam().text), GetParam().refusal);
}

// Messages show a control character as a blank and drop it at the end: a tab inside "FCU 1" leaves
// a blank, a line feed after "FCU-1" leaves nothing. Tabs and line breaks have their own wording.
// The last case lists only the letters outside the code page, without "-1".
INSTANTIATE_TEST_SUITE_P(
    Texts, StorableTextTest,
    testing::Values(
        StorableCase{"Plain", "FCU-1", std::nullopt},
        StorableCase{"Windows1252Letters", " Zürich ½ € ", std::nullopt},
        StorableCase{"Empty", "", std::nullopt},
        StorableCase{"Tab", "FCU\t1", "Unit Tag \"FCU 1\" holds a tab, which the project files cannot keep"},
        StorableCase{"LineFeed", "FCU-1\n", "Unit Tag \"FCU-1\" holds a line break, which the project files "
                                            "cannot keep"},
        StorableCase{"CarriageReturn", "A\rB", "Unit Tag \"A B\" holds a line break, which the project files "
                                               "cannot keep"},
        StorableCase{"U0001", std::string("A\x01") + "B",
                     "Unit Tag \"A B\" holds a control character, which the project files cannot keep"},
        StorableCase{"U001F", "A\x1f", "Unit Tag \"A\" holds a control character, which the project files "
                                       "cannot keep"},
        StorableCase{"Delete", "A\x7f", "Unit Tag \"A\" holds a control character, which the project files "
                                        "cannot keep"},
        StorableCase{"OutsideCodePage", "Зона-1", "Unit Tag \"Зона-1\" holds characters the project files cannot "
                                                  "store (Зона)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
