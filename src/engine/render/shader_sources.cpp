#include "engine/render/shader_sources.h"

#include <string>

namespace marrow {
namespace {

// Mesh vertices: positions in the object's space, through the model, camera and projection.
// The camera space is left-handed (x right, y up, z ahead); the projection flips it for GL.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMatrix;
uniform vec4 _MainTex_ST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uProj * (uView * (uModel * vec4(aPosition, 1.0)));
    vNormal = mat3(uView) * (uNormalMatrix * aNormal);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor;
}
)";

// Light comes from the top left of the screen and a little from the viewer; a highlight, a soft
// fall-off toward the silhouette and the ambient part make shapes read as round.
constexpr const char* kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _Ambient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    const vec3 toLight = normalize(vec3(-0.55, 0.7, -0.45));
    const vec3 toViewer = vec3(0.0, 0.0, -1.0);
    vec4 base = texture(_MainTex, vUv) * _Color * vColor;
    float diffuse = dot(n, toLight) * 0.5 + 0.5;  // wrapped: the shaded side keeps some form
    vec3 halfway = normalize(toLight + toViewer);
    // The 32nd power by squaring: a tight highlight without pow, which software drivers make costly.
    float h = max(dot(n, halfway), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    float highlight = h * _Glossiness;
    float facing = clamp(-n.z, 0.0, 1.0);
    float shade = mix(_Ambient, 1.15, diffuse) * mix(0.7, 1.0, sqrt(facing));
    fragColor = vec4(base.rgb * shade + vec3(highlight * 0.55) * base.a, base.a);
}
)";

// What the outline and shadow vertex programs share: each pushes a vertex out on the screen by a
// constant number of pixels along its normal. clipPosition gives the vertex in clip space, its
// normal in camera space and the unit screen direction of that normal.
constexpr const char* kPushOut = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMatrix;
uniform vec2 uViewport;
vec4 clipPosition(out vec3 n, out vec2 dir) {
    vec4 clip = uProj * (uView * (uModel * vec4(aPosition, 1.0)));
    n = normalize(mat3(uView) * (uNormalMatrix * aNormal));
    vec2 pixels = (uProj * vec4(n, 0.0)).xy * uViewport * 0.5;
    float len = length(pixels);
    dir = len > 1e-5 ? pixels / len : vec2(0.0);
    return clip;
}
)";

// The back faces pushed out along their normals by a constant number of pixels (0.4 a unit of
// _OutlineSize): a thin dark rim around the shape wherever nothing nearer covers it.
constexpr const char* kOutlineMain = R"(uniform float _OutlineSize;
void main() {
    vec3 n;
    vec2 dir;
    vec4 clip = clipPosition(n, dir);
    clip.xy += dir * (_OutlineSize * 0.4) * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

constexpr const char* kOutlineFragment = R"(#version 300 es
precision mediump float;
uniform vec4 _OutlineColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(_OutlineColor.rgb * _OutlineColor.a, _OutlineColor.a);
}
)";

// A soft shadow on the ground: the shape grown by the softness, moved down and right, dark in the
// middle and clear at the rim (where the surface turns away from the viewer).
constexpr const char* kShadowMain = R"(uniform float _ShadowSoftness;
uniform vec4 _ShadowOffset;
out float vFacing;
void main() {
    vec3 n;
    vec2 dir;
    vec4 clip = clipPosition(n, dir);
    clip.xy += (dir * _ShadowSoftness + _ShadowOffset.xy) * 2.0 / uViewport * clip.w;
    gl_Position = clip;
    vFacing = clamp(-n.z, 0.0, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in float vFacing;
uniform float _ShadowStrength;
out vec4 fragColor;
void main() {
    float a = _ShadowStrength * smoothstep(0.0, 0.8, vFacing);
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Textures are premultiplied when uploaded; colours are premultiplied here.
constexpr const char* kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    vec4 c = _Color * vColor;
    fragColor = texture(_MainTex, vUv) * vec4(c.rgb * c.a, c.a);
}
)";

// Canvas vertices are screen pixels from the bottom-left corner.
constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// uAlphaClip above 0 drops faint pixels: masks write the stencil only where their picture shows.
constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform float uAlphaClip;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    if (uAlphaClip > 0.0 && c.a < uAlphaClip) discard;
    fragColor = c;
}
)";

// A glow from the bright parts of a padded picture (dark pixels count as empty), blurred over
// rings of samples _GlowSize texels apart.
constexpr const char* kGlowFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec2 uTexelSize;
uniform float _GlowSize;
uniform float _GlowStrength;
uniform vec4 _GlowColor;
uniform float uAlphaClip;
out vec4 fragColor;
float content(vec2 uv) {
    vec4 t = texture(_MainTex, uv);
    return max(max(t.r, t.g), t.b);
}
void main() {
    float sum = content(vUv);
    float count = 1.0;
    for (int ring = 1; ring <= 4; ++ring) {
        float r = float(ring) * _GlowSize * 2.0;
        for (int k = 0; k < 12; ++k) {
            float a = 6.2831853 * (float(k) + 0.5 * float(ring)) / 12.0;
            sum += content(vUv + vec2(cos(a), sin(a)) * r * uTexelSize);
            count += 1.0;
        }
    }
    float glow = clamp(sum / count * _GlowStrength * 2.0, 0.0, 1.0) * vColor.a;
    fragColor = vec4(_GlowColor.rgb * _GlowColor.a, _GlowColor.a) * glow;
}
)";

// Composed at start-up, before any renderer links its programs from them.
const std::string kOutlineVertex = std::string(kPushOut) + kOutlineMain;
const std::string kShadowVertex = std::string(kPushOut) + kShadowMain;

}  // namespace

ShaderSource GetShaderSource(ShaderProgram program) {
    switch (program) {
        case ShaderProgram::Lit:
            return {kMeshVertex, kLitFragment};
        case ShaderProgram::Outline:
            return {kOutlineVertex.c_str(), kOutlineFragment};
        case ShaderProgram::Shadow:
            return {kShadowVertex.c_str(), kShadowFragment};
        case ShaderProgram::Unlit:
            return {kMeshVertex, kUnlitFragment};
        case ShaderProgram::Ui:
            return {kUiVertex, kUiFragment};
        case ShaderProgram::Glow:
            return {kUiVertex, kGlowFragment};
        case ShaderProgram::Count:
            break;
    }
    return {kMeshVertex, kUnlitFragment};
}

}  // namespace marrow
