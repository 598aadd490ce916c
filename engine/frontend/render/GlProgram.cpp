/*
 * Builds a GLSL program in three steps: Compile runs once per stage and puts the context's
 * #version header in front of the body, and Create then links the two shaders and wraps the
 * result. Each failure is logged with the driver's text and frees what was made so far. A GL
 * context must be current throughout, the destructor included.
 */
#include "render/GlProgram.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace eng {

namespace {

GLuint Compile(std::string_view name, GLenum stage, const char* body, bool desktopGl) {
  const char* header =
      desktopGl ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  // The version line must come first in a shader, hence the header as its own first string.
  const char* parts[] = {header, body};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // At least one character, so that an empty log still gives a valid string.
    std::string msg(static_cast<std::size_t>(std::max(len, 1)), '\0');
    glGetShaderInfoLog(shader, len, nullptr, msg.data());
    log::Error("shader {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", msg.c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Create(std::string_view name, const char* vertexBody, const char* fragmentBody,
                                             bool desktopGl) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexBody, desktopGl);
  // Skipped when the vertex stage has failed, so one error is logged rather than two.
  const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentBody, desktopGl) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked here; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    std::string msg(static_cast<std::size_t>(std::max(len, 1)), '\0');
    glGetProgramInfoLog(program, len, nullptr, msg.data());
    log::Error("shader {}: link failed: {}", name, msg.c_str());
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace eng
