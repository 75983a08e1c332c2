#include "engine/numeric/Interpolation.h"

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

} // namespace

double LinearInterp(std::span<const double> values, std::span<const double> abscissae, double x) {
    if (values.size() != abscissae.size()) {
        throw std::invalid_argument("LinearInterp: values and abscissae differ in length");
    }
    double result = 0.0;
    for (std::size_t i = 0; i + 1 < abscissae.size(); ++i) {
        const double a = abscissae[i];
        const double b = abscissae[i + 1];
        if ((a <= x && x <= b) || (b <= x && x <= a)) {
            if (a == b) {
                throw std::domain_error("LinearInterp: a table segment has two equal abscissae");
            }
            result = (x - a) / (b - a) * (values[i + 1] - values[i]) + values[i];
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
