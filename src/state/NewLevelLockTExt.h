// Hands a scene over to the completion screen as soon as it starts. Never
// place one in the completion scene itself: it would reload for ever.
#pragma once

#include "platform/core/Component.h"

class NewLevelLockTExt : public tv::Component {
  public:
    static void describe(tv::Schema<NewLevelLockTExt>& s);
    void start() override;
};
