/*
 * Compiles two stages, links them and keeps the program id only if every step succeeded, so an id
 * of 0 marks failure throughout. Setters find their location through the cache in uniform. They
 * write to whichever program is current, so use must be called before set. All of it, destructors
 * included, needs a current GL context.
 */
#include "platform/gl/gl_program.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/debug.h"

namespace hp::platform {

namespace {
GLuint compile(const std::string& name, GLenum type, const char* body, const std::string& defines) {
  std::string source = body;
  const std::size_t lineEnd = source.find('\n');
  // GLSL wants #version ahead of other code, so the defines go in after the first line break. A
  // source without a line break gets none.
  if (!defines.empty() && lineEnd != std::string::npos) source.insert(lineEnd + 1, defines);
  const char* text = source.c_str();
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::error("Shader \"" + name + "\" did not compile: " + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vs, const char* fs, const std::string& defines) {
  const GLuint v = compile(name, GL_VERTEX_SHADER, vs, defines);
  const GLuint f = compile(name, GL_FRAGMENT_SHADER, fs, defines);
  if (!v || !f) {
    // One stage may have compiled although the other failed, so each is released on its own.
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  // A shader still attached is only marked for deletion and goes away with the program, so this is
  // right whether or not the link succeeded.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Debug::error("Shader \"" + name + "\" did not link: " + log);
    glDeleteProgram(program);
    return;
  }
  id_ = program;
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlProgram::use() const { glUseProgram(id_); }

int GlProgram::uniform(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A missing name gives -1, which is cached too, so the driver is asked once per name. GL
  // silently ignores writes to location -1.
  const int location = id_ ? glGetUniformLocation(id_, name) : -1;
  locations_.emplace(name, location);
  return location;
}

void GlProgram::set(const char* n, int v) { glUniform1i(uniform(n), v); }
void GlProgram::set(const char* n, float v) { glUniform1f(uniform(n), v); }
void GlProgram::set(const char* n, const Vec2& v) { glUniform2fv(uniform(n), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* n, const Vec3& v) { glUniform3fv(uniform(n), 1, glm::value_ptr(v)); }
void GlProgram::set(const char* n, const Vec4& v) { glUniform4fv(uniform(n), 1, glm::value_ptr(v)); }
// No transpose: glm stores matrices by column, as GL expects.
void GlProgram::set(const char* n, const Mat4& v) { glUniformMatrix4fv(uniform(n), 1, GL_FALSE, glm::value_ptr(v)); }
void GlProgram::set(const char* n, const glm::mat3& v) {
  glUniformMatrix3fv(uniform(n), 1, GL_FALSE, glm::value_ptr(v));
}

EmptyVertexArray::EmptyVertexArray() { glGenVertexArrays(1, &id_); }
EmptyVertexArray::~EmptyVertexArray() { glDeleteVertexArrays(1, &id_); }
void EmptyVertexArray::bind() const { glBindVertexArray(id_); }

}  // namespace hp::platform
