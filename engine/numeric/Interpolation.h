#pragma once
// Evaluation of small tables of points: piecewise-linear interpolation and the Lagrange polynomials
// through three or four points. Tables are given as values and abscissae of equal length; point i is
// (abscissae[i], values[i]).

#include <array>
#include <span>

namespace selvane::engine {

// Linear interpolation over the segments of the table, whose abscissae may rise in one part and fall in
// another. Every segment that contains x (both ends included) is evaluated and the last one wins; an x
// outside every segment, or a table of fewer than two points, gives 0 (not the nearest end value).
// Throws std::domain_error when a segment containing x has two equal abscissae, and
// std::invalid_argument when the two arrays differ in length.
double LinearInterp(std::span<const double> values, std::span<const double> abscissae, double x);

// Whether the abscissae rise strictly from each point to the next.
bool StrictlyRising(std::span<const double> abscissae);

// LinearInterp for abscissae that rise strictly (checked by the caller with StrictlyRising), with the same
// result, found by bisection.
double LinearInterpRising(std::span<const double> values, std::span<const double> abscissae, double x);

// The quadratic through three points, evaluated (or extrapolated) at x.
// Throws std::domain_error when two abscissae are equal.
double Lagrange3(const std::array<double, 3>& values, const std::array<double, 3>& abscissae, double x);

// The cubic through four points, evaluated (or extrapolated) at x.
// Throws std::domain_error when two abscissae are equal.
double Lagrange4(const std::array<double, 4>& values, const std::array<double, 4>& abscissae, double x);

} // namespace selvane::engine
