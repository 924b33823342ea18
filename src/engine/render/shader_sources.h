// The GLSL ES 3.0 programs behind the shaders (shader.h names them), with the vertex layout they
// share. Only the GL renderer compiles them.
#pragma once

namespace marrow {

enum class ShaderProgram { Lit, Outline, Shadow, Unlit, Ui, Glow, Count };

// Attribute locations of mesh and canvas vertices.
struct VertexAttribute {
    static constexpr int kPosition = 0;
    static constexpr int kNormal = 1;
    static constexpr int kUv = 2;
    static constexpr int kColor = 3;
};

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

ShaderSource GetShaderSource(ShaderProgram program);

}  // namespace marrow
