#pragma once
// The zip container of an .xlsx file, read part by part within bounds: a part that would unpack past
// kMaxPartBytes, or parts together past kMaxTotalBytes, are refused, so that a damaged or hostile file
// cannot exhaust the memory.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

struct zip;

namespace selvane::workbook {

class ZipPackage {
public:
    static constexpr std::uint64_t kMaxPartBytes = 32ull << 20;
    static constexpr std::uint64_t kMaxTotalBytes = 128ull << 20;

    // Opens the file; `writable` lets Replace, Remove and Commit change it. Throws WorkbookError naming the
    // file when it cannot be opened or is no zip container.
    ZipPackage(const std::filesystem::path& file, bool writable);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    bool Has(std::string_view part) const;
    // The bytes of a part. Throws WorkbookError when it is missing, damaged or too large.
    std::string Read(std::string_view part);
    // Replaces the bytes of a part, or adds the part when it is missing; written by Commit. The part moves
    // to the end of the container.
    void Replace(std::string_view part, std::string data);
    // Takes a part out of the package; written by Commit.
    void Remove(std::string_view part);
    void Commit();

private:
    std::string Describe() const;

    std::filesystem::path file_;
    zip* archive_ = nullptr;
    std::uint64_t readBytes_ = 0;
    std::deque<std::string> replacements_;
};

} // namespace selvane::workbook
