/*
 * Keeps the process-wide table of component types and answers lookups by name and by C++ type.
 * Insert files each new TypeInfo under its full name, short name and type; both Find overloads
 * read those indexes.
 */
#include "engine/scene/type_info.h"

#include <map>

namespace marrow {
namespace {

// The vector owns the entries and the maps only point at them. Each entry has its own allocation,
// so pointers handed out stay valid as the vector grows.
struct Types {
    std::vector<std::unique_ptr<TypeInfo>> all;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byShortName;
    std::map<std::type_index, const TypeInfo*> byType;
};

Types& AllTypes() {
    static Types types;
    return types;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const MessageInfo* TypeInfo::FindMessage(std::string_view message) const {
    // The map's default hash takes no string_view, hence the temporary string.
    auto it = messages.find(std::string(message));
    return it == messages.end() ? nullptr : &it->second;
}

const TypeInfo& Registry::Insert(std::unique_ptr<TypeInfo> info) {
    Types& types = AllTypes();
    // Registering twice (a second engine in the same process) keeps the first.
    if (auto it = types.byType.find(info->type); it != types.byType.end()) return *it->second;
    const std::size_t dot = info->name.rfind('.');
    // "Game.AudioMgr" gives "AudioMgr"; a name without a dot is its own short name.
    info->shortName = dot == std::string::npos ? info->name : info->name.substr(dot + 1);
    const TypeInfo* stored = info.get();
    types.byName[info->name] = stored;
    types.byShortName[info->shortName].push_back(stored);
    types.byType[info->type] = stored;
    types.all.push_back(std::move(info));
    return *stored;
}

const TypeInfo* Registry::Find(std::string_view name) {
    Types& types = AllTypes();
    if (auto it = types.byName.find(name); it != types.byName.end()) return it->second;
    // The full name wins. A short name counts only while one type has it: with "A.Item" and
    // "B.Item" registered, "Item" finds nothing.
    if (auto it = types.byShortName.find(name); it != types.byShortName.end() && it->second.size() == 1) {
        return it->second.front();
    }
    return nullptr;
}

const TypeInfo* Registry::Find(std::type_index type) {
    Types& types = AllTypes();
    auto it = types.byType.find(type);
    return it == types.byType.end() ? nullptr : it->second;
}

}  // namespace marrow
