// The messages of one command, each told once with the things it concerned.
#include "engine/messages/CommandMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvane::engine {
namespace {

struct Told {
    std::string message;
    std::string about; // empty: told without one
};

struct CommandCase {
    const char* name;
    std::vector<Told> told;
    std::string command;
    std::vector<std::string> texts;
};

class CommandMessagesTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandMessagesTest, EachMessageOnceWithWhatItConcerned) {
    const CommandCase& c = GetParam();
    CommandMessages messages;
    Notifier& notifier = messages;
    for (const Told& told : c.told) {
        if (told.about.empty())
            notifier.Inform(told.message);
        else
            notifier.InformAbout(told.message, told.about);
    }
    EXPECT_EQ(messages.Take(c.command), c.texts);
    EXPECT_TRUE(messages.Take(c.command).empty()); // the next command starts without them
}

const std::string kEsp = "Please check the ESP.";

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandMessagesTest,
    ::testing::Values(
        CommandCase{"NothingTold", {}, "", {}},
        // A search of six sizes at an ESP beyond the High speed's band, each size looked up twice.
        CommandCase{
            "SizesOfASearch",
            {{kEsp, "size 06 at High speed"},
             {kEsp, "size 08 at High speed"},
             {kEsp, "size 06 at High speed"},
             {kEsp, "size 10 at High speed"}},
            "",
            {kEsp + "\nIt concerns size 06 at High speed, size 08 at High speed, size 10 at High speed."}},
        CommandCase{"PageNamedWithItsSizes",
                    {{kEsp, "size 12 at Low speed"}, {kEsp, "size 12 at Low speed"}},
                    "the page \"QDRU CB\"",
                    {kEsp + "\nIt concerns the page \"QDRU CB\": size 12 at Low speed."}},
        CommandCase{"PageWithoutThings",
                    {{"Rows skipped.", ""}},
                    "the page \"X\"",
                    {"Rows skipped.\nIt concerns the page \"X\"."}},
        CommandCase{"PlainMessagesInTheirOrder",
                    {{"First.", ""}, {kEsp, "size 06 at Low speed"}, {"First.", ""}},
                    "",
                    {"First.", kEsp + "\nIt concerns size 06 at Low speed."}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace selvane::engine
