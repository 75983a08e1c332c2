#pragma once
// Finding a file by the name a record or a data row gives it, as the file system of the original
// installation did: without regard to letter case, and only inside the folder meant.

#include <filesystem>
#include <optional>
#include <string_view>

namespace selvane::rt {

// The regular file named `name` in `folder`: the one of exactly that name, else one whose name differs
// from it only in the case of its letters A to Z ("VCI.jpg" finds "VCi.jpg"). The path found is `folder`
// joined with the file's own name. A name that could lead out of the folder (empty, "." or "..", or
// holding "/" or "\") finds nothing, and so does a name that no regular file of the folder has.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

} // namespace selvane::rt
