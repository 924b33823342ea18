/*
 * Builds a rope's particles from a path, writes them to JSON and reads them back. Generate samples
 * the path's spans into an arc-length table, then places evenly spaced particles by looking each
 * one up in it; Set takes ready-made lists instead. Read checks the stored values through Reader,
 * then ends in one of those two, depending on whether the JSON holds particles. For a rope of two
 * particles or more, both leave one rest length fewer than particles and a pool size no smaller
 * than the particle count.
 */
#include "engine/rope/rope_blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

// Reads the members of one stored blueprint, naming the member at fault ("particles[3].position")
// in every error.
class Reader {
public:
    [[noreturn]] static void Fail(const std::string& key, const std::string& what) {
        throw AssetError(key + ": " + what);
    }

    // A number within [low, high].
    static float Number(JsonView v, const std::string& key, float low, float high) {
        if (!v.IsNumber()) Fail(key, "expected a number");
        const double number = v.AsNumber();
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused too. The test is made on the double, before narrowing to float.
        if (!(number >= low && number <= high)) Fail(key, "must be " + Range(low, high));
        return static_cast<float>(number);
    }
    static float Number(JsonView object, const std::string& path, std::string_view name, float fallback,
                        float low, float high) {
        const JsonView member = object.Get(name);
        return member.IsNull() ? fallback : Number(member, Join(path, name), low, high);
    }
    // Gives 0 when the lookup is null, whatever low is; the callers here pass a low of 0.
    static int Whole(JsonView object, const std::string& path, std::string_view name, int low, int high) {
        const JsonView member = object.Get(name);
        if (member.IsNull()) return 0;
        const std::string key = Join(path, name);
        if (!member.IsNumber() || member.AsNumber() != std::floor(member.AsNumber()))
            Fail(key, "expected a whole number");
        const double number = member.AsNumber();
        // Checked while still a double, since converting a number outside int's range to int is
        // undefined.
        if (number < low || number > high) Fail(key, "must be " + Range(low, high));
        return static_cast<int>(number);
    }
    template <int N>
    static glm::vec<N, float> Vec(JsonView object, const std::string& path, std::string_view name,
                                  glm::vec<N, float> fallback, float bound) {
        const JsonView v = object.Get(name);
        if (v.IsNull()) return fallback;
        const std::string key = Join(path, name);
        if (!v.IsArray() || v.Size() != N) Fail(key, "expected " + std::to_string(N) + " numbers");
        glm::vec<N, float> out;
        for (int i = 0; i < N; ++i)
            out[i] =
                Number(v[static_cast<std::size_t>(i)], key + "[" + std::to_string(i) + "]", -bound, bound);
        return out;
    }
    static JsonView List(JsonView object, std::string_view name, std::size_t most) {
        const JsonView v = object.Get(name);
        // Null is handed back rather than refused, so Read can tell a list that was not given from
        // an empty one.
        if (v.IsNull()) return v;
        if (!v.IsArray()) Fail(std::string(name), "expected a list");
        if (v.Size() > most) Fail(std::string(name), "more than " + std::to_string(most) + " entries");
        return v;
    }
    static std::string Join(const std::string& path, std::string_view name) {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }

private:
    // Floats print as written in the bounds (0.001, not 0.0010000000474974513).
    template <class T>
    static std::string Range(T low, T high) {
        return fmt::format("{} to {}", low, high);
    }
};

}  // namespace

// Both lists are emptied first, so a path with under two points leaves no old particles behind;
// the phase then stays as it was. Otherwise the phase comes from the first control point,
// replacing one set earlier.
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
    // A path too long for its spacing gets sparser particles rather than unbounded memory.
    const double wanted = std::round(static_cast<double>(total) / spacing) + 1;
    // A length of 2.56 at spacing 0.08 wants 32 segments, so 33 particles. The clamp keeps at
    // least the two ends and is done in double before the conversion to int; a value that is not
    // finite takes the maximum count.
    const int count = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 2.0, double{kMaxParticles}))
                                            : kMaxParticles;
    // The spacing seldom divides the length exactly, so the step is worked out again from the
    // count to make the particles reach both ends. Length 1 at spacing 0.3 rounds to 3 segments,
    // and the step becomes 0.333. The count is at least 2, so the divisor is at least 1.
    const float step = total / static_cast<float>(count - 1);

    particles_.resize(count);
    std::size_t cursor = 0;
    // Counting k down makes the arc length grow from 0 to total, so the cursor only moves forward
    // and the table is walked once for all particles.
    for (int k = count - 1; k >= 0; --k) {
        // Particle k lies at arc length total - k * step: numbered from the path's last point.
        const float at = std::clamp(total - static_cast<float>(k) * step, 0.0f, total);
        while (cursor + 1 < table.size() && table[cursor + 1].length < at) ++cursor;
        const ArcSample& a = table[cursor];
        const ArcSample& b = table[std::min(cursor + 1, table.size() - 1)];
        // Coincident samples, as where control points share a place, have no length between them;
        // f is 0 there instead of a division by zero.
        const float f = b.length > a.length ? (at - a.length) / (b.length - a.length) : 0;
        // Parameter within b's span (a may end the previous span at t = 1).
        const int span = b.span;
        // When a belongs to the span before, it counts as t 0 of b's span. With b at 1/256 and f
        // 0.5, t becomes 1/512; a's own t of 1 would give about 0.5, far into the span.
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
    // Measured straight between neighbouring particles, not taken from step: where the path bends,
    // the chord is a little shorter than the arc, and using step would leave the laid rope out of
    // rest.
    restLengths_.resize(count - 1);
    for (int i = 0; i + 1 < count; ++i)
        restLengths_[i] = glm::length(particles_[i + 1].position - particles_[i].position);
    pooledParticles = std::max(pooledParticles, count);
}

