/*
 * Stops a coil calculation as soon as its arithmetic becomes undefined, and puts error codes into
 * words. Finite is the common gate: Divide and Log test their operand first and pass the result
 * through it, while ToInteger passes its input through it before converting. Each rejection
 * carries the same code, kCoilNumeric, so a caller can't tell from the code which helper refused.
 */
#include "engine/coil/CoilFailure.h"

#include "engine/coil/CoilRecords.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/RuntimeError.h"

#include <cmath>

namespace selvane::engine {

const char* CoilFailure::what() const noexcept {
    // The text is a string literal, so the pointer outlives the exception and nothing here can
    // throw.
    return CoilErrorText(error_);
}

double Finite(double value) {
    if (!std::isfinite(value))
        throw CoilFailure(kCoilNumeric);
    return value;
}

double Divide(double a, double b) {
    // A b that is not a number passes this test; Finite then rejects the quotient.
    if (b == 0)
        throw CoilFailure(kCoilNumeric);
    return Finite(a / b);
}

double Log(double x) {
    // Written as a negated comparison so that NaN is refused too; x <= 0 would let it through.
    if (!(x > 0))
        throw CoilFailure(kCoilNumeric);
    return Finite(std::log(x));
}

int ToInteger(double x) {
    try {
        // A failure from Finite is not an rt::OverflowError, so it leaves past the handler
        // unchanged.
        return rt::CInt(Finite(x));
    } catch (const rt::OverflowError&) {
        throw CoilFailure(kCoilNumeric);
    }
}

const char* CoilErrorText(int error) {
    switch (error) {
    case kCoilOk:
        return "no error";
    case kCoilWaterVelocity:
        return "water velocity in the tubes outside 0.1 to 12 ft/s";
    case kCoilLeavingDryBelowWet:
        return "leaving dry bulb below the leaving wet bulb";
    case kCoilCapacityExceeded:
        return "required capacity above the capacity of the coil";
    case kCoilCircuits:
        return "circuits do not fit the coil";
    case kCoilNoLeavingState:
        return "no leaving air state found";
    case kCoilWaterPressureDrop:
        return "water pressure drop above the largest allowed";
    case kCoilRows:
        return "heating duty needs a different number of rows";
    case kCoilNotConverged:
        return "coil iteration did not converge";
    case kCoilNumeric:
        return "coil calculation undefined for these values (division by zero or invalid number)";
    case kCoilMissingData:
        return "no fan data or Factors row for the unit";
    case kCoilEnteringAir:
        return "entering air state could not be computed";
    case kCoilGeometry:
        return "coil rows, fins per inch or tube outside the correlations";
    default:
        return "unknown coil error";
    }
}

} // namespace selvane::engine
