// Named deferred calls: a component's own operation, run by name after a
// delay of game time. A call runs in the first frame whose game time has
// reached its due time (calls scheduled during this frame's call phase wait
// for the next frame), runs even if its object is inactive, and is dropped
// when its object is destroyed or its scene unloads. Due calls run in order
// of due time, then of scheduling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace tv {

class Component;
struct OpInfo;

class Scheduler {
  public:
    struct Call {
        double due;
        std::uint64_t seq;
        Handle object;
        Component* component;
        const OpInfo* op;
    };

    void add(double due, Handle object, Component* c, const OpInfo* op);
    void cancel(const Component* c, const OpInfo* op);  // op nullptr: all of c's
    bool pending(const Component* c, const OpInfo* op) const;
    // Removes the earliest call due at `now` that was scheduled before the
    // phase began (sequence below `before`); false when there is none.
    bool popDue(double now, std::uint64_t before, Call& out);
    std::uint64_t nextSeq() const { return seq_; }
    size_t size() const { return heap_.size(); }
    void clear() { heap_.clear(); }
    // Drop calls whose object is gone (after a scene load).
    template <class Alive>
    void prune(Alive alive) {
        std::vector<Call> kept;
        for (auto& c : heap_)
            if (alive(c.object)) kept.push_back(c);
        heap_ = std::move(kept);
        rebuild();
    }

  private:
    void rebuild();
    std::vector<Call> heap_;  // min-heap on (due, seq)
    std::uint64_t seq_ = 0;
};

}  // namespace tv
