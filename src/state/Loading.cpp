#include "state/Loading.h"

#include "platform/content/Schema.h"
#include "state/SceneNames.h"

std::string Loading::Levelname;

void Loading::describe(tv::Schema<Loading>& s) {
    s.classWide(&Loading::Levelname, "");
}

void Loading::loadThrough(const tv::Component& from, std::string_view scene) {
    Levelname = std::string(scene);
    from.loadScene(scenes::Loading);
}

void loadThroughLoading(const tv::Component& from, const std::string& scene) {
    Loading::loadThrough(from, scene);
}

void Loading::start() {
    // The name is kept: a later load that forgot to set it would come here.
    if (Levelname.empty())
        loadScene(scenes::Menu1);
    else
        loadScene(Levelname);
}
