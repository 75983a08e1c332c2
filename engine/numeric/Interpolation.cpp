#include "engine/numeric/Interpolation.h"

#include <algorithm>
#include <stdexcept>

namespace selvane::engine {

namespace {

// The Lagrange weight of point j: its value over the product of its distances to the other points.
template <std::size_t N>
std::array<double, N> LagrangeWeights(const std::array<double, N>& values, const std::array<double, N>& xs) {
    std::array<double, N> k{};
    for (std::size_t j = 0; j < N; ++j) {
        double denominator = 1.0;
        for (std::size_t m = 0; m < N; ++m) {
            if (m == j) {
                continue;
            }
            if (xs[j] == xs[m]) {
                throw std::domain_error("Lagrange polynomial through two points with the same abscissa");
            }
            denominator *= xs[j] - xs[m];
        }
        k[j] = values[j] / denominator;
    }
    return k;
}

// Tables from this many points on are searched by bisection when their abscissae rise throughout; the
// check costs less than the scan it saves. Smaller tables are scanned.
constexpr std::size_t kBisectFromPoints = 16;

// The value at x on segment i, from point i to point i + 1.
double Segment(std::span<const double> values, std::span<const double> abscissae, std::size_t i, double x) {
    const double a = abscissae[i];
    const double b = abscissae[i + 1];
    return (x - a) / (b - a) * (values[i + 1] - values[i]) + values[i];
}

} // namespace

bool StrictlyRising(std::span<const double> abscissae) {
    bool rising = true;
    for (std::size_t i = 0; i + 1 < abscissae.size(); ++i) {
        rising &= abscissae[i] < abscissae[i + 1];
    }
    return rising;
}

double LinearInterpRising(std::span<const double> values, std::span<const double> abscissae, double x) {
    if (values.size() != abscissae.size()) {
        throw std::invalid_argument("LinearInterp: values and abscissae differ in length");
    }
    const std::size_t n = abscissae.size();
    // One segment holds x, or two that meet at x, of which the later wins: the segment starting at the last
    // abscissa not above x.
    if (n < 2 || !(x >= abscissae[0] && x <= abscissae[n - 1])) {
        return 0.0;
    }
    const auto last = std::upper_bound(abscissae.begin(), abscissae.end() - 1, x);
    return Segment(values, abscissae, static_cast<std::size_t>(last - abscissae.begin()) - 1, x);
}

double LinearInterp(std::span<const double> values, std::span<const double> abscissae, double x) {
    if (values.size() != abscissae.size()) {
        throw std::invalid_argument("LinearInterp: values and abscissae differ in length");
    }
    const std::size_t n = abscissae.size();
    if (n >= kBisectFromPoints && StrictlyRising(abscissae)) {
        // One segment holds x, or two that meet at x, of which the later wins: the segment starting at the
        // last abscissa not above x.
        if (!(x >= abscissae[0] && x <= abscissae[n - 1])) {
            return 0.0;
        }
        const std::size_t i =
            static_cast<std::size_t>(std::upper_bound(abscissae.begin(), abscissae.end() - 1, x) -
                                     abscissae.begin()) -
            1;
        return Segment(values, abscissae, i, x);
    }
    double result = 0.0;
    for (std::size_t i = 0; i + 1 < abscissae.size(); ++i) {
        const double a = abscissae[i];
        const double b = abscissae[i + 1];
        if ((a <= x && x <= b) || (b <= x && x <= a)) {
            if (a == b) {
                throw std::domain_error("LinearInterp: a table segment has two equal abscissae");
            }
            result = Segment(values, abscissae, i, x);
        }
    }
    return result;
}

double Lagrange3(const std::array<double, 3>& values, const std::array<double, 3>& abscissae, double x) {
    const auto k = LagrangeWeights(values, abscissae);
    const auto& [x1, x2, x3] = abscissae;
    const double c2 = k[0] + k[1] + k[2];
    const double c1 = -(k[0] * (x2 + x3) + k[1] * (x1 + x3) + k[2] * (x1 + x2));
    const double c0 = k[0] * (x2 * x3) + k[1] * (x1 * x3) + k[2] * (x1 * x2);
    return c2 * x * x + c1 * x + c0;
}

double Lagrange4(const std::array<double, 4>& values, const std::array<double, 4>& abscissae, double x) {
    const auto k = LagrangeWeights(values, abscissae);
    const auto& [x1, x2, x3, x4] = abscissae;
    const double c3 = k[0] + k[1] + k[2] + k[3];
    const double c2 =
        -(k[0] * (x2 + x3 + x4) + k[1] * (x1 + x3 + x4) + k[2] * (x1 + x2 + x4) + k[3] * (x1 + x2 + x3));
    const double c1 = k[0] * (x2 * x3 + x2 * x4 + x3 * x4) + k[1] * (x1 * x3 + x1 * x4 + x3 * x4) +
                      k[2] * (x1 * x2 + x1 * x4 + x2 * x4) + k[3] * (x1 * x2 + x1 * x3 + x2 * x3);
    const double c0 =
        -(k[0] * (x2 * x3 * x4) + k[1] * (x1 * x3 * x4) + k[2] * (x1 * x2 * x4) + k[3] * (x1 * x2 * x3));
    return c3 * x * x * x + c2 * x * x + c1 * x + c0;
}

} // namespace selvane::engine
