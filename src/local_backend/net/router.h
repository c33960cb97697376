#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "local_backend/core/fields.h"
#include "local_backend/core/path_pattern.h"
#include "local_backend/net/http_message.h"

namespace qd::server {

class Database;
class Refusal;
class Tokens;

/// What a request must carry to reach its handler.
enum class Credential { None, SessionTicket, AccessToken };

struct Call {
    /// Whom the credential names; empty for Credential::None.
    std::string Player;
    Fields Body;
    /// The path's segments where the route has a `*`.
    PathSegments Wildcards;
};

/// The table of JSON routes. A handler runs in one transaction, which is committed before the
/// answer is sent; it turns a request down by throwing a Refusal. A null result is sent as `{}`.
class Router {
public:
    using Handler = std::function<Json(const Call&)>;

    struct Route {
        Method Verb;
        std::string Path;
        Credential Needs;
        Handler Handle;
    };

    Router(Database& database, Tokens& tokens) : _database(database), _tokens(tokens) {}

    void Add(Method verb, std::string path, Credential needs, Handler handler);
    /// An operation of the hosted backend for signed-in players.
    void Hosted(const std::string& operation, Handler handler);
    /// A POST of the REST API for signed-in players.
    void Rest(std::string path, Handler handler);

    const std::vector<Route>& Routes() const { return _routes; }
    HttpResponse Answer(const HttpRequest& request);

private:
    HttpResponse Run(const Route& route, const HttpRequest& request, PathSegments wildcards);
    std::string Authenticate(Credential needs, const HttpRequest& request);

    Database& _database;
    Tokens& _tokens;
    std::vector<Route> _routes;
};

/// A refusal in the error form of the service that the path belongs to.
HttpResponse ErrorResponse(const std::string& path, const Refusal& refusal);

} // namespace qd::server
