/*
 * Finds the route for a request's verb and path, checks the credential that route needs, parses
 * the body and runs the handler in a database transaction. Failures leave as exceptions rather
 * than as responses, and ErrorResponse gives a Refusal one of two JSON shapes, chosen by the
 * path's prefix.
 */
#include "local_backend/net/router.h"

#include "local_backend/accounts/tokens.h"
#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

constexpr auto HostedPrefix = "/hosted/";

} // namespace

void Router::Add(Method verb, std::string path, Credential needs, Handler handler) {
    _routes.push_back({verb, std::move(path), needs, std::move(handler)});
}

void Router::Hosted(const std::string& operation, Handler handler) {
    Add(Method::Post, HostedPrefix + operation, Credential::SessionTicket, std::move(handler));
}

void Router::Rest(std::string path, Handler handler) {
    Add(Method::Post, std::move(path), Credential::AccessToken, std::move(handler));
}

HttpResponse Router::Answer(const HttpRequest& request) {
    const PathSegments path = SplitPath(request.Path);
    // Routes are tried in the order they were added and the first match wins, so a `*` route hides
    // a literal one added after it.
    for (const Route& route : _routes) {
        if (route.Verb != request.Verb) continue;
        if (auto wildcards = MatchPath(SplitPath(route.Path), path)) {
            return Run(route, request, std::move(*wildcards));
        }
    }
    throw Refusal(Reason::NotFound, "There is no such operation");
}

HttpResponse Router::Run(const Route& route, const HttpRequest& request, PathSegments wildcards) {
    // Braces evaluate left to right, so a request with both a bad credential and a bad body is
    // refused for its credential. Both checks come before the transaction starts.
    const Call call{Authenticate(route.Needs, request), Fields::Parse(request.Body), std::move(wildcards)};
    HttpResponse response;
    _database.Transaction([&] {
        const Json result = route.Handle(call);
        // Serialised inside the transaction, so a result that cannot be dumped throws before the
        // work is committed.
        response.Body = result.is_null() ? "{}" : result.dump();
    });
    return response;
}

std::string Router::Authenticate(Credential needs, const HttpRequest& request) {
    if (needs == Credential::None) return {};
    return needs == Credential::SessionTicket ? _tokens.PlayerOf(TokenKind::Session, request.SessionTicket)
                                              : _tokens.PlayerOf(TokenKind::Access, request.BearerToken);
}

HttpResponse ErrorResponse(const std::string& path, const Refusal& refusal) {
    const Json hosted{{"Error", refusal.Name()}, {"ErrorCode", refusal.Code()}, {"ErrorMessage", refusal.what()}};
    const Json rest{{"message", refusal.what()}, {"type", refusal.RestType()}};
    return {refusal.HttpStatus(), (path.starts_with(HostedPrefix) ? hosted : rest).dump()};
}

} // namespace qd::server
