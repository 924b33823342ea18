// The engine's own name and version, for a program's about box or debug console.
#pragma once

namespace marrow {

inline constexpr const char* kEngineName = "marrow";
inline constexpr const char* kEngineVersion = "1.0";

}  // namespace marrow
