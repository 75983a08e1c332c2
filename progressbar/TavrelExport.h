#pragma once

#include <QtCore/qglobal.h>

// Only what carries this mark is visible outside the shared library.
#if defined(TAVREL_BUILDING_LIBRARY)
#define TAVREL_EXPORT Q_DECL_EXPORT
#else
#define TAVREL_EXPORT Q_DECL_IMPORT
#endif
