/*
 * Gives the message for each status; Ok and values outside the enumeration yield an empty string.
 */
#include "progressbar/Status.h"

namespace tavrel {

const char* StatusText(Status status) {
    switch (status) {
    case Status::Ok:
        return "";
    case Status::DivisionByZero:
        return "Division by zero";
    case Status::Overflow:
        return "Overflow";
    }
    return "";
}

} // namespace tavrel
