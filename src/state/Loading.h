// The loading scene's one component: it hands over at once to the scene
// named in `Levelname`, or to "Menu1" when no one has named one yet.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

class Loading : public tv::Component {
  public:
    static void describe(tv::Schema<Loading>& s);

    // The scene the loading scene loads next. Empty at program start, then
    // the target of the latest load through the loading scene; never cleared.
    static std::string Levelname;
    // The level this run plays and whether it is kept yet (state/RunLevel.h).
    static int RunLevel;
    static bool RunLevelKept;

    // Load `scene` through the loading scene: name it, then load "Loading".
    static void loadThrough(const tv::Component& from, std::string_view scene);

    void start() override;
};

// The same as Loading::loadThrough.
void loadThroughLoading(const tv::Component& from, const std::string& scene);
