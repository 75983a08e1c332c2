/*
 * Returns the numeric locale to "C" after the base constructor has run.
 */
#include "app/ProgramApplication.h"

#include <clocale>

namespace selvane {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace selvane
