#include "local_backend/core/database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <stdexcept>
#include <unordered_map>

#include "local_backend/core/schema.h"

namespace qd::server {
namespace {

DatabaseError::Kind KindOf(const QSqlError& error) {
    // SQLite's primary result codes, in the low byte of the extended ones.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 11:                                       // SQLITE_CORRUPT
    case 26: return DatabaseError::Kind::Damaged;  // SQLITE_NOTADB
    case 13: return DatabaseError::Kind::Full;     // SQLITE_FULL
    case 3:                                        // SQLITE_PERM
    case 8:                                        // SQLITE_READONLY
    case 14: return DatabaseError::Kind::ReadOnly; // SQLITE_CANTOPEN
    default: return DatabaseError::Kind::Other;
    }
}

[[noreturn]] void Fail(const QSqlError& error, const std::string& subject) {
    throw DatabaseError(KindOf(error), "Database error: " + error.text().toStdString() + " (" + subject + ")");
}

QVariant ToVariant(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_boolean()) return value.get<bool>();
    return value.get<qint64>();
}

Json FromVariant(const QVariant& value) {
    if (value.isNull()) return nullptr;
    if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
    return value.toLongLong();
}

} // namespace

struct Database::Connection {
    QString Name = QUuid::createUuid().toString();
    QSqlDatabase Handle = QSqlDatabase::addDatabase("QSQLITE", Name);
    std::unordered_map<std::string, QSqlQuery> Statements;

    ~Connection() {
        Statements.clear();
        Handle = {};
        QSqlDatabase::removeDatabase(Name);
    }

    QSqlQuery& Prepared(const char* sql) {
        if (const auto known = Statements.find(sql); known != Statements.end()) return known->second;
        QSqlQuery query(Handle);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) Fail(query.lastError(), sql);
        return Statements.emplace(sql, std::move(query)).first->second;
    }
};

Database::Database(const std::filesystem::path& file) : _connection(std::make_unique<Connection>()) {
    // Sign-in secrets and every player's data are in it: owner-only, as the game's profile is.
    using std::filesystem::perms;
    if (std::filesystem::create_directories(file.parent_path()))
        std::filesystem::permissions(file.parent_path(), perms::owner_all);
    _connection->Handle.setDatabaseName(QString::fromStdString(file));
    if (!_connection->Handle.open()) Fail(_connection->Handle.lastError(), file);
    // SQLite gives its journal files the database's own rights.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);

    Execute("PRAGMA journal_mode = WAL");
    // Each commit reaches the database file at once: a process that is killed never checkpoints, and its WAL may
    // then be lost with everything in it.
    Execute("PRAGMA wal_autocheckpoint = 1");
    Execute("PRAGMA synchronous = FULL");
    Execute("PRAGMA foreign_keys = ON");
    Transaction([this] {
        for (const char* statement : Schema) Execute(statement);
    });
    // Mends a database that opens but cannot be written, as in a read-only profile, failing every request later
    // rather than the start now: taking the write lock tells.
    Execute("BEGIN IMMEDIATE");
    Execute("COMMIT");
}

Database::~Database() = default;

std::vector<Json> Database::Run(const char* sql, const std::vector<Json>& values) {
    QSqlQuery& query = _connection->Prepared(sql);
    for (int index = 0; const Json& value : values) query.bindValue(index++, ToVariant(value));
    if (!query.exec()) Fail(query.lastError(), sql);

    std::vector<Json> rows;
    const QSqlRecord columns = query.record();
    while (query.next()) {
        Json& row = rows.emplace_back();
        for (int i = 0; i < columns.count(); ++i) {
            row[columns.fieldName(i).toStdString()] = FromVariant(query.value(i));
        }
    }
    if (query.lastError().isValid()) Fail(query.lastError(), sql);
    query.finish();
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Execute("SAVEPOINT work");
    try {
        work();
        Execute("RELEASE work");
    } catch (...) {
        Execute("ROLLBACK TO work");
        Execute("RELEASE work");
        throw;
    }
}

} // namespace qd::server
