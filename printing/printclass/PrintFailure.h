#pragma once

#include <stdexcept>

namespace selvane::printing {

// A print job that could not go on: the printer or the PDF file could not be opened or written, or the
// report's content could not be read. The message says what failed; the window that started the job
// shows it.
class PrintFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document handed to the printer whose job the printing system did not confirm: it may still print.
class PrintUnconfirmed : public PrintFailure {
public:
    using PrintFailure::PrintFailure;
};

} // namespace selvane::printing
