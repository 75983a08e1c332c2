/*
 * Tests linear interpolation over a table and Lagrange interpolation through three and four
 * points. The linear cases fix what happens at knots, outside the table, and where the abscissae
 * fall or turn back. The Lagrange tests sample a polynomial of matching degree, which the
 * interpolation must then reproduce at any x, within rounding. Both kinds must throw
 * std::domain_error where equal abscissae would lead to a division by zero.
 */
#include "engine/numeric/Interpolation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

using namespace selvane::engine;

namespace {

// The abscissae come first here, while LinearInterp takes the values first; both are vectors of
// double, so a swap would compile.
struct LinearCase {
    const char* name;
    std::vector<double> abscissae;
    std::vector<double> values;
    double x;
    double expected;
};
void PrintTo(const LinearCase& c, std::ostream* os) {
    *os << c.name;
}

class LinearInterpTest : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearInterpTest, GivesThePointOfTheLastSegmentHoldingX) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(LinearInterp(c.values, c.abscissae, c.x), c.expected);
}

// Outside the table the result is 0, not an extrapolation. In the turning table, 7 lies 3/5 of the
// way from 10 to 5, so the later segment gives 10 + 0.6 * 10 = 16.
INSTANTIATE_TEST_SUITE_P(
    Tables, LinearInterpTest,
    ::testing::Values(LinearCase{"InsideFirstSegment", {0, 1000, 2000}, {10, 20, 40}, 500, 15},
                      LinearCase{"OnSharedKnot", {0, 1000, 2000}, {10, 20, 40}, 1000, 20},
                      LinearCase{"InsideSecondSegment", {0, 1000, 2000}, {10, 20, 40}, 1500, 30},
                      LinearCase{"AboveTableGivesZero", {0, 1000, 2000}, {10, 20, 40}, 2500, 0},
                      LinearCase{"BelowTableGivesZero", {0, 1000, 2000}, {10, 20, 40}, -1, 0},
                      LinearCase{"FallingAbscissae", {95, 90, 85}, {1, 2, 3}, 92.5, 1.5},
                      // 7 lies in 0..10 (value 7) and in 10..5 (value 13): the later segment wins.
                      LinearCase{"RisingThenFallingTakesLastSegment", {0, 10, 5}, {0, 10, 20}, 7, 16},
                      LinearCase{"SinglePointGivesZero", {5}, {3}, 5, 0},
                      LinearCase{"NoPointsGiveZero", {}, {}, 1, 0}),
    [](const auto& info) { return info.param.name; });

TEST(LinearInterp, EqualAbscissaeHoldingXFailInsteadOfDividingByZero) {
    const std::vector<double> xs = {0, 10, 10, 20};
    const std::vector<double> ys = {0, 1, 2, 3};
    EXPECT_THROW(LinearInterp(ys, xs, 10), std::domain_error);
    // A degenerate segment that does not hold x is harmless.
    EXPECT_DOUBLE_EQ(LinearInterp(ys, xs, 15), 2.5);
}

TEST(LinearInterp, ArraysOfDifferentLengthAreRejected) {
    const std::vector<double> xs = {0, 10};
    const std::vector<double> ys = {0};
    EXPECT_THROW(LinearInterp(ys, xs, 5), std::invalid_argument);
}

double Quadratic(double x) {
    return 0.002 * x * x - 0.7 * x + 410;
}
double Cubic(double x) {
    return 1e-5 * x * x * x - 0.03 * x * x + 2 * x - 7;
}

// Three points determine one parabola, so the result must agree with it even at 150 and -20, far
// outside the samples.
TEST(Lagrange3, ReproducesTheQuadraticInsideAndBeyondItsPoints) {
    const std::array<double, 3> xs = {0, 30, 60};
    const std::array<double, 3> ys = {Quadratic(0), Quadratic(30), Quadratic(60)};
    for (double x : {0.0, 15.0, 30.0, 60.0, 90.0, 150.0, -20.0}) {
        EXPECT_NEAR(Lagrange3(ys, xs, x), Quadratic(x), 1e-9) << "x = " << x;
    }
}

TEST(Lagrange4, ReproducesTheCubicEverywhere) {
    const std::array<double, 4> xs = {2000, 3000, 4000, 5000};
    const std::array<double, 4> ys = {Cubic(2000), Cubic(3000), Cubic(4000), Cubic(5000)};
    for (double x : {2000.0, 2500.0, 5000.0, 6000.0, 9000.0, 0.0}) {
        // The tolerance grows with the value: at 9000 the cubic is about 4.9 million, where an
        // absolute 1e-6 would ask for too much, and the lower bound of 1.0 covers small values.
        EXPECT_NEAR(Lagrange4(ys, xs, x), Cubic(x), 1e-6 * std::max(1.0, std::abs(Cubic(x)))) << "x = " << x;
    }
}

// Here the equal pair fails whatever x is, since every Lagrange weight set divides by the
// differences of all the points.
TEST(Lagrange, EqualAbscissaeFailInsteadOfDividingByZero) {
    EXPECT_THROW(Lagrange3({1, 2, 3}, {0, 0, 60}, 10), std::domain_error);
    EXPECT_THROW(Lagrange4({1, 2, 3, 4}, {0, 30, 60, 60}, 10), std::domain_error);
}

} // namespace
