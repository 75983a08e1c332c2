/*
 * Maps a code to its series by exact comparison, so a padded "KRVE " gives Series::Other until it
 * is trimmed.
 */
#include "selection/options/Series.h"

namespace selvane::selection {

Series SeriesFromCode(std::string_view code) {
    if (code == "QBRA") {
        return Series::QBRA;
    }
    if (code == "QDRU") {
        return Series::QDRU;
    }
    if (code == "ZOLT") {
        return Series::ZOLT;
    }
    if (code == "KRVE") {
        return Series::KRVE;
    }
    return Series::Other;
}

} // namespace selvane::selection
