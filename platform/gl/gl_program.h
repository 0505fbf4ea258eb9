#pragma once
// A linked GLSL program with cached uniform locations. Compile or link errors are logged with
// the driver's message and leave the program invalid (it then draws nothing).
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace hp::platform {

class GlProgram {
 public:
  GlProgram() = default;
  /// `defines` (e.g. "#define SHADOWS 1\n") go after the #version line of both stages: the
  /// software rasteriser pays for every branch a shader has, taken or not, so features are
  /// compiled in or out rather than switched by uniforms.
  GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
            const std::string& defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void use() const;
  int uniform(const char* name);

  void set(const char* name, int value);
  void set(const char* name, float value);
  void set(const char* name, const Vec2& value);
  void set(const char* name, const Vec3& value);
  void set(const char* name, const Vec4& value);
  void set(const char* name, const Mat4& value);
  void set(const char* name, const glm::mat3& value);

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> locations_;
};

/// A vertex array with nothing bound, for full-screen triangles made in the vertex shader.
class EmptyVertexArray {
 public:
  EmptyVertexArray();
  ~EmptyVertexArray();
  void bind() const;

 private:
  unsigned id_ = 0;
};

}  // namespace hp::platform
