#pragma once

namespace skewer::server {

class Database;

// Brings the schema up to date, all at once or not at all. Throws DatabaseError for one from a newer server.
void Migrate(Database& db);

}  // namespace skewer::server
