#include "platform/workbook/WorkbookError.h"

#include <gtest/gtest.h>

#include <new>

namespace selvane::workbook {
namespace {

// A window names every failure in words: the layer's own message, or the file and what went wrong.
TEST(FailureTextTest, NamesWhatFailedAndWhy) {
    const std::string failed = "The workbook \"Units.xlsx\" could not be read";
    EXPECT_EQ(FailureText(WorkbookError("The workbook \"Units.xlsx\" is damaged."), failed),
              "The workbook \"Units.xlsx\" is damaged.");
    EXPECT_EQ(FailureText(std::bad_alloc(), failed),
              "The workbook \"Units.xlsx\" could not be read: there is not enough memory.");
    EXPECT_EQ(FailureText(std::length_error("vector too long"), failed),
              "The workbook \"Units.xlsx\" could not be read: vector too long.");
}

} // namespace
} // namespace selvane::workbook
