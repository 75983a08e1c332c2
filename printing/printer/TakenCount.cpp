/*
 * Measures how far a server has read, from bytes written less bytes still unsent, against the
 * highest figure seen before.
 */
#include "printing/printer/TakenCount.h"

namespace selvane::printing {

// Holding 100 unsent at first starts taken_ at -100, so a look finding 60 counts as progress.
TakenCount::TakenCount(long long unsent) : taken_(unsent > 0 ? -unsent : 0) {}

void TakenCount::Wrote(long long bytes) {
    written_ += bytes;
}

bool TakenCount::TookMore(long long unsent) {
    if (unsent < 0 || written_ - unsent <= taken_) {
        return false;
    }
    taken_ = written_ - unsent;
    return true;
}

} // namespace selvane::printing
