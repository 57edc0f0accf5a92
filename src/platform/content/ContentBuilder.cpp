/*
 * Turns scene and template JSON into engine objects, or into a list of errors. buildObject does
 * the recursive work: it makes an object or expands a template into a copy, applies the object's
 * own keys, has addComponents fill in its components, then descends into its children. References
 * wait in a LoadContext as fixups and are run after the objects are built. Failure shows as the
 * caller's error list growing past the count noted at the start, and whatever was built is then
 * discarded.
 */
#include "platform/content/ContentBuilder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace tv {

namespace {
// Bounds on an object's own numbers: positions in world units, rotations in
// degrees, scales.
constexpr double kMaxPosition = 1e5;
constexpr double kMaxRotation = 1e5;
constexpr double kMaxScale = 1e4;

// Keys an object may carry. buildObject reports others as unknown, so a newly supported key must
// be added here too; "comment" is accepted and otherwise ignored.
const char* kObjectKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                             "scale", "components", "children", "template", "comment"};

bool knownKey(const std::string& k) {
    for (const char* key : kObjectKeys)
        if (k == key) return true;
    return false;
}
}  // namespace

void LoadContext::runFixups(std::vector<std::string>& errors) {
    // The list is moved out first so that a fixup which queues another cannot disturb this loop;
    // the new one waits for a later call. A ContentError ends only its own fixup, and the rest
    // still run.
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& f : fixups) {
        try {
            f();
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        }
    }
}

std::vector<Object*> ContentBuilder::buildScene(const Json& scene,
                                                std::vector<std::string>& errors) {
    size_t before = errors.size();
    errorsBefore_ = before;
    objectsBuilt_ = 0;
    std::vector<Object*> roots;
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        errors.push_back(file_ + ": a scene needs an \"objects\" list");
        return {};
    }
    // Every unknown key is reported, but one is enough to keep the loop below from building
    // anything.
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects" && it.key() != "comment")
            errors.push_back(file_ + ": unknown scene key \"" + it.key() + "\"");
    LoadContext ctx(engine_, file_);
    ctx.roots = &roots;
    for (const Json& o : scene["objects"]) {
        if (stopped(errors)) break;
        Object* built = buildObject(o, nullptr, ctx, file_, errors, 0);
        if (built) roots.push_back(built);
    }
    // Resolve references once every object exists.
    if (!stopped(errors)) ctx.runFixups(errors);
    if (errors.size() != before) {
        discard(roots);
        return {};
    }
    return roots;
}

Object* ContentBuilder::buildTemplate(const Json& object, Object* parent,
                                      std::vector<std::string>& errors) {
    size_t before = errors.size();
    errorsBefore_ = before;
    objectsBuilt_ = 0;
    LoadContext ctx(engine_, file_);
    ctx.isTemplate = true;
    Object* root = buildObject(object, parent, ctx, file_, errors, 0);
    if (!stopped(errors)) ctx.runFixups(errors);
    if (errors.size() != before) {
        if (root) discard({root});
        return nullptr;
    }
    return root;
}

void ContentBuilder::checkTemplate(const Json& object, std::vector<std::string>& errors) {
    errorsBefore_ = errors.size();
    objectsBuilt_ = 0;
    LoadContext ctx(engine_, file_);
    ctx.isTemplate = true;
    ctx.scenePathsLater = true;
    Object* root = buildObject(object, nullptr, ctx, file_, errors, 0);
    if (!stopped(errors)) ctx.runFixups(errors);
    if (root) discard({root});
}

void ContentBuilder::discard(const std::vector<Object*>& roots) {
    for (Object* r : roots) {
        // Each child's discard erases it from r->children_, so the recursion walks a copy of the
        // list.
        std::vector<Object*> kids = r->children();
        discard(kids);
        if (r->parent_) std::erase(r->parent_->children_, r);
        for (auto& c : r->components_) engine_.unlistComponent(*c);
        auto& slot = engine_.slots_[r->handle().slot];
        // Moving the generation on makes handles to the old object stale before the slot is
        // reused. A wrap to 0 becomes 1, so a freed slot is not left at 0.
        if (++slot.gen == 0) slot.gen = 1;
        engine_.freeSlots_.push_back(r->handle().slot);
        // Kept last: it releases the object, and the lines above still read r.
        slot.object.reset();
    }
}

