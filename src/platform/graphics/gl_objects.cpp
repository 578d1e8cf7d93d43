/*
 * Wraps the OpenGL objects needed to draw: linked shader programs, textures that can be drawn
 * into, and the choice of where drawing goes.
 */
#include "platform/graphics/gl_objects.h"

#include <fmt/core.h>

#include <cstring>

#include "platform/faults.h"

namespace skewer::gl {

Program::Program(const char* vertexShader, const char* fragmentShader) : m_name(glCreateProgram()) {
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    // The version has to be the first line of a shader, and fragment shaders have no default
    // precision for floats.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(m_name, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(m_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
  // A shader that did not compile also makes the link fail, so this one check covers both.
  if (linked) return;
  char reason[200] = {};
  glGetProgramInfoLog(m_name, sizeof reason, nullptr, reason);
  const std::string_view firstLine(reason, std::strcspn(reason, "\n"));
  throw FatalError(fmt::format("The graphics driver refused a shader ({}). Update the driver.", firstLine));
}

Surface Target::Resized(int width, int height) {
  if (m_surface.width == width && m_surface.height == height) return m_surface;
  // Storage from glTexStorage2D cannot change its size, so another size needs a new texture.
  Free();
  m_surface = {.width = width, .height = height};
  glGenTextures(1, &m_texture);
  Sample();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &m_surface.framebuffer);
  // Stays bound afterwards, whereas the early return above binds nothing; DrawInto sets the
  // framebuffer and viewport.
  glBindFramebuffer(GL_FRAMEBUFFER, m_surface.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  return m_surface;
}

// The old names remain in the fields, so Resized replaces both straight away.
void Target::Free() {
  glDeleteFramebuffers(1, &m_surface.framebuffer);
  glDeleteTextures(1, &m_texture);
}

void DrawInto(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(surface.x, surface.y, surface.width, surface.height);
}

}  // namespace skewer::gl
