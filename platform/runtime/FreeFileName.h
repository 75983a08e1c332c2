#pragma once
// Giving a finished file its final name among numbered ones, as the reports are saved: "<stem>.xlsx",
// "<stem> (2).xlsx", "<stem> (3).xlsx", and so on, never over a file that is there, even one that appears
// while the file is being named.

#include <filesystem>
#include <string_view>

namespace selvane::rt {

struct FreeFileName {
    enum class Outcome {
        Taken,    // `path` is the file's name now; the written file's own name is gone
        Failed,   // `path` could not be claimed for another reason than a file having it (`error`)
        NoneFree, // every name up to "<stem> (9999)" is taken
    } outcome;
    std::filesystem::path path;
    int error = 0; // the errno of a failure
};

// Moves the finished file `written` (in `folder`) to the first name "<stem><extension>", "<stem>
// (2)<extension>", ... that no file in `folder` has. A hard link claims the name; on a file system
// without hard links an empty file claims it and the written file is moved onto it. When no name is
// taken, `written` stays where it is, for the caller to remove.
FreeFileName MoveToFreeName(const std::filesystem::path& written, const std::filesystem::path& folder,
                            std::string_view stem, std::string_view extension);

} // namespace selvane::rt
