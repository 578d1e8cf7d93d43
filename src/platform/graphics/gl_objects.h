#pragma once

#include <GLES3/gl3.h>

#include "platform/graphics/painter.h"

// The few kinds of device object that the painter owns. Each needs a current context for all of its life.
namespace skewer::gl {

class Program {
 public:
  Program(const char* vertexShader, const char* fragmentShader);
  ~Program() { glDeleteProgram(m_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(m_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }

 private:
  GLuint m_name;
};

// A picture that can be drawn into and then sampled.
class Target {
 public:
  Target() = default;
  ~Target() { Free(); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  // Its contents are undefined after a change of size.
  Surface Resized(int width, int height);
  void Sample() const { glBindTexture(GL_TEXTURE_2D, m_texture); }

 private:
  void Free();

  Surface m_surface;
  GLuint m_texture = 0;
};

void DrawInto(const Surface& surface);

}  // namespace skewer::gl
