#pragma once
// How a coil calculation stops early: the functions below the entry procedures throw CoilFailure with the
// error code to leave in CoilResult::Error; CalcCoolingCoil and CalcHeatingCoil catch it. The checked
// arithmetic helpers turn what would be a silent NaN, an infinity or a division by zero into such a failure.

#include <exception>

namespace selvane::engine {

class CoilFailure : public std::exception {
public:
    explicit CoilFailure(int error) : error_(error) {}
    int Error() const { return error_; }
    const char* what() const noexcept override;

private:
    int error_;
};

// `value` when it is finite; otherwise throws CoilFailure(kCoilNumeric).
double Finite(double value);
// a / b; throws CoilFailure(kCoilNumeric) when b is 0 or the quotient is not finite.
double Divide(double a, double b);
// Natural logarithm; throws CoilFailure(kCoilNumeric) when x is not positive.
double Log(double x);
// x converted to a 16-bit Integer (nearest whole number, halves to even); throws CoilFailure(kCoilNumeric)
// when x is not finite or lies outside the Integer range.
int ToInteger(double x);

} // namespace selvane::engine
