// Building objects from templates and scene files.
//
// A node of a template reads:
//   { "name": "btnOk", "active": true, "tag": "Ped", "layer": "UI",
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],        (local, degrees)
//     "components": [ { "type": "Image", "sprite": "btn_go", "enabled": true } ],
//     "children": [ ...nodes ] }
// or includes another template and changes it:
//   { "template": "widgets/button", "name": "btnOk", "position": [0, -200, 0],
//     "set": { "label/Label.fontSize": 36, "blackMask#active": false },
//     "add": { "label": [{ "type": "Localize", "term": "idt_Next" }] },
//     "components": [ ...added ], "children": [ ...added ] }
// A "set" key is [path/]Type.field, or [path]#active, #name, #position, #rotation, #scale.
// "add": { "label": [ ...components ] } adds components to an object of the included template.
// Values "@a/b" refer to objects of the template that holds them, "@" to its root.
#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/type_info.h"

namespace marrow {

// Builds the message from the parts that are set, such as "widgets/button: object 'btnOk/label':
// field 'Label.fontSize': expected a number". ReadField relies on the file coming first to
// recognise a message that already has its place.
void LoadContext::Fail(std::string_view why) const {
    std::string where = file;
    if (!objectPath.empty()) where += ": object '" + objectPath + "'";
    if (!field.empty()) where += ": field '" + field + "'";
    throw AssetError(where + ": " + std::string(why));
}

// Needs root, which BuildTemplate sets once the root object exists. "@" gives the root itself, and
// "@a/b" is searched as "a/b" from the root, whichever object holds the reference.
Object& LoadContext::ResolvePath(std::string_view reference) const {
    if (reference.empty() || reference.front() != '@') Fail("a reference starts with '@'");
    reference.remove_prefix(1);
    if (root == nullptr) Fail("no template root to refer to");
    if (reference.empty()) return *root;
    Object* found = root->Find(reference);
    if (found == nullptr) Fail("no object at '@" + std::string(reference) + "'");
    return *found;
}

namespace {

int LayerByName(Engine& engine, const std::string& name, LoadContext& ctx) {
    static const std::pair<const char*, int> builtIn[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"IgnoreRaycast", 2}, {"Water", 4}, {"UI", 5}};
    // The built-in names are tried first, so an entry of the same name in layers.json has no
    // effect.
    for (const auto& [n, layer] : builtIn) {
        if (name == n) return layer;
    }
    if (engine.assets().Exists("layers.json")) {
        JsonView table = engine.assets().GetTemplate("layers.json").root();
        if (table.Get(name).IsNumber()) return table.Get(name).AsInt();
    }
    ctx.Fail("unknown layer '" + name + "'");
}

glm::vec3 ReadVec3(JsonView v, LoadContext& ctx) {
    glm::vec3 out{0};
    FieldReader<glm::vec3>::Read(v, out, ctx);
    return out;
}

}  // namespace

// Builds one tree by recursion: Create makes an object, Fill applies the node's members to it and
// goes down into the children, and an include starts BuildTemplate again for the inner file. The
// builder serves a single top-level build, and depth_ is shared by all the includes nested in it.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Engine& engine) : engine_(engine) {}

    // Builds a node under parent (or as a root of scene) and resolves its references.
    Object& BuildTemplate(const Template& file, JsonView node, Scene& scene, Object* parent) {
        // Each included file gets its own context, so its "@" paths start at its own root and its
        // errors name its own file.
        LoadContext ctx{engine_, file.path()};
        Object& object = Create(node, scene, parent, ctx, true);
        ctx.root = &object;
        Fill(node, object, ctx, node.Has("name") ? node.Get("name").AsString() : object.name());
        // References wait until here because "@a/b" may name an object built after the field that
        // holds it. They must run before this method returns, since the stored functions point to
        // the local ctx. For an include this means the inner references are resolved before the
        // including node renames or changes anything.
        for (auto& fixup : ctx.fixups) fixup();
        return object;
    }

