#include "platform/backend/local/BackendDatabase.h"

#include "platform/device/Files.h"
#include "platform/device/LossNote.h"
#include "platform/log/Log.h"

#include <sqlite3.h>

namespace dishwave::inline platform {
namespace {

// Times are microseconds since 1970. A new table can simply be added here.
// IMMEDIATE, so that a database that can only be read is found out at once.
constexpr auto schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, custom_id_fingerprint TEXT NOT NULL UNIQUE,
        data_version INTEGER NOT NULL DEFAULT 0, settled_at INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS user_data (
        account TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account, key)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS balances (
        account TEXT, code TEXT, amount INTEGER NOT NULL, recharges_at INTEGER NOT NULL,
        PRIMARY KEY (account, code)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS items (
        instance INTEGER PRIMARY KEY, account TEXT NOT NULL, item TEXT NOT NULL, uses INTEGER, expires_at INTEGER,
        UNIQUE (account, item));
    CREATE TABLE IF NOT EXISTS applied_batches (account TEXT, batch TEXT, PRIMARY KEY (account, batch)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS used_receipts (order_id TEXT PRIMARY KEY, account TEXT NOT NULL) WITHOUT ROWID;
    COMMIT;
)";

} // namespace

BackendDatabase::BackendDatabase(const std::filesystem::path& folder)
    : file(folder / "backend.db"), spareFile(folder / "backend.db.spare") {
    try {
        std::filesystem::create_directories(folder);
        if (const auto damage = Open()) {
            Recover(*damage);
        }
        Prepare();
    } catch (const FileError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw FileError(fmt::format("Cannot open the saved game {}: {}.", file.string(), error.what()));
    }
    KeepSpare();
}

BackendDatabase::~BackendDatabase() {
    KeepSpare();
}

std::optional<std::string> BackendDatabase::Open() {
    connection.emplace(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    auto damage = Check();
    if (damage) {
        // Closing would fold the journal into the file, which is to be kept as it was found.
        sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        connection.reset();
    }
    return damage;
}

std::optional<std::string> BackendDatabase::Check() {
    try {
        if (connection->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
            return "it fails its integrity check";
        }
        // To SQLite, a file that was emptied or removed is a sound new database.
        if (!connection->tableExists("accounts") && std::filesystem::exists(spareFile)) {
            return "it is empty";
        }
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode();
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_ERROR) {
            throw;
        }
        return error.what();
    }
    return std::nullopt;
}

void BackendDatabase::Recover(const std::string& damage) {
    if (const auto spare = ReadFile(spareFile)) {
        if (const std::string journal = file.string() + "-wal"; std::filesystem::exists(journal)) {
            SetAside(journal, "it belongs to a damaged database");
        }
        SetAside(file, damage);
        WriteFileAtomically(file, *spare);
        if (!Open()) {
            LossNote::Leave(
                file.parent_path(),
                "The saved game was restored from its spare copy, as it was when the game last started or ended.");
            return;
        }
        SetAside(spareFile, "it is no sound database either");
    }
    throw FileError(fmt::format("The saved game {} is damaged ({}); put a copy in its place, or remove it to start "
                                "from the beginning.",
                                file.string(), damage));
}

void BackendDatabase::Prepare() {
    // The game forgets a change once it is confirmed, so a commit has to be on the disk by then.
    connection->exec(AreDiskFlushesSkipped() ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
    connection->exec("PRAGMA journal_mode = WAL");
    // SQLite drops a damaged journal without a word, so no commit is left to it alone.
    connection->exec("PRAGMA wal_autocheckpoint = 1");
    connection->exec(schema);
}

void BackendDatabase::KeepSpare() {
    try {
        if (Check() || !Query("SELECT 1 FROM accounts").executeStep()) {
            return;
        }
        sqlite3_int64 size = 0;
        const std::unique_ptr<void, void (*)(void*)> bytes(sqlite3_serialize(connection->getHandle(), "main", &size, 0),
                                                           &sqlite3_free);
        if (bytes) {
            WriteFileAtomically(spareFile, {static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)});
        }
    } catch (const std::exception& error) {
        Log::Warning("No spare copy of the saved game was made. {}", error.what());
    }
}

} // namespace dishwave::inline platform
