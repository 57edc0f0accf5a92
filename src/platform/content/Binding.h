// A click or value-changed binding: an operation, by name, on a component of
// a scene object, with the argument the button or script passes.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace tv {

// The argument a button or script passes to an operation.
struct OpArg {
    std::string text;
    float number = 0;
    bool hasText = false;
    bool hasNumber = false;
    static OpArg none() { return {}; }
    static OpArg of(std::string t) { return {std::move(t), 0, true, false}; }
    static OpArg of(float n) { return {{}, n, false, true}; }
};

struct Binding {
    ObjectRef target;
    std::string component;  // class name; empty: the first component with `op`
    std::string op;
    OpArg arg;
    bool isSet() const { return !op.empty(); }
};

}  // namespace tv
