/*
 * Passes the command line to the widget benchmark runner and returns its result as the exit code.
 */
#include "bench/support/WidgetBenchmarks.h"

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv);
}
