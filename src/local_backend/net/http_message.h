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

} // namespace qd::server
