// The engine's scene and template I/O: scene files read, checked, built and
// brought into play (and the running scene taken out of it), and templates
// read once and kept by name. The frame requests loads; the load itself
// happens here, in the frame's last step.
#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/content/ContentBuilder.h"
#include "platform/content/JsonText.h"
#include "platform/core/Engine.h"
#include "platform/core/FileText.h"
#include "platform/ui/Ui.h"

namespace tv {

// --- scenes -----------------------------------------------------------------------

void Engine::loadScene(std::string_view name) {
    // Only the newest request is kept: a second call before the load runs overwrites the first
    // name.
    pendingScene_ = std::string(name);
    hasPendingScene_ = true;
}

bool Engine::sceneExists(std::string_view name) const {
    std::ifstream f(options_.contentDir + "/scenes/" + std::string(name) + ".json");
    return f.good();
}

bool Engine::loadSceneNow(std::string_view name, std::vector<std::string>* errors) {
    std::string n(name);
    // The name becomes part of a file path, so separators and a leading dot are refused: "a/b" and
    // "../x" both fail here, before the disk is touched.
    if (n.empty() || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n.starts_with(".")) {
        std::string e = "unknown scene '" + n + "'";
        log_.engine(e);
        if (errors) errors->push_back(e);
        return false;
    }
    std::string path = options_.contentDir + "/scenes/" + n + ".json";
    std::string error;
    if (!sceneExists(n)) {
        error = "unknown scene '" + n + "' (no file " + path + ")";
        log_.engine(error);
        if (errors) errors->push_back(error);
        return false;
    }
    const Json* j = readScene(path, error);
    if (!j) {
        log_.engine(error);
        if (errors) errors->push_back(error);
        return false;
    }
    return loadSceneFromJson(n, *j, errors);
}

const Json* Engine::readScene(const std::string& path, std::string& error) {
    // Long enough for a scene's own start to ask for it again.
    constexpr int kKeepFrames = 120;
    std::string text;
    // A missing file gets its own message here; a folder, an oversized file or a failed read keeps
    // the one readFileBounded wrote.
    switch (readFileBounded(path, kMaxContentFileBytes, text, error)) {
        case FileRead::ok:
            break;
        case FileRead::missing:
            error = path + ": cannot open file";
            return nullptr;
        default:
            return nullptr;
    }
    // The file is read on every call, but parsed again only when its path or text differs from the
    // kept one, so an edited scene is picked up at once.
    if (!lastScene_ || path != lastScenePath_ || text != lastSceneText_) {
        // Dropped before parsing, so a parse that fails leaves no kept scene and the next call
        // parses afresh, even if the kept path and text match.
        lastScene_.reset();
        auto parsed = std::make_unique<Json>();
        if (!readJsonText(text, path, *parsed, error)) return nullptr;
        lastScene_ = std::move(parsed);
        lastScenePath_ = path;
        lastSceneText_ = std::move(text);
    }
    // A hit restarts the count as well as a fresh parse.
    lastSceneFrames_ = kKeepFrames;
    // The engine keeps ownership; a later call that finds another path or text frees this Json.
    return lastScene_.get();
}

bool Engine::loadSceneFromJson(std::string_view name, const Json& scene,
                               std::vector<std::string>* errors) {
    std::string path = options_.contentDir + "/scenes/" + std::string(name) + ".json";
    std::vector<std::string> errs;
    ContentBuilder builder(*this, path);
    // The new scene is built while the old one is still in place. If building reports errors, the
    // function returns before unloadScene, and the running scene plays on.
    std::vector<Object*> staged = builder.buildScene(scene, errs);
    if (!errs.empty()) {
        for (auto& e : errs) log_.engine(e);
        if (errors) errors->insert(errors->end(), errs.begin(), errs.end());
        return false;
    }
    unloadScene();
    commitScene(std::string(name), std::move(staged));
    return true;
}

bool Engine::checkScene(std::string_view name, std::vector<std::string>& errors) {
    std::string path = options_.contentDir + "/scenes/" + std::string(name) + ".json";
    Json j;
    std::string error;
    if (!readJsonFile(path, j, error)) {
        errors.push_back(error);
        return false;
    }
    // The caller's list may already hold errors, so success means that none were added: 2 on entry
    // and 2 after building is a pass.
    size_t before = errors.size();
    ContentBuilder builder(*this, path);
    std::vector<Object*> staged = builder.buildScene(j, errors);
    builder.discard(staged);
    return errors.size() == before;
}

void Engine::unloadScene() {
    // The loops walk a copy because Object::setParent and markSurvive edit sceneRoots_. The first
    // loop takes the roots out of play before the second removes any, and each step resolves the
    // handle again since an earlier one may have removed the object.
    std::vector<Object*> old = sceneRoots_;
    for (Object* o : old)
        if (!o->destroyed_ || resolve(o->handle())) takeOutOfPlay(*o);
    for (Object* o : old)
        if (resolve(o->handle())) removeNow(*o);
    closeRemovedRoots();
    sceneRoots_.clear();
    // Pending removals of objects that went with the scene are dropped;
    // the survivors' stay for the next removal pass.
    std::erase_if(pendingRemoval_, [&](Handle h) { return !resolve(h); });
    // This has to follow the removals: a handle that no longer resolves is what marks a scheduler
    // entry or a delayed destroy as belonging to an object that is gone.
    scheduler_.prune([&](Handle h) { return resolve(h) != nullptr; });
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return !resolve(d.object); });
    compactLists();
    ui_->clear();
}