// Returns null only when no object was made, here or in the nested template call, so null leaves
// nothing to delete. Errors found later still return the object, so that the entry functions can
// reach it and discard it.
Object* ContentBuilder::buildObject(const Json& j, Object* parent, LoadContext& ctx,
                                    const std::string& file, std::vector<std::string>& errors,
                                    int depth) {
    if (stopped(errors)) return nullptr;
    // The root is depth 0, so depth 64 passes and 65 is refused. Expanding a template adds a
    // level, just as a child does.
    if (depth > 64) {
        errors.push_back(file + ": objects nested too deep (a template that includes itself?)");
        return nullptr;
    }
    // An object that names a plain template counts twice, once here and once in the nested call,
    // though both work on the same object.
    if (++objectsBuilt_ > kMaxBuiltObjects) {
        errors.push_back(file + ": more than " + std::to_string(kMaxBuiltObjects) +
                         " objects in one build (templates that include each other too often?)");
        return nullptr;
    }
    std::string parentPath = parent ? parent->path() : "";
    if (!j.is_object()) {
        errors.push_back(file + ": " + parentPath + "/?: an object must be a JSON object");
        return nullptr;
    }
    std::string name =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    std::string here = parentPath + "/" + (name.empty() ? "?" : name);
    auto err = [&](const std::string& m) { errors.push_back(file + ": " + here + ": " + m); };

    Object* o = nullptr;
    Object* savedRoot = ctx.templateRoot;
    if (j.contains("template")) {
        // Start from a copy of the template; this object's keys override it.
        if (!j["template"].is_string()) {
            err("\"template\" must be a template name");
            return nullptr;
        }
        std::string tname = j["template"].get<std::string>();
        std::string terr;
        const Json* tj = engine_.templateJson(tname, &terr);
        if (!tj) {
            err("template '" + tname + "': " + terr);
            return nullptr;
        }
        // expanding_ holds only the names on the current chain, so siblings may use the same
        // template. If a scene object uses A and A's file names A again, the first expansion
        // pushes A, the nested call finds it there, and the error shows "A > A".
        if (std::find(expanding_.begin(), expanding_.end(), tname) != expanding_.end()) {
            std::string chain;
            for (const auto& t : expanding_) chain += t + " > ";
            err("template '" + tname + "' includes itself (" + chain + tname + ")");
            return nullptr;
        }
        std::string tfile = engine_.options().contentDir + "/templates/" + tname + ".json";
        // The copy gets its own context, so its first object becomes the root for "./" paths
        // inside it. The scene's roots are passed on for paths that start at the scene.
        LoadContext tctx(engine_, tfile);
        tctx.isTemplate = true;
        tctx.scenePathsLater = ctx.scenePathsLater;
        tctx.roots = ctx.roots;
        expanding_.push_back(tname);
        o = buildObject(*tj, parent, tctx, tfile, errors, depth + 1);
        expanding_.pop_back();
        if (!o) return nullptr;
        // This has to run here, as tctx ends with this block. The copy's fixups therefore run
        // before this object's own name, components and children are applied.
        if (!stopped(errors)) tctx.runFixups(errors);
        ctx.templateRoot = o;  // "./" in this object's own keys: the copy
    } else {
        o = &engine_.newObject(name);
        if (parent) {
            o->parent_ = parent;
            parent->children_.push_back(o);
        }
        if (ctx.isTemplate && !ctx.templateRoot) ctx.templateRoot = o;
    }
    if (!name.empty()) o->setName(name);
    here = o->path();

    for (auto it = j.begin(); it != j.end(); ++it)
        if (!knownKey(it.key())) err("unknown key \"" + it.key() + "\"");
    if (j.contains("name") && !j["name"].is_string()) err("\"name\" must be a text");
    if (j.contains("tag")) {
        if (j["tag"].is_string())
            o->setTag(j["tag"].get<std::string>());
        else
            err("\"tag\" must be a text");
    }
    if (j.contains("active")) {
        if (j["active"].is_boolean())
            o->activeSelf_ = j["active"].get<bool>();
        else
            err("\"active\" must be true or false");
    }
    ctx.where = here;
    try {
        if (j.contains("position")) {
            // Read into a local first: if readFloats throws, the position already there, perhaps
            // the template's, stays. The throw also skips rotation and scale.
            Vec3 p;
            ctx.where = here + ": position";
            readFloats(&p.x, 3, j["position"], ctx, kMaxPosition);
            o->localPosition_ = p;
        }
        if (j.contains("rotation")) {
            Vec3 e;
            ctx.where = here + ": rotation";
            readFloats(&e.x, 3, j["rotation"], ctx, kMaxRotation);
            o->localRotation_ = quatFromEuler(e);
        }
        if (j.contains("scale")) {
            Vec3 s;
            ctx.where = here + ": scale";
            readFloats(&s.x, 3, j["scale"], ctx, kMaxScale);
            o->localScale_ = s;
        }
    } catch (const ContentError& e) {
        errors.push_back(e.what());
    }
    o->markWorldDirty();  // a template's copy may have been placed already
    // Components are appended, so a copy keeps its template's and gains the ones listed here; a
    // type named in both gives two components.
    if (j.contains("components")) addComponents(*o, j["components"], ctx, file, errors);
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            err("\"children\" must be a list");
        } else {
            for (const Json& c : j["children"]) {
                if (stopped(errors)) break;
                // The result can be dropped: a built child has already attached itself to o, and a
                // null one has left an error.
                buildObject(c, o, ctx, file, errors, depth + 1);
            }
        }
    }
    if (j.contains("template")) ctx.templateRoot = savedRoot;
    return o;
}

