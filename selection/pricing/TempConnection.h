#pragma once
// The unit windows' own connection to the product database (their ConnTemp).

#include "platform/db/Database.h"

#include <filesystem>

namespace selvane::selection {

// Replaces `connTemp` with a new connection opened on the program folder's FCU.dat. When the open fails the
// error (db::DbError naming the file) goes to the caller and `connTemp` holds the new, closed connection.
void NewTempConnection(db::Connection& connTemp, const std::filesystem::path& programFolder);

} // namespace selvane::selection
