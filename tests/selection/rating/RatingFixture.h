#pragma once
// The rating tests' fixture: the databases of RatingFixtureData.h in a temporary program folder per test,
// loaded into RatingData on first use.

#include "selection/rating/RatingData.h"
#include "tests/selection/rating/RatingFixtureData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace selvane::selection::fixtures {

class RatingDatabases : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps runs of the same test in several build trees apart.
        folder_ = std::filesystem::temp_directory_path() /
                  ("selvane_rating_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_EQ(WriteRatingFixture(folder_), "");
    }
    void TearDown() override {
        data_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Runs SQL text on one of the fixture files ("FCU.dta" or "FCU.dat"); call before Data().
    void RunOn(const std::string& file, const std::string& sql) const {
        ASSERT_EQ(RunSql(folder_ / file, sql), "");
    }

    // The rating data of the fixture, loaded on first use.
    RatingData& Data() {
        if (!data_)
            data_.emplace(LoadRatingData(folder_));
        return *data_;
    }

private:
    std::filesystem::path folder_;
    std::optional<RatingData> data_;
};

} // namespace selvane::selection::fixtures
