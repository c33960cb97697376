#pragma once

#include <string>

namespace qd::server {

enum class Method { Get, Post, Other };

struct HttpRequest {
    Method Verb = Method::Other;
    std::string Path;
    std::string SessionTicket;
    std::string BearerToken;
    std::string Body;
};

struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

/// How a test makes one request fail, to see how the game bears a backend that fails it.
enum class Fault {
    None,
    /// The connection is cut before the request is handled.
    Refuse,
    /// An internal error is answered, and the request is not handled.
    ServerError,
    /// The request is handled and committed, and the connection is cut in the middle of the answer.
    LoseAnswer,
    /// The request is handled and committed, and the answer's body is not JSON.
    Garble,
};

} // namespace qd::server
