/*
 * A web client for tests that keeps each request it is sent and replies from a queue: a test fills
 * Answers beforehand and looks at Requests afterwards.
 */
#pragma once

#include <deque>
#include <vector>

#include "platform/services/web/posted.h"
#include "platform/services/web/web_client.h"

namespace qd {

inline HttpResponse Ok(std::string body = {}) {
    return {WebRequestResult::Success, 200, std::move(body)};
}

inline HttpResponse Status(int status, std::string body = {}) {
    return {WebRequestResult::ProtocolError, status, std::move(body)};
}

/// Gives its answers in order, and then empty successes.
struct ScriptedWeb final : IWebClient {
    std::deque<HttpResponse> Answers;
    std::vector<HttpRequest> Requests;

    Task<HttpResponse> Send(HttpRequest request) override {
        Requests.push_back(std::move(request));
        if (Answers.empty()) return Posted(Ok());
        // Built before the pop, because the pop destroys the front element.
        const auto answer = Posted(Answers.front());
        Answers.pop_front();
        return answer;
    }
};

} // namespace qd