private:
    // Gives back an object on which the caller still has to run Fill with the same node. For an
    // include the object is already a complete tree, and that Fill lays the node's changes over
    // it.
    Object& Create(JsonView node, Scene& scene, Object* parent, LoadContext& ctx, bool) {
        if (!node.IsObject()) ctx.Fail("an object node must be a JSON object");
        if (node.Has("template")) {
            const std::string path = node.Get("template").AsString();
            // Counts nesting, not the total: depth_ drops again after each include, so a hundred
            // sibling buttons reach only 1, while a template that includes itself fails at the
            // 33rd level. A throw skips the decrement, which does no harm because the builder ends
            // with the failed build.
            if (++depth_ > 32) ctx.Fail("templates include each other without end");
            const Template& inner = Load(path, ctx);
            Object& object = BuildTemplate(inner, inner.root(), scene, parent);
            --depth_;
            return object;
        }
        std::string name = node.Has("name") ? node.Get("name").AsString() : "Object";
        return parent != nullptr ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
    }

    const Template& Load(const std::string& path, LoadContext& ctx) {
        try {
            return engine_.assets().ReadTemplate(path);
        } catch (const AssetError& e) {
            // Reported from the including file, so the message shows which node asked for the
            // template.
            ctx.Fail(e.what());
        }
    }

    // Applies the members in the order Keys() gives them. A "set" or "add" therefore finds only
    // objects and components that exist when its turn comes. The path serves error messages alone,
    // not lookups.
    void Fill(JsonView node, Object& object, LoadContext& ctx, const std::string& path) {
        ctx.objectPath = path;
        ctx.field.clear();
        for (const std::string& key : node.Keys()) {
            JsonView value = node.Get(key);
            ctx.field = key;
            if (key == "name") {
                object.SetName(value.AsString());
            } else if (key == "active") {
                // Written straight to the flag, because the tree is still incomplete; Instantiate
                // passes it to LifeCycle::Activate once it stands.
                object.activeSelf_ = value.AsBool();
            } else if (key == "tag") {
                object.SetTag(value.AsString());
            } else if (key == "layer") {
                object.SetLayer(value.IsString() ? LayerByName(engine_, value.AsString(), ctx)
                                                 : value.AsInt());
            } else if (key == "position") {
                object.transform().SetLocalPosition(ReadVec3(value, ctx));
            } else if (key == "rotation") {
                object.transform().SetLocalEulerAngles(ReadVec3(value, ctx));
            } else if (key == "scale") {
                object.transform().SetLocalScale(ReadVec3(value, ctx));
            } else if (key == "components") {
                for (std::size_t i = 0; i < value.Size(); ++i) AddComponent(value[i], object, ctx);
            } else if (key == "children") {
                for (std::size_t i = 0; i < value.Size(); ++i) {
                    ctx.objectPath = path;
                    Object& child = Create(value[i], object.scene(), &object, ctx, false);
                    // Below "menu" a child "ok" is reported as "menu/ok".
                    const std::string childPath = path.empty() ? child.name() : path + "/" + child.name();
                    Fill(value[i], child, ctx, childPath);
                    // Fill may rename the child; its path for messages is what the template says.
                    ctx.objectPath = path;
                }
            } else if (key == "set") {
                for (const std::string& target : value.Keys())
                    Set(object, target, value.Get(target), ctx, path);
            } else if (key == "add") {
                for (const std::string& target : value.Keys()) {
                    // An empty key means the node's own object. References in the added components
                    // belong to this file's context, so "@" is the root of the including template,
                    // not of the included one.
                    Object* at = target.empty() ? &object : object.Find(target);
                    if (at == nullptr) ctx.Fail("no object '" + target + "' to add components to");
                    JsonView added = value.Get(target);
                    for (std::size_t i = 0; i < added.Size(); ++i) AddComponent(added[i], *at, ctx);
                }
            } else if (key == "template" || key == "comment") {
            } else {
                ctx.Fail("unknown member");
            }
        }
        ctx.field.clear();
    }

    void AddComponent(JsonView entry, Object& object, LoadContext& ctx) {
        ctx.field.clear();
        if (!entry.Get("type").IsString()) ctx.Fail("a component needs a \"type\"");
        const std::string typeName = entry.Get("type").AsString();
        const TypeInfo* type = Registry::Find(typeName);
        if (type == nullptr || !type->create) ctx.Fail("unknown component '" + typeName + "'");
        // Attached before its fields are read. During Instantiate buildDepth_ is above 0, so the
        // component waits for the whole tree and does not start with half its fields set.
        Component& component = object.Attach(type->create(), type);
        for (const std::string& key : entry.Keys()) {
            if (key == "type") continue;
            ctx.field = fmt::format("{}.{}", typeName, key);
            // Handled here because it is a flag of every component, not a field looked up in the
            // type's list.
            if (key == "enabled") {
                component.enabled_ = entry.Get(key).AsBool();
                continue;
            }
            ReadField(component, *type, key, entry.Get(key), ctx);
        }
    }

    static void ReadField(Component& component, const TypeInfo& type, const std::string& field,
                          JsonView value, LoadContext& ctx) {
        const FieldInfo* info = type.FindField(field);
        if (info == nullptr) ctx.Fail("unknown field of " + type.name);
        try {
            info->read(component, value, ctx);
        } catch (const AssetError& e) {
            const std::string message = e.what();
            // A reader that failed through ctx.Fail has already named the file, object and field,
            // so its error passes unchanged. Any other AssetError gets that place added here.
            if (message.starts_with(ctx.file)) throw;
            ctx.Fail(message);
        }
    }

    // Changes one member of an object that already stands, at or below root.
    // "label/Label.fontSize" splits into the object "label", the type "Label" and the field
    // "fontSize"; without a path, root itself is changed.
    void Set(Object& root, const std::string& target, JsonView value, LoadContext& ctx,
             const std::string& path) {
        ctx.field = "set " + target;
        std::string objectPath;
        std::string member = target;
        // The '#' stays in member, so "blackMask#active" gives "blackMask" and "#active", and a
        // "#" member cannot be confused with a Type.field.
        if (const std::size_t hash = target.find('#'); hash != std::string::npos) {
            objectPath = target.substr(0, hash);
            member = target.substr(hash);
        } else if (const std::size_t slash = target.rfind('/'); slash != std::string::npos) {
            objectPath = target.substr(0, slash);
            member = target.substr(slash + 1);
        }
        Object* object = objectPath.empty() ? &root : root.Find(objectPath);
        if (object == nullptr)
            ctx.Fail("no object '" + objectPath + "' below " + (path.empty() ? "the root" : path));
        if (member == "#active") {
            object->activeSelf_ = value.AsBool();
        } else if (member == "#name") {
            object->SetName(value.AsString());
        } else if (member == "#position") {
            object->transform().SetLocalPosition(ReadVec3(value, ctx));
        } else if (member == "#rotation") {
            object->transform().SetLocalEulerAngles(ReadVec3(value, ctx));
        } else if (member == "#scale") {
            object->transform().SetLocalScale(ReadVec3(value, ctx));
        } else {
            const std::size_t dot = member.rfind('.');
            if (dot == std::string::npos) ctx.Fail("expected Type.field or #member");
            const TypeInfo* type = Registry::Find(member.substr(0, dot));
            if (type == nullptr) ctx.Fail("unknown component '" + member.substr(0, dot) + "'");
            Component* component = nullptr;
            // Compares the registered type itself, so a component of a derived type does not
            // match. The loop runs on after a match, so among several of one type the last is
            // changed.
            for (const auto& c : object->components()) {
                if (c->type() == type) component = c.get();
            }
            if (component == nullptr) ctx.Fail("'" + objectPath + "' has no " + type->name);
            if (member.substr(dot + 1) == "enabled") {
                component->enabled_ = value.AsBool();
            } else {
                ReadField(*component, *type, member.substr(dot + 1), value, ctx);
            }
        }
    }

    Engine& engine_;
    int depth_ = 0;
};

// Only builds: unlike Instantiate, it neither raises buildDepth_ nor activates the tree.
Object& Engine::BuildRoot(const Template& file, JsonView node, Scene& scene) {
    return TemplateBuilder(*this).BuildTemplate(file, node, scene, nullptr);
}

// Builds in the parent's scene, or in the active scene without a parent. buildDepth_ holds
// activation back while objects are being made.
Object& Engine::Instantiate(const Template& tmpl, Object* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : activeScene();
    ++buildDepth_;
    Object* built = nullptr;
    try {
        built = &TemplateBuilder(*this).BuildTemplate(tmpl, tmpl.root(), scene, parent);
    } catch (...) {
        // The count must come down on failure too, or no later Instantiate would reach 0 and
        // activate its tree.
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    // Inside another build the count is still above 0, so activation is left to the outer one.
    if (buildDepth_ == 0) LifeCycle::Activate(*built);
    return *built;
}

Object& Engine::Instantiate(std::string_view templatePath, Object* parent) {
    return Instantiate(assets_.ReadTemplate(templatePath), parent);
}

}  // namespace marrow
