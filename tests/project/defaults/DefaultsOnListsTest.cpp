// The project defaults put on the defaults tab's lists: ticked where the supply shown is offered, the items
// the lists lack taken off; shown as stored, on locked lists, where it is not, their flags those of the
// defaults file while it names the same supply.
#include "project/defaults/DefaultsOnLists.h"

#include "selection/options/RecordFlags.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace selvane;
using selvane::selection::CheckList;

namespace {

const char* const k50Hz = "220V/1P/50 Hz.";
const char* const k60Hz = "220V/1P/60 Hz.";

// QBRA defaults on the 60 Hz supply: Extended Drain Pan, IP54 60 Hz. and Blue Fin.
engine::DefaultsRecord StoredDefaults() {
    engine::DefaultsRecord defaults;
    defaults.series = "QBRA";
    defaults.range = "CB";
    defaults.ps = k60Hz;
    defaults.Opt[0] = true;
    defaults.Opt[7] = true;
    defaults.sq[0] = true;
    return defaults;
}

CheckList ListOf(const std::vector<std::string>& items) {
    CheckList list;
    for (const std::string& item : items) {
        list.AddItem(item);
    }
    return list;
}

std::vector<std::string> Ticked(const CheckList& list) {
    std::vector<std::string> ticked;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        if (list.IsChecked(i)) {
            ticked.push_back(list.Text(i));
        }
    }
    return ticked;
}

// The defaults as stored, counting the reads of the defaults file.
class DefaultsOnLists : public ::testing::Test {
protected:
    std::function<engine::DefaultsRecord()> Stored() {
        return [this] {
            ++reads_;
            return StoredDefaults();
        };
    }
    int reads_ = 0;
};

// Another supply chosen, which the region offers: the items its lists hold are ticked, the others named and
// taken off the defaults; the defaults file is not read.
TEST_F(DefaultsOnLists, OfferedSupplyTicksWhatItsListsHoldAndDropsTheRest) {
    engine::DefaultsRecord shown = StoredDefaults();
    shown.ps = k50Hz;
    CheckList options = ListOf({"Extended Drain Pan", "IP54 50 Hz."});
    CheckList requests = ListOf({"Blue Fin", "Gold Fin"});
    const std::vector<std::string> dropped =
        project::PutDefaultsOnLists(options, requests, shown, Stored(), "E", true);
    EXPECT_EQ(dropped, std::vector<std::string>{"IP54 60 Hz."});
    EXPECT_FALSE(shown.Opt[7]);
    EXPECT_TRUE(shown.Opt[0] && shown.sq[0]);
    EXPECT_EQ(Ticked(options), std::vector<std::string>{"Extended Drain Pan"});
    EXPECT_EQ(Ticked(requests), std::vector<std::string>{"Blue Fin"});
    EXPECT_TRUE(options.IsEnabled() && requests.IsEnabled());
    EXPECT_EQ(reads_, 0) << "a new project, still without a name, has no defaults file to read";
}

// The stored supply, which the region does not offer, after fills on the way cleared the defaults' flags:
// the flags are those stored, shown on lists that take no ticks, and nothing is named.
TEST_F(DefaultsOnLists, UnofferedSupplyShowsTheFlagsAsStored) {
    engine::DefaultsRecord shown = StoredDefaults();
    selection::StoreFlags(shown, selection::OptionFlags{});
    CheckList options;
    CheckList requests;
    const std::vector<std::string> dropped =
        project::PutDefaultsOnLists(options, requests, shown, Stored(), "E", false);
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(reads_, 1);
    EXPECT_EQ(selection::FlagsOf(shown), selection::FlagsOf(StoredDefaults()));
    EXPECT_EQ(Ticked(options), (std::vector<std::string>{"Extended Drain Pan", "IP54 60 Hz."}));
    EXPECT_EQ(Ticked(requests), std::vector<std::string>{"Blue Fin"});
    EXPECT_FALSE(options.IsEnabled());
    EXPECT_FALSE(requests.IsEnabled());
}

// An unoffered supply that the defaults file does not name: the flags the tab holds stay, the file's are
// not taken over.
TEST_F(DefaultsOnLists, UnofferedSupplyOtherThanStoredKeepsTheFlagsShown) {
    engine::DefaultsRecord shown = StoredDefaults();
    shown.ps = "127V/1P/60 Hz.";
    shown.Opt[7] = false;
    shown.sq[0] = false;
    CheckList options;
    CheckList requests;
    project::PutDefaultsOnLists(options, requests, shown, Stored(), "E", false);
    EXPECT_EQ(Ticked(options), std::vector<std::string>{"Extended Drain Pan"});
    EXPECT_TRUE(Ticked(requests).empty());
    EXPECT_FALSE(shown.Opt[7] || shown.sq[0]);
}

} // namespace
