#pragma once
// The rating data of the demo databases of the program folder, loaded once per test suite.

#include "selection/rating/RatingData.h"

#include <gtest/gtest.h>

namespace selvane::selection::testing {

template <typename Base = ::testing::Test> class DemoDataSuite : public Base {
protected:
    static void SetUpTestSuite() { data_ = new RatingData(LoadRatingData(SELVANE_PROGRAM_DIR)); }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    static inline RatingData* data_ = nullptr;
};

} // namespace selvane::selection::testing
