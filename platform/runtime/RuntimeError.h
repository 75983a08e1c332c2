#pragma once

#include <stdexcept>
#include <string>

namespace selvane::rt {

// Errors the number and text runtime raises where the original runtime raised a run-time error.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value does not fit the target type (Integer, Long, Single) or is not a finite number.
class OverflowError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// A text that must be a number as a whole is not one.
class TypeMismatchError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// An argument outside the range a procedure accepts (for example a start position below 1).
class InvalidCallError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

} // namespace selvane::rt