void Engine::addSceneLoadedHook(std::function<void(const std::string& name)> hook) {
    // The previous hook moves into the new one, so hooks form a chain that runs in the order they
    // were added. The first one added finds an empty `before` and skips it.
    onSceneLoaded = [before = std::move(onSceneLoaded),
                     hook = std::move(hook)](const std::string& name) {
        if (before) before(name);
        hook(name);
    };
}

void Engine::commitScene(std::string name, std::vector<Object*> roots) {
    sceneRoots_ = std::move(roots);
    sceneName_ = std::move(name);
    // The flat list fixes the activation order before any callback runs, so re-parenting during
    // activation doesn't disturb the loop.
    std::vector<Object*> order;
    for (Object* r : sceneRoots_) collectSubtree(*r, order);
    std::vector<Object*> ignored;
    // Every object is marked before the first activation, because setActive and setParent send no
    // callbacks for an object whose inScene_ is false.
    for (Object* x : order) x->inScene_ = true;
    // Active flags settle for all the trees first. The list of changes isn't needed, as the loop
    // below walks `order` and tests the flag itself.
    for (Object* r : sceneRoots_) r->updateActiveInHierarchy(true, ignored);
    // Awake (and enable) in file order, then start for all, then frames.
    for (Object* x : order)
        if (resolve(x->handle()) && x->activeInHierarchy_) objectActivated(*x);
    // Starts run before the loaded hooks, so a hook sees the scene after this pass of starts.
    runPendingStarts();
    if (onSceneLoaded) onSceneLoaded(sceneName_);
}

const Json* Engine::templateJson(const std::string& name, std::string* error) {
    // Looked up before the name is checked, so a template given to addTemplate is found whatever
    // its name, and it takes the place of a file of the same name.
    auto it = templates_.find(name);
    if (it != templates_.end()) return it->second.get();
    std::string path = options_.contentDir + "/templates/" + name + ".json";
    bool badName = name.empty() || name.find('/') != std::string::npos || name.starts_with(".");
    Json j;
    std::string err;
    // A bad name short-circuits the read, so `err` stays empty and the message is made here.
    // Failures aren't stored; the next call tries again.
    if (badName || !readJsonFile(path, j, err)) {
        if (error) *error = badName ? "unknown template '" + name + "'" : err;
        return nullptr;
    }
    // The map holds each Json through a pointer, so the address returned stays good while other
    // templates are added.
    return templates_.emplace(name, std::make_unique<Json>(std::move(j))).first->second.get();
}

void Engine::addTemplate(const std::string& name, const Json& object) {
    // Stores a copy. Replacing a name frees its earlier Json, so pointers templateJson gave out
    // for that name end here.
    templates_[name] = std::make_unique<Json>(object);
}

}  // namespace tv
