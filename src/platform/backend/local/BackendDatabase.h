// backend.db, where the local backend keeps the accounts. A sound database is copied to backend.db.spare when it is
// opened and closed. A damaged one gives way to that copy, and without a copy the game refuses to start over it.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <optional>

namespace dishwave::inline platform {

class BackendDatabase {
public:
    // Throws a FileError with a sentence for the player.
    explicit BackendDatabase(const std::filesystem::path& folder);
    ~BackendDatabase();

    // The values take the places of the question marks.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(*connection, sql);
        [[maybe_unused]] int place = 0;
        (statement.bind(++place, values), ...);
        return statement;
    }

    // The number of rows that were changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    SQLite::Database& Connection() { return *connection; }

private:
    // These two say what the damage is, if there is any.
    std::optional<std::string> Open();
    std::optional<std::string> Check();

    void Recover(const std::string& damage);
    void Prepare();
    void KeepSpare();

    std::filesystem::path file;
    std::filesystem::path spareFile;
    std::optional<SQLite::Database> connection;
};

} // namespace dishwave::inline platform
