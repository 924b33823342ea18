/*
 * Appends triangles to a shared draw list, already moved to the screen and faded by the group's
 * alpha. Each triangle first asks Command for a draw command that matches the builder's present
 * texture, material and clip, then adds its three vertices and extends that command's count.
 */
#include "engine/canvas/ui_mesh.h"

namespace marrow {

UiMeshBuilder::UiMeshBuilder(CanvasDrawList& list, const glm::mat4& toScreen, float alpha, const UiClip& clip,
                             UiCommand::Kind kind)
    : list_(list), toScreen_(toScreen), alpha_(alpha), clip_(clip), kind_(kind) {}

namespace {
bool SameClip(const UiClip& a, const UiClip& b) {
    // The rectangle matters only while clipping is enabled; two disabled clips match whatever
    // their rectangles hold.
    return a.enabled == b.enabled && a.maskDepth == b.maskDepth && (!a.enabled || a.rect == b.rect);
}
}  // namespace

UiCommand& UiMeshBuilder::Command() {
    const int next = static_cast<int>(list_.vertices.size());
    if (!list_.commands.empty()) {
        UiCommand& last = list_.commands.back();
        // Triangles merge with the command before when nothing about their drawing differs; a mask's
        // triangles always form one command of their own.
        const bool mergeable = kind_ == UiCommand::Kind::Triangles ? true : written_ > 0;
        // The last test demands that the command's vertices end where the next ones begin. A
        // command with first 0 and count 6 can grow only while the list holds 6 vertices.
        if (mergeable && last.kind == kind_ && last.texture == texture_ && last.material == material_ &&
            SameClip(last.clip, clip_) && last.first + last.count == next) {
            return last;
        }
    }
    UiCommand command;
    command.kind = kind_;
    command.texture = texture_;
    command.material = material_;
    command.first = next;
    command.clip = clip_;
    list_.commands.push_back(command);
    return list_.commands.back();
}

void UiMeshBuilder::Vertex(glm::vec2 p, glm::vec2 uv, glm::vec4 color) {
    // The canvas lies in a plane: only the 2D part of the matrix moves a point.
    const glm::vec2 screen =
        glm::vec2(toScreen_[0]) * p.x + glm::vec2(toScreen_[1]) * p.y + glm::vec2(toScreen_[3]);
    color.w *= alpha_;
    list_.vertices.push_back({screen, uv, color});
}

void UiMeshBuilder::Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 color) {
    // Corners go lower-left, upper-left, upper-right, lower-right, and the texture corners below
    // follow the same order.
    const glm::vec2 pos[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const glm::vec2 tex[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    Quad(pos, tex, color);
}

void UiMeshBuilder::Quad(const glm::vec2 pos[4], const glm::vec2 uv[4], glm::vec4 color) {
    const glm::vec2 a[3] = {pos[0], pos[1], pos[2]};
    const glm::vec2 ta[3] = {uv[0], uv[1], uv[2]};
    const glm::vec2 b[3] = {pos[0], pos[2], pos[3]};
    const glm::vec2 tb[3] = {uv[0], uv[2], uv[3]};
    Triangle(a, ta, color);
    Triangle(b, tb, color);
}

void UiMeshBuilder::Triangle(const glm::vec2 pos[3], const glm::vec2 uv[3], glm::vec4 color) {
    // Must come before the vertices are added, as a new command takes the list's present size as
    // its first index. The reference stays good because Vertex grows only the vertex list.
    UiCommand& command = Command();
    if (first_ < 0) first_ = static_cast<int>(list_.vertices.size());
    for (int i = 0; i < 3; ++i) Vertex(pos[i], uv[i], color);
    command.count += 3;
    written_ += 3;
}

}  // namespace marrow
