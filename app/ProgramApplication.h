#pragma once

#include <QApplication>

namespace selvane {

// The program's application object. Made as the program starts, the toolkit sets the C library's locale
// from the desktop's language; the numeric category then goes back to C's, so that every number the
// program and the libraries it calls write into a file or read from one (workbooks, templates, settings)
// takes the point as its decimal sign, also on a German or Turkish desktop. The other categories stay the
// desktop's, and what the screens show does not change: the toolkit's own number texts do not follow the C
// library's locale. Made before any other thread starts, as the locale is the whole process's.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
};

} // namespace selvane