void ContentBuilder::addComponents(Object& o, const Json& list, LoadContext& ctx,
                                   const std::string& file, std::vector<std::string>& errors) {
    std::string here = o.path();
    if (!list.is_array()) {
        errors.push_back(file + ": " + here + ": \"components\" must be a list");
        return;
    }
    if (list.size() > kMaxComponentsPerObject) {
        errors.push_back(file + ": " + here + ": more than " +
                         std::to_string(kMaxComponentsPerObject) + " components on one object");
        return;
    }
    // The loop does not check stopped, so errors from several components of one object are
    // gathered in one pass; building ends at the next object.
    for (const Json& cj : list) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            errors.push_back(file + ": " + here + ": a component needs a \"type\" name");
            continue;
        }
        std::string typeName = cj["type"].get<std::string>();
        const ComponentType* type = engine_.registry().find(typeName);
        if (!type) {
            errors.push_back(file + ": " + here + ": unknown component \"" + typeName + "\"");
            continue;
        }
        std::unique_ptr<Component> c = type->create();
        c->object_ = &o;
        c->type_ = type;
        Component* raw = c.get();
        for (auto it = cj.begin(); it != cj.end(); ++it) {
            if (it.key() == "type" || it.key() == "comment") continue;
            if (it.key() == "enabled") {
                if (it.value().is_boolean()) raw->enabled_ = it.value().get<bool>();
                continue;
            }
            const FieldInfo* f = type->findField(it.key());
            if (!f) {
                errors.push_back(file + ": " + here + ": " + typeName + " has no field \"" +
                                 it.key() + "\"");
                continue;
            }
            ctx.where = here + ": " + typeName + "." + it.key();
            try {
                f->read(*raw, it.value(), ctx);
            } catch (const ContentError& e) {
                errors.push_back(e.what());
            }
        }
        try {
            // Runs after the keys are handled, even if a field failed. References queued as fixups
            // are not filled in yet, and the component is not yet in o.components_.
            raw->onLoaded();
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        } catch (const std::exception& e) {
            errors.push_back(file + ": " + here + ": " + typeName + ": " + e.what());
        }
        // Added even after errors, because discard unlists the components it finds here. raw stays
        // valid, as only the ownership moves.
        o.components_.push_back(std::move(c));
        engine_.listComponent(*raw);
    }
}

}  // namespace tv
