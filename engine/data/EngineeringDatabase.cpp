/*
 * Opens the engineering database file of a program folder and returns the open connection.
 */
#include "engine/data/EngineeringDatabase.h"

namespace selvane::engine {

db::Connection OpenEngineeringDatabase(const std::filesystem::path& programFolder) {
    db::Connection connection;
    connection.Open(programFolder / "FCU.dTA");
    return connection;
}

} // namespace selvane::engine
