/*
 * Replaces the unit windows' connection, dropping the old one before the open so that a failure
 * cannot leave it in use.
 */
#include "selection/pricing/TempConnection.h"

#include "selection/ProductDatabase.h"

namespace selvane::selection {

void NewTempConnection(db::Connection& connTemp, const std::filesystem::path& programFolder) {
    connTemp = db::Connection();
    connTemp.Open(ProductDatabasePath(programFolder));
}

} // namespace selvane::selection
