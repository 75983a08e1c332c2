// A printing system that takes its time, for the print road benchmark: loaded before the program
// (LD_PRELOAD), it stands between Qt and the CUPS library, delays every question to the print server by
// SELVANE_PRINTER_QUESTION_MS milliseconds (as a server that does not answer, or printers looked for on
// the network, can) and counts the questions asked on the program's main thread: those the engineer waits
// for.
//
//   LD_PRELOAD=build/bench/libselvane_slow_printing_system.so SELVANE_PRINTER_QUESTION_MS=1000 <program>
// with the program build/bench/bench_printing_road.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<int> questionsOnMainThread{0};

void* Cups() {
    static void* const library = dlopen("libcups.so.2", RTLD_LAZY);
    return library;
}

template <typename Function> Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(Cups(), name));
}

// Counts the question and takes the time the printing system is given.
void Ask() {
    if (::syscall(SYS_gettid) == ::getpid()) {
        ++questionsOnMainThread;
    }
    if (const char* delay = std::getenv("SELVANE_PRINTER_QUESTION_MS")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    }
}

} // namespace

extern "C" {

// The questions asked on the main thread so far.
int selvane_printer_questions_on_main_thread() {
    return questionsOnMainThread.load();
}

// The CUPS calls through which Qt asks for printers, the default printer and a printer's description.
int cupsGetDests(void** dests) {
    Ask();
    return Real<int (*)(void**)>("cupsGetDests")(dests);
}

void* cupsGetNamedDest(void* http, const char* name, const char* instance) {
    Ask();
    return Real<void* (*)(void*, const char*, const char*)>("cupsGetNamedDest")(http, name, instance);
}

const char* cupsGetPPD(const char* name) {
    Ask();
    return Real<const char* (*)(const char*)>("cupsGetPPD")(name);
}
}
