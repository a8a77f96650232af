#include "frame/AnswerControl.h"

namespace xb::server {
namespace {

// A worker answers each request on its own thread.
thread_local HttpAnswer* tAnswer = nullptr;

} // namespace

void EndConnectionAfterAnswer() {
    if (tAnswer) tAnswer->endConnection = true;
}

void HoldNextRequestBack() {
    if (tAnswer) tAnswer->holdBack = true;
}

AnsweringScope::AnsweringScope(HttpAnswer& answer) : outer_(tAnswer) {
    tAnswer = &answer;
}

AnsweringScope::~AnsweringScope() {
    tAnswer = outer_;
}

} // namespace xb::server
