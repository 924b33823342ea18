/*
 * Decides whether two draw items can share a draw call, and merges an item into a shared mesh. The
 * two functions depend on each other: Batchable passes over differences in colour and tiling
 * because AppendWorld bakes both into the vertices, while the shader's other float and colour
 * parameters have to match.
 */
#include "engine/render/world_batch.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace marrow {

bool Batchable(const DrawItem& a, const DrawItem& b) {
    const Material& m = *a.material;
    const Material& n = *b.material;
    if (&m.shader() != &n.shader() || m.mainTexture() != n.mainTexture() ||
        m.renderQueue() != n.renderQueue()) {
        return false;
    }
    // Both items have the same shader here, so one list of names serves both materials.
    for (const auto& [name, value] : m.shader().floatDefaults) {
        if (m.GetFloat(name) != n.GetFloat(name)) return false;
    }
    for (const auto& [name, value] : m.shader().colorDefaults) {
        if (name == "_Color" || name == "_MainTex_ST") continue;
        if (m.GetColor(name) != n.GetColor(name)) return false;
    }
    return true;
}

void AppendWorld(const DrawItem& item, Mesh& into) {
    const Mesh& mesh = *item.mesh;
    const Material& m = *item.material;
    // The inverse transpose keeps normals at right angles to the surface when the pose scales
    // unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const glm::vec4 color = m.color();
    const glm::vec4 st = m.GetColor("_MainTex_ST");
    // Taken before vertices are added: with 4 already in, the mesh's index 0 becomes 4.
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        into.positions.emplace_back(item.model * glm::vec4(mesh.positions[i], 1));
        const glm::vec3 n = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : glm::vec3(0, 0, -1);
        const float length = glm::length(n);
        // A zero normal is kept, as dividing by its length would give NaN.
        into.normals.push_back(length > 0 ? n / length : n);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        into.uvs.push_back(uv * glm::vec2(st.x, st.y) + glm::vec2(st.z, st.w));
        into.colors.push_back(color * (i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1)));
    }
    // A mirroring pose turns the winding over; keep the front faces in front.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        into.indices.push_back(base + mesh.indices[i]);
        into.indices.push_back(base + mesh.indices[mirrored ? i + 2 : i + 1]);
        into.indices.push_back(base + mesh.indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace marrow
