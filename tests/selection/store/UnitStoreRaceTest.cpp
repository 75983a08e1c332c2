// Two copies of the program adding, editing and deleting units of one project at the same time: every unit
// either acknowledged is in the unit file as last stored, and a third copy listing the units meanwhile never
// takes a unit being appended for damage.

#include "selection/store/UnitStore.h"

#include "engine/records/ProjectFileAccess.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace selvane::selection {
namespace {

namespace fs = std::filesystem;
using selvane::testing::ChildProcess;

constexpr double kToday = 46000;
constexpr int kOperations = 200; // of each program

engine::UnitRecord Unit(const std::string& tag, int quantity) {
    engine::UnitRecord unit;
    unit.unitTag = tag;
    unit.Loc = "Level 3";
    unit.series = "QBRA";
    unit.qty = static_cast<std::int16_t>(quantity);
    return unit;
}

using StoredUnits = std::map<std::string, int>; // tag -> quantity

class UnitStoreRaceTest : public selvane::testing::TemporaryFolderFixture {
protected:
    engine::ProjectFiles Project() const { return engine::ProjectFiles(Folder(), "Tower"); }
    fs::path AcknowledgedFile(int program) const { return Folder() / ("program" + std::to_string(program)); }

    // One program's work, as an engineer's in quick succession: adds half of the time, else edits or
    // deletes a unit it added. What the store acknowledged is written to the program's file as lines of
    // "tag quantity" for the units it left; anything not acknowledged ends the program with its status.
    int Work(int program) const {
        std::mt19937 random(static_cast<unsigned>(program) + 1);
        StoredUnits mine;
        for (int k = 0; k < kOperations; ++k) {
            const unsigned choice = random() % 4;
            if (choice < 2 || mine.empty()) {
                const std::string tag = "P" + std::to_string(program) + "-" + std::to_string(k);
                if (StoreUnit(Project(), Unit(tag, 1), "Add", kToday).outcome != StoreOutcome::Stored) {
                    return 3;
                }
                mine[tag] = 1;
            } else {
                const auto unit = std::next(mine.begin(), static_cast<long>(random() % mine.size()));
                if (choice == 2) {
                    const int quantity = k + 2;
                    if (StoreUnit(Project(), Unit(unit->first, quantity), "Edit", kToday).outcome !=
                        StoreOutcome::Stored) {
                        return 4;
                    }
                    unit->second = quantity;
                } else {
                    DeleteUnit(Project(), Unit(unit->first, unit->second));
                    mine.erase(unit);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 400));
        }
        std::ofstream out(AcknowledgedFile(program));
        for (const auto& [tag, quantity] : mine) {
            out << tag << ' ' << quantity << '\n';
        }
        return out.good() ? 0 : 5;
    }

    StoredUnits Acknowledged(int program) const {
        StoredUnits units;
        std::ifstream in(AcknowledgedFile(program));
        std::string tag;
        int quantity = 0;
        while (in >> tag >> quantity) {
            units[tag] = quantity;
        }
        return units;
    }
};

TEST_F(UnitStoreRaceTest, TwoProgramsLoseNothingAcknowledged) {
    engine::WriteProjectRecord(Project(), engine::ProjectRecord{}, engine::ProjectPresence::New);
    ChildProcess first([this] { return Work(1); });
    ChildProcess second([this] { return Work(2); });
    int lists = 0;
    std::string damage;
    while (first.Running() || second.Running()) {
        ++lists;
        if (std::string told = engine::ReadUnitFile(Project()).damagedTailMessage; !told.empty()) {
            damage = told;
        }
    }
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(second.Wait(), 0);
    EXPECT_EQ(damage, "") << "told while listing " << lists << " times";

    StoredUnits acknowledged = Acknowledged(1);
    acknowledged.merge(Acknowledged(2));
    const engine::UnitFileContents file = engine::ReadUnitFile(Project());
    StoredUnits stored;
    for (const engine::UnitRecord& unit : file.records) {
        EXPECT_TRUE(stored.emplace(unit.unitTag, unit.qty).second) << unit.unitTag << " is stored twice";
    }
    EXPECT_EQ(file.damagedTailBytes, 0u);
    EXPECT_EQ(stored, acknowledged);
    EXPECT_GT(acknowledged.size(), 50u);
}

} // namespace
} // namespace selvane::selection
