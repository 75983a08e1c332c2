#pragma once

#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectRecord.h"
#include "engine/records/UnitRecord.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::engine::testing {

// Records with every member set to a distinct value.
UnitRecord MakeUnitFixture(std::string_view tag = "FCU-01");
ProjectRecord MakeProjectFixture();
DefaultsRecord MakeDefaultsFixture();

// The bytes the fixtures must encode to, laid out member by member from the published offset tables
// (independently of the encoder's member lists).
std::string ExpectedUnitBytes(std::string_view tag = "FCU-01");
std::string ExpectedProjectBytes();
std::string ExpectedDefaultsBytes();

// A fresh empty folder below the system temporary folder, removed when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace selvane::engine::testing