float RopeBlueprint::RestLength() const {
    return std::accumulate(restLengths_.begin(), restLengths_.end(), 0.0f);
}

// The sizes are checked before anything is moved, so a throw leaves the blueprint unchanged.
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
    // An ordered_json object keeps its members in a vector, so adding a later key can move them
    // and leave this reference dangling; it is last used in the loop below, before the next key is
    // added.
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
    using R = Reader;
    if (!json.IsObject()) throw AssetError("expected an object");
    RopeBlueprint blueprint;
    blueprint.thickness = R::Number(json, "", "thickness", kDefaultThickness, kMinThickness, kMaxThickness);
    blueprint.resolution = R::Number(json, "", "resolution", 1, kMinResolution, kMaxResolution);
    blueprint.pooledParticles = R::Whole(json, "", "pooledParticles", 0, kMaxParticles);
    // Kept only when particles are stored as well: otherwise Generate below puts the first point's
    // phase in its place.
    blueprint.phase_ = R::Whole(json, "", "phase", 0, std::numeric_limits<int>::max());
    const JsonView path = R::List(json, "path", kMaxParticles);
    for (std::size_t i = 0; i < path.Size(); ++i) {
        const std::string at = "path[" + std::to_string(i) + "]";
        const JsonView p = path[i];
        if (!p.IsObject()) R::Fail(at, "expected an object");
        RopeControlPoint point;
        if (p.Has("name")) {
            if (!p.Get("name").IsString()) R::Fail(at + ".name", "expected a text");
            point.name = p.Get("name").AsString();
        }
        // Vec falls back without complaint on a missing member, so the required position is tested
        // for here.
        if (!p.Has("position")) R::Fail(at + ".position", "missing");
        point.position = R::Vec<3>(p, at, "position", {}, kMaxCoordinate);
        point.inTangent = R::Vec<3>(p, at, "inTangent", point.inTangent, kMaxCoordinate);
        point.outTangent = R::Vec<3>(p, at, "outTangent", point.outTangent, kMaxCoordinate);
        point.normal = R::Vec<3>(p, at, "normal", point.normal, kMaxCoordinate);
        point.mass = R::Number(p, at, "mass", point.mass, 0, kMaxMass);
        point.rotationalMass = R::Number(p, at, "rotationalMass", point.rotationalMass, 0, kMaxMass);
        // A factor on the blueprint's thickness, not a radius, hence an upper bound of 1 / 0.001 =
        // 1000.
        point.thickness = R::Number(p, at, "thickness", point.thickness, 0, kMaxThickness / kMinThickness);
        point.phase = R::Whole(p, at, "phase", 0, std::numeric_limits<int>::max());
        point.colour = R::Vec<4>(p, at, "colour", point.colour, kMaxColour);
        blueprint.path.Add(std::move(point));
    }
    const JsonView particles = R::List(json, "particles", kMaxParticles);
    // With no stored particles the rope is laid from its path, and restLengths in the JSON is not
    // read.
    if (particles.IsNull()) {
        if (path.Size() < 2) R::Fail("path", "a rope needs at least 2 points");
        blueprint.Generate();
        return blueprint;
    }
    if (particles.Size() < 2) R::Fail("particles", "a rope needs at least 2");
    std::vector<RopeBlueprintParticle> list(particles.Size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "particles[" + std::to_string(i) + "]";
        const JsonView p = particles[i];
        if (!p.IsObject()) R::Fail(at, "expected an object");
        if (!p.Has("position")) R::Fail(at + ".position", "missing");
        list[i].position = R::Vec<3>(p, at, "position", {}, kMaxCoordinate);
        list[i].velocity = R::Vec<3>(p, at, "velocity", list[i].velocity, kMaxCoordinate);
        list[i].inverseMass = R::Number(p, at, "inverseMass", list[i].inverseMass, 0, 1 / kMinMass);
        list[i].thickness = R::Number(p, at, "thickness", blueprint.thickness, kMinThickness, kMaxThickness);
        list[i].colour = R::Vec<4>(p, at, "colour", list[i].colour, kMaxColour);
    }
    const JsonView rests = R::List(json, "restLengths", kMaxParticles);
    // Checked here although Set tests the same rule, so that a bad file raises AssetError naming
    // the member rather than invalid_argument.
    if (rests.Size() + 1 != list.size())
        R::Fail("restLengths",
                "must have one entry fewer than particles (" + std::to_string(list.size()) + ")");
    std::vector<float> restLengths(rests.Size());
    for (std::size_t i = 0; i < restLengths.size(); ++i) {
        restLengths[i] = R::Number(rests[i], "restLengths[" + std::to_string(i) + "]", 0, kMaxRestLength);
        // Number's range includes its low end, so a rest length of exactly 0 needs its own test.
        if (restLengths[i] <= 0) R::Fail("restLengths[" + std::to_string(i) + "]", "must be above 0");
    }
    blueprint.Set(std::move(list), std::move(restLengths));
    return blueprint;
}

}  // namespace marrow
