#pragma once
// The keys of the explorer's tree nodes. The root is "p1"; a project node "prj" and a number; under it
// the key followed by "pj1" (Project Details) and by "sl1" (Units Selection); a unit node the
// Units Selection key, an ordinal and "uts". A click is routed by the last three characters of the key.

#include <functional>
#include <string>
#include <string_view>

namespace selvane::project {

inline constexpr std::string_view kRootKey = "p1";

enum class NodeKind { ProjectDetails, UnitsSelection, Unit, Other };

NodeKind KindOfKey(std::string_view key);

std::string ProjectKey(int index);
std::string ProjectDetailsKey(std::string_view projectKey);
std::string UnitsSelectionKey(std::string_view projectKey);
std::string UnitKey(std::string_view unitsSelectionKey, int ordinal);

// The key of a project node added after the tree was built: "prj" and the number of project files the
// explorer's file list held, or the next higher number whose key `isUsed` does not know.
std::string FreeProjectKey(int fileCount, const std::function<bool(const std::string&)>& isUsed);

} // namespace selvane::project
