#include "engine/rope/rope_blueprint.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

namespace marrow {
namespace {

// Samples of each span in the arc-length table; enough for the gentle curves ropes are made of.
constexpr int kSamplesPerSpan = 256;

struct ArcSample {
    float length;  // from the path's first point, along the sampled polyline
    int span;
    float t;
    glm::vec3 position;
};

nlohmann::ordered_json Vec(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
nlohmann::ordered_json Vec(glm::vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

float Number(JsonView v, std::string_view key, float fallback) {
    JsonView member = v.Get(key);
    return member.IsNull() ? fallback : static_cast<float>(member.AsNumber());
}

glm::vec3 Vec3(JsonView v) {
    if (!v.IsArray() || v.Size() != 3) throw AssetError("rope blueprint: expected 3 numbers");
    return {v[0].AsNumber(), v[1].AsNumber(), v[2].AsNumber()};
}

glm::vec4 Vec4(JsonView v) {
    if (!v.IsArray() || v.Size() != 4) throw AssetError("rope blueprint: expected 4 numbers");
    return {v[0].AsNumber(), v[1].AsNumber(), v[2].AsNumber(), v[3].AsNumber()};
}

}  // namespace

void RopeBlueprint::Generate() {
    particles_.clear();
    restLengths_.clear();
    const auto& points = path.points();
    if (points.size() < 2) return;
    phase_ = points.front().phase;

    std::vector<ArcSample> table;
    table.push_back({0, 0, 0, points.front().position});
    glm::vec3 last = points.front().position;
    for (int span = 0; span + 1 < path.size(); ++span) {
        for (int s = 1; s <= kSamplesPerSpan; ++s) {
            const float t = static_cast<float>(s) / kSamplesPerSpan;
            const glm::vec3 p = path.Evaluate(span, t);
            table.push_back({table.back().length + glm::length(p - last), span, t, p});
            last = p;
        }
    }
    const float total = table.back().length;
    const float spacing = thickness / std::max(resolution, 1e-3f);
    const int count = std::max(2, static_cast<int>(std::lround(total / spacing)) + 1);
    const float step = total / static_cast<float>(count - 1);

    particles_.resize(count);
    std::size_t cursor = 0;
    for (int k = count - 1; k >= 0; --k) {
        // Particle k lies at arc length total - k * step: numbered from the path's last point.
        const float at = std::clamp(total - static_cast<float>(k) * step, 0.0f, total);
        while (cursor + 1 < table.size() && table[cursor + 1].length < at) ++cursor;
        const ArcSample& a = table[cursor];
        const ArcSample& b = table[std::min(cursor + 1, table.size() - 1)];
        const float f = b.length > a.length ? (at - a.length) / (b.length - a.length) : 0;
        // Parameter within b's span (a may end the previous span at t = 1).
        const int span = b.span;
        const float ta = a.span == span ? a.t : 0;
        const float t = ta + f * (b.t - ta);
        const RopeControlPoint& p0 = points[span];
        const RopeControlPoint& p1 = points[span + 1];
        RopeBlueprintParticle& particle = particles_[k];
        // Along the sampled polyline, so that the spacing is even to rounding.
        particle.position = a.position + f * (b.position - a.position);
        const float mass = p0.mass + t * (p1.mass - p0.mass);
        particle.inverseMass = mass > 0 ? 1 / mass : 0;
        particle.thickness = thickness * (p0.thickness + t * (p1.thickness - p0.thickness));
        particle.colour = p0.colour + t * (p1.colour - p0.colour);
    }
    restLengths_.resize(count - 1);
    for (int i = 0; i + 1 < count; ++i)
        restLengths_[i] = glm::length(particles_[i + 1].position - particles_[i].position);
    pooledParticles = std::max(pooledParticles, count);
}

float RopeBlueprint::RestLength() const {
    return std::accumulate(restLengths_.begin(), restLengths_.end(), 0.0f);
}

void RopeBlueprint::Set(std::vector<RopeBlueprintParticle> particles, std::vector<float> restLengths) {
    if (!particles.empty() && restLengths.size() + 1 != particles.size())
        throw std::invalid_argument("rope blueprint: one rest length fewer than particles expected");
    particles_ = std::move(particles);
    restLengths_ = std::move(restLengths);
    pooledParticles = std::max(pooledParticles, count());
}

std::string RopeBlueprint::ToJson() const {
    nlohmann::ordered_json json;
    json["thickness"] = thickness;
    json["resolution"] = resolution;
    json["pooledParticles"] = pooledParticles;
    json["phase"] = phase_;
    auto& pathJson = json["path"] = nlohmann::ordered_json::array();
    for (const RopeControlPoint& p : path.points()) {
        pathJson.push_back({{"name", p.name},
                            {"position", Vec(p.position)},
                            {"inTangent", Vec(p.inTangent)},
                            {"outTangent", Vec(p.outTangent)},
                            {"normal", Vec(p.normal)},
                            {"mass", p.mass},
                            {"rotationalMass", p.rotationalMass},
                            {"thickness", p.thickness},
                            {"phase", p.phase},
                            {"colour", Vec(p.colour)}});
    }
    auto& particlesJson = json["particles"] = nlohmann::ordered_json::array();
    for (const RopeBlueprintParticle& p : particles_) {
        particlesJson.push_back({{"position", Vec(p.position)},
                                 {"velocity", Vec(p.velocity)},
                                 {"inverseMass", p.inverseMass},
                                 {"thickness", p.thickness},
                                 {"colour", Vec(p.colour)}});
    }
    json["restLengths"] = restLengths_;
    return json.dump();
}

RopeBlueprint RopeBlueprint::Read(JsonView json) {
    if (!json.IsObject()) throw AssetError("rope blueprint: expected an object");
    RopeBlueprint blueprint;
    blueprint.thickness = Number(json, "thickness", kDefaultThickness);
    blueprint.resolution = Number(json, "resolution", 1);
    blueprint.pooledParticles = static_cast<int>(Number(json, "pooledParticles", 0));
    blueprint.phase_ = static_cast<int>(Number(json, "phase", 0));
    JsonView path = json.Get("path");
    for (std::size_t i = 0; i < path.Size(); ++i) {
        JsonView p = path[i];
        RopeControlPoint point;
        if (p.Has("name")) point.name = p.Get("name").AsString();
        point.position = Vec3(p.Get("position"));
        if (p.Has("inTangent")) point.inTangent = Vec3(p.Get("inTangent"));
        if (p.Has("outTangent")) point.outTangent = Vec3(p.Get("outTangent"));
        if (p.Has("normal")) point.normal = Vec3(p.Get("normal"));
        point.mass = Number(p, "mass", point.mass);
        point.rotationalMass = Number(p, "rotationalMass", point.rotationalMass);
        point.thickness = Number(p, "thickness", point.thickness);
        point.phase = static_cast<int>(Number(p, "phase", 0));
        if (p.Has("colour")) point.colour = Vec4(p.Get("colour"));
        blueprint.path.Add(std::move(point));
    }
    JsonView particles = json.Get("particles");
    JsonView rests = json.Get("restLengths");
    if (particles.IsNull()) {
        blueprint.Generate();
        return blueprint;
    }
    std::vector<RopeBlueprintParticle> list(particles.Size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonView p = particles[i];
        list[i].position = Vec3(p.Get("position"));
        if (p.Has("velocity")) list[i].velocity = Vec3(p.Get("velocity"));
        list[i].inverseMass = Number(p, "inverseMass", list[i].inverseMass);
        list[i].thickness = Number(p, "thickness", blueprint.thickness);
        if (p.Has("colour")) list[i].colour = Vec4(p.Get("colour"));
    }
    std::vector<float> restLengths(rests.Size());
    for (std::size_t i = 0; i < restLengths.size(); ++i)
        restLengths[i] = static_cast<float>(rests[i].AsNumber());
    if (!list.empty() && restLengths.size() + 1 != list.size())
        throw AssetError("rope blueprint: one rest length fewer than particles expected");
    blueprint.Set(std::move(list), std::move(restLengths));
    return blueprint;
}

}  // namespace marrow
