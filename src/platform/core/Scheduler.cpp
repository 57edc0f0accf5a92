/*
 * Keeps deferred calls in a binary heap whose front is the earliest due, with the sequence number
 * breaking ties. Adding and popping keep the heap's shape as they go, while removal from the
 * middle breaks it and must end in rebuild().
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

namespace tv {

namespace {
// std heap functions keep the largest first: order so the earliest is "largest".
bool later(const Scheduler::Call& a, const Scheduler::Call& b) {
    if (a.due != b.due) return a.due > b.due;
    return a.seq > b.seq;
}
}  // namespace

void Scheduler::add(double due, Handle object, Component* c, const OpInfo* op) {
    heap_.push_back({due, seq_++, object, c, op});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::cancel(const Component* c, const OpInfo* op) {
    std::erase_if(heap_, [&](const Call& call) {
        return call.component == c && (op == nullptr || call.op == op);
    });
    // Erasing closes gaps by shifting elements, which no longer leaves a valid heap; without this,
    // popDue could miss the earliest call.
    rebuild();
}

bool Scheduler::pending(const Component* c, const OpInfo* op) const {
    for (auto& call : heap_)
        if (call.component == c && call.op == op) return true;
    return false;
}

bool Scheduler::popDue(double now, std::uint64_t before, Call& out) {
    if (heap_.empty() || heap_.front().due > now || heap_.front().seq >= before) return false;
    std::pop_heap(heap_.begin(), heap_.end(), later);
    out = heap_.back();
    heap_.pop_back();
    return true;
}

void Scheduler::rebuild() {
    std::make_heap(heap_.begin(), heap_.end(), later);
}

}  // namespace tv
