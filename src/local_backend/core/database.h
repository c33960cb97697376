#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/json.h"

namespace qd::server {

/// What the database failed with, so that a launch can tell the player in plain words.
struct DatabaseError : std::runtime_error {
    enum class Kind { Damaged, Full, ReadOnly, Other };

    DatabaseError(Kind kind, const std::string& what) : std::runtime_error(what), Problem(kind) {}
    Kind Problem;
};

/// The backend's SQLite file, used from the thread that opened it. Values are always bound as
/// parameters. A row is a JSON object by column name. A failure throws `DatabaseError`.
class Database {
public:
    /// Creates the file and its tables when they are not there yet.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    template <class... Values>
    std::vector<Json> Rows(const char* sql, const Values&... values) {
        return Run(sql, std::vector<Json>{Json(values)...});
    }

    template <class... Values>
    std::optional<Json> Row(const char* sql, const Values&... values) {
        auto rows = Rows(sql, values...);
        if (rows.empty()) return std::nullopt;
        return std::optional<Json>(std::in_place, std::move(rows.front()));
    }

    /// The first column of the first row, if there is a row and that column is not null.
    template <class T, class... Values>
    std::optional<T> Scalar(const char* sql, const Values&... values) {
        const auto row = Row(sql, values...);
        if (!row || row->front().is_null()) return std::nullopt;
        return row->front().template get<T>();
    }

    template <class... Values>
    void Execute(const char* sql, const Values&... values) {
        Rows(sql, values...);
    }

    /// Commits all that `work` does, or none of it when it throws. Transactions may nest.
    void Transaction(const std::function<void()>& work);

private:
    struct Connection;

    std::vector<Json> Run(const char* sql, const std::vector<Json>& values);

    std::unique_ptr<Connection> _connection;
};

} // namespace qd::server
