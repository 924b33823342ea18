/*
 * Keeps one table from property name to a pair of accessors, through which clip curves read and
 * write objects. AnimationClip::Read rejects a curve whose name is not in it, and Animator::Bind
 * keeps pointers to its entries, so a property has to be added before a clip that names it is
 * read.
 */
#include "engine/animation/animated_property.h"

#include <map>

namespace marrow {
namespace {

// Being a function-local static, the table is made on the first call, even if another static's
// initialiser makes that call. std::less<> lets Find search by string_view without building a
// string.
std::map<std::string, PropertyAccess, std::less<>>& Table() {
    static std::map<std::string, PropertyAccess, std::less<>> table;
    return table;
}

}  // namespace

// Adding a name again replaces its accessors in the same map node, so pointers already given out
// by Find stay valid and see the new ones.
void AnimatedProperties::Add(std::string name, PropertyAccess access) {
    Table()[std::move(name)] = std::move(access);
}

const PropertyAccess* AnimatedProperties::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void AnimatedProperties::AddBuiltIns() {
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        const std::string axis = kAxes[i];
        Add("position." + axis, {[i](Object& o, float& out) {
                                     out = o.transform().localPosition()[i];
                                     return true;
                                 },
                                 [i](Object& o, float v) {
                                     // The transform takes whole vectors: one axis is replaced and
                                     // the other two are written back as read, so curves on
                                     // separate axes do not undo each other.
                                     glm::vec3 p = o.transform().localPosition();
                                     p[i] = v;
                                     o.transform().SetLocalPosition(p);
                                 }});
        Add("rotation." + axis, {[i](Object& o, float& out) {
                                     out = o.transform().localEulerAngles()[i];
                                     return true;
                                 },
                                 [i](Object& o, float v) {
                                     glm::vec3 e = o.transform().localEulerAngles();
                                     e[i] = v;
                                     o.transform().SetLocalEulerAngles(e);
                                 }});
        Add("scale." + axis, {[i](Object& o, float& out) {
                                  out = o.transform().localScale()[i];
                                  return true;
                              },
                              [i](Object& o, float v) {
                                  glm::vec3 s = o.transform().localScale();
                                  s[i] = v;
                                  o.transform().SetLocalScale(s);
                              }});
    }
    // The flag travels as 0 or 1 and counts as on above 0.5. The final true marks it discrete, so
    // Animator::Evaluate switches it instead of blending.
    Add("active", {[](Object& o, float& out) {
                       out = o.activeSelf() ? 1.0f : 0.0f;
                       return true;
                   },
                   [](Object& o, float v) { o.SetActive(v > 0.5f); }, true});
}

}  // namespace marrow
