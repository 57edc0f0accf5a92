// Lock overlays and the opening page of the fifty-level screen.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class levellocksnew : public tv::Component {
  public:
    static void describe(tv::Schema<levellocksnew>& s);
    void start() override;

    // Element i is the overlay over level i + 2; level 1 has none.
    std::vector<tv::ObjectRef> Locks;

  private:
    void NextLevel();
};
