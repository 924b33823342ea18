/*
 * Builds triangle meshes from formulas, from a path of points or from OBJ text, and tracks their
 * changes. Each builder fills the parallel vertex arrays and the index list, then calls
 * MarkChanged, which refreshes the bounds and moves the revision that GpuCache compares. The
 * builders wind triangles alike, so that cross(b - a, c - a) points outward. A destroyed mesh
 * leaves its serial in a locked list, from which the cache learns what to free.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <glm/gtc/constants.hpp>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

namespace marrow {
namespace {

// Atomic, so meshes may be made on several threads. Serials are not reused, so a new mesh at an
// old address is not taken for the old one.
std::atomic<std::uint64_t> g_nextSerial{1};
// Serials of destroyed meshes whose GPU copies may still exist; read and written under the lock.
struct Released {
    std::mutex lock;
    std::vector<std::uint64_t> serials;
};

// Never destroyed: meshes held by other statics are released after it would be.
Released& ReleasedList() {
    static Released* released = new Released;
    return *released;
}

constexpr float kPi = glm::pi<float>();

// Points on a ring perpendicular to the axis, for the tube.
void Frame(glm::vec3 tangent, glm::vec3& normal, glm::vec3& binormal) {
    // The reference must not be parallel to the tangent, or the cross product is zero and
    // normalising it fails. For tangent (0, 1, 0) the reference is (1, 0, 0), which gives binormal
    // (0, 0, -1) and normal (1, 0, 0).
    const glm::vec3 reference = std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    binormal = glm::normalize(glm::cross(tangent, reference));
    normal = glm::cross(binormal, tangent);
}

}  // namespace

Mesh::Mesh() : serial_(g_nextSerial++) {}

// Only notes the serial and makes no GL call, so a mesh can be destroyed on any thread and without
// a context.
Mesh::~Mesh() {
    Released& released = ReleasedList();
    std::lock_guard guard(released.lock);
    released.serials.push_back(serial_);
}

std::vector<std::uint64_t> Mesh::TakeReleased() {
    Released& released = ReleasedList();
    std::lock_guard guard(released.lock);
    // Empties the list as it hands it over, so each serial is reported once; a second consumer
    // would miss what the first one took.
    return std::exchange(released.serials, {});
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    MarkChanged();
}

// Must follow any direct edit of the vertex or index arrays; without it the bounds stay old and
// GpuCache keeps drawing the earlier upload. An empty mesh gets bounds of zero at the origin.
void Mesh::MarkChanged() {
    ++revision_;
    if (positions.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0);
        return;
    }
    boundsMin_ = boundsMax_ = positions.front();
    for (const glm::vec3& p : positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left-handed space with clockwise front faces: this cross product points outward.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The sum is not normalised per triangle: the length of the cross product is twice the
        // area, so larger triangles weigh more in a shared vertex.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // Vertices that no triangle uses, or whose normals cancel out, get an upward normal
        // instead of a division by zero.
        n = length > 0 ? n / length : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

// A unit-diameter sphere as a grid of (rings + 1) by (segments + 1) vertices; 2 rings and 4
// segments give 15 vertices and 48 indices. Both counts are divisors and must be at least 1.
std::shared_ptr<Mesh> Mesh::Sphere(int rings, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "sphere";
    for (int r = 0; r <= rings; ++r) {
        const float theta = kPi * r / rings;  // from the top
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * kPi * s / segments;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n * 0.5f);
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // b lies directly below a on the next ring. With 4 segments, r = 1 and s = 2 give a =
            // 7 and b = 12.
            const std::uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cube";
    // In each row cross(v axis, u axis) must equal the normal, or that face would be wound
    // inwards.
    const glm::vec3 faces[6][3] = {
        // normal, u axis, v axis
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& f : faces) {
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        // Every face has four vertices of its own, 24 in all, because a corner needs a different
        // normal and uv on each of its three faces.
        for (int i = 0; i < 4; ++i) {
            const float u = (i == 1 || i == 2) ? 1.0f : 0.0f, v = i >= 2 ? 1.0f : 0.0f;
            // For the first face, i = 2 gives u = v = 1 and the corner (0.5, 0.5, -0.5).
            mesh->positions.push_back(0.5f * f[0] + (u - 0.5f) * f[1] + (v - 0.5f) * f[2]);
            mesh->normals.push_back(f[0]);
            mesh->uvs.emplace_back(u, v);
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "quad";
    mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // The quad faces -z, and its indices are wound to match.
    mesh->normals.assign(4, glm::vec3(0, 0, -1));
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cylinder";
    const std::vector<glm::vec3> axis = {{0, -0.5f, 0}, {0, 0.5f, 0}};
    // Has to come before the caps, because BuildTube clears the mesh. It also fills colors, so the
    // caps add a colour per vertex to keep the arrays the same length.
    BuildTube(*mesh, axis, 0.5f, segments);
    // Caps.
    for (int side = 0; side < 2; ++side) {
        const float y = side == 0 ? -0.5f : 0.5f;
        const glm::vec3 n(0, side == 0 ? -1 : 1, 0);
        const auto centre = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.emplace_back(0, y, 0);
        mesh->normals.push_back(n);
        mesh->uvs.emplace_back(0.5f, 0.5f);
        mesh->colors.emplace_back(1);
        // The rim is made again rather than shared with the tube, whose normals point sideways.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * kPi * s / segments;
            mesh->positions.emplace_back(0.5f * std::cos(phi), y, 0.5f * std::sin(phi));
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi));
            mesh->colors.emplace_back(1);
            if (s == 0) continue;
            // Rim point s sits at centre + 1 + s, so a is the previous point and b the one just
            // added: with centre 20 and s = 1 they are 21 and 22.
            const std::uint32_t a = centre + s, b = centre + s + 1;
            // The two caps face opposite ways, so their triangles run in opposite order.
            if (side == 0) {
                mesh->indices.insert(mesh->indices.end(), {centre, a, b});
            } else {
                mesh->indices.insert(mesh->indices.end(), {centre, b, a});
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Capsule(int rings, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "capsule";
    // A sphere of radius 0.5 split at its equator, the halves moved 0.5 up and down.
    const int total = rings * 2;
    for (int r = 0; r <= total + 1; ++r) {
        // The equator row appears twice, once for each half. With rings = 2 the rows r = 0 to 5
        // use rings 0, 1, 2, 2, 3, 4, and the band between the two equators becomes the straight
        // side.
        const int ring = r <= rings ? r : r - 1;
        const float theta = kPi * ring / total;
        // Moving the halves apart gives a total height of 2 at radius 0.5.
        const float shift = r <= rings ? 0.5f : -0.5f;
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * kPi * s / segments;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n * 0.5f + glm::vec3(0, shift, 0));
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(static_cast<float>(s) / segments,
                                   1.0f - static_cast<float>(r) / (total + 1));
        }
    }
    // There are total + 2 rows because of the doubled equator, hence total + 1 bands.
    for (int r = 0; r <= total; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

// Sweeps a ring of sides + 1 vertices along the points and joins neighbouring rings. The points
// must not be a view of mesh.positions, which is emptied before they are read.
void Mesh::BuildTube(Mesh& mesh, std::span<const glm::vec3> points, float radius, int sides,
                     glm::vec4 color) {
    mesh.Clear();
    // Too few points or sides leave the mesh empty, with its change already marked by Clear.
    if (points.size() < 2 || sides < 3) return;
    float along = 0;
    glm::vec3 normal, binormal;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at an inner point runs from its previous to its next neighbour, which
        // tilts the ring halfway into a bend; the end points use their single segment.
        const glm::vec3 prev = points[i == 0 ? 0 : i - 1];
        const glm::vec3 next = points[i + 1 < points.size() ? i + 1 : i];
        glm::vec3 tangent = next - prev;
        // When the neighbours coincide, as on a path that doubles straight back, there is no
        // direction to normalise and up is used.
        tangent = glm::length(tangent) > 1e-6f ? glm::normalize(tangent) : glm::vec3(0, 1, 0);
        if (i == 0) {
            Frame(tangent, normal, binormal);
        } else {
            // Parallel transport keeps the ring from twisting along the tube.
            binormal = glm::cross(tangent, normal);
            // The old normal has become parallel to the new tangent, so nothing can be carried
            // over and a fresh frame is made; the ring may turn at such a point.
            if (glm::length(binormal) < 1e-6f) {
                Frame(tangent, normal, binormal);
            } else {
                binormal = glm::normalize(binormal);
                normal = glm::cross(binormal, tangent);
            }
            // Texture u is the distance travelled, not a fraction: points at 0, 2 and 5 along a
            // line get u = 0, 2 and 5, so a repeating picture keeps its scale on long tubes.
            along += glm::length(points[i] - points[i - 1]);
        }
        for (int s = 0; s <= sides; ++s) {
            const float phi = 2 * kPi * s / sides;
            const glm::vec3 n = std::cos(phi) * normal + std::sin(phi) * binormal;
            mesh.positions.push_back(points[i] + radius * n);
            mesh.normals.push_back(n);
            mesh.uvs.emplace_back(along, static_cast<float>(s) / sides);
            mesh.colors.push_back(color);
        }
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        for (int s = 0; s < sides; ++s) {
            const std::uint32_t a = i * (sides + 1) + s, b = a + sides + 1;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    mesh.MarkChanged();
}

// Makes a new mesh on each call, so the caller may edit it freely; an unknown name gives nullptr.
std::shared_ptr<Mesh> Mesh::BuiltIn(const std::string& name) {
    if (name == "sphere") return Sphere();
    if (name == "cube") return Cube();
    if (name == "quad") return Quad();
    if (name == "cylinder") return Cylinder();
    if (name == "capsule") return Capsule();
    return nullptr;
}

// Reads the v, vn, vt and f lines of an OBJ file and skips the others. Returns nullptr when a face
// names a position not yet read, or when there are no faces.
std::shared_ptr<Mesh> Mesh::FromObj(const std::string& text, const std::string& name) {
    std::vector<glm::vec3> v, vn;
    std::vector<glm::vec2> vt;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    std::map<std::string, std::uint32_t> corners;
    std::istringstream in(text);
    std::string line;
    // One corner without a usable normal is enough to have all normals recalculated, including
    // those the file gave.
    bool hasNormals = true;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            // The file's space is right-handed: mirror X, which also turns its winding to ours.
            glm::vec3 p;
            words >> p.x >> p.y >> p.z;
            v.emplace_back(-p.x, p.y, p.z);
        } else if (kind == "vn") {
            glm::vec3 n;
            words >> n.x >> n.y >> n.z;
            vn.emplace_back(-n.x, n.y, n.z);
        } else if (kind == "vt") {
            glm::vec2 t;
            words >> t.x >> t.y;
            vt.push_back(t);
        } else if (kind == "f") {
            std::vector<std::uint32_t> face;
            std::string corner;
            while (words >> corner) {
                // Corners with the same text share a vertex. 3/1/2 and 3/4/2 become two vertices
                // at one position, since their uvs differ.
                auto [it, added] =
                    corners.emplace(corner, static_cast<std::uint32_t>(mesh->positions.size()));
                if (added) {
                    int iv = 0, it2 = 0, in2 = 0;
                    // Reads 5, 5/2 and 5/2/3 alike, leaving absent parts at 0. It stops at the
                    // double slash of 5//3, so that form is read again below.
                    std::sscanf(corner.c_str(), "%d/%d/%d", &iv, &it2, &in2);
                    if (corner.find("//") != std::string::npos)
                        std::sscanf(corner.c_str(), "%d//%d", &iv, &in2);
                    // OBJ counts from 1. Negative, relative indices are not supported and end the
                    // load, while a bad uv index only falls back to (0, 0).
                    if (iv < 1 || iv > static_cast<int>(v.size())) return nullptr;
                    mesh->positions.push_back(v[iv - 1]);
                    mesh->uvs.push_back(it2 >= 1 && it2 <= static_cast<int>(vt.size()) ? vt[it2 - 1]
                                                                                       : glm::vec2(0));
                    const bool normal = in2 >= 1 && in2 <= static_cast<int>(vn.size());
                    hasNormals = hasNormals && normal;
                    mesh->normals.push_back(normal ? vn[in2 - 1] : glm::vec3(0, 1, 0));
                }
                face.push_back(it->second);
            }
            // Splits the face into a fan around its first corner: four corners give (0, 1, 2) and
            // (0, 2, 3). This is right for convex faces.
            for (std::size_t i = 2; i < face.size(); ++i) {
                mesh->indices.insert(mesh->indices.end(), {face[0], face[i - 1], face[i]});
            }
        }
    }
    // Positions are added only by faces, so a file with nothing but v lines ends here.
    if (mesh->positions.empty()) return nullptr;
    if (!hasNormals) mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace marrow
