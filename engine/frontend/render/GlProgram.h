#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string_view>

namespace eng {

/// A linked vertex + fragment shader pair. Sources are GLSL ES 3.00 bodies without a
/// #version line; the line for the current context is put in front.
class GlProgram {
 public:
  /// nullptr, logged with the compiler's message, when compiling or linking fails.
  static std::unique_ptr<GlProgram> Create(std::string_view name, const char* vertexBody, const char* fragmentBody,
                                           bool desktopGl);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  /// Location of a uniform (-1 when the linker dropped it, which GL then ignores).
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_ = 0;
};

}  // namespace eng
