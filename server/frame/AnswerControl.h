#pragma once
// What a route may ask of its connection beyond its answer, from the worker
// thread that answers the request.

#include "frame/HttpRequest.h"

namespace xb::server {

// Ends the connection once the answer is written.
void EndConnectionAfterAnswer();
// Holds the connection's next request back for a while, without a worker:
// a client told to slow down (429) cannot take the service's time from
// others by asking again at once.
void HoldNextRequestBack();

// While it lives, this thread's requests of the two above go to `answer`.
class AnsweringScope {
public:
    explicit AnsweringScope(HttpAnswer& answer);
    ~AnsweringScope();
    AnsweringScope(const AnsweringScope&) = delete;
    AnsweringScope& operator=(const AnsweringScope&) = delete;

private:
    HttpAnswer* const outer_;
};

} // namespace xb::server
