#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace Ovyn::Gl {

enum class Shader { Surface, Shadow, Sky, Flat, Resolve };

/// Each is a #define in the shaders. A software rasterizer runs both sides of a branch, so choices are compiled in.
enum Feature : unsigned {
    kLit = 1 << 0,
    kGlossy = 1 << 1,
    kShadowed = 1 << 2,
    kTextured = 1 << 3,
    kCutout = 1 << 4,
    kBlended = 1 << 5,
    kDistanceField = 1 << 6,
    kSmoothEdges = 1 << 7,
    kLamps = 1 << 8,
};

inline constexpr GLuint kPictureUnit = 0;
inline constexpr GLuint kShadowMapUnit = 1;
inline constexpr GLuint kViewBinding = 0;

/// A linked pair of shaders, and where its uniforms are: -1, which OpenGL ignores, for those it does not have.
class Program {
public:
    /// Throws std::runtime_error with the compiler's words.
    Program(Shader shader, unsigned features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLuint name;

public:
    const GLint Model = Find("model"), NormalMatrix = Find("normalMatrix"), ToClip = Find("toClip");
    const GLint BaseColor = Find("baseColor"), Emission = Find("emission"), Finish = Find("finish");
    const GLint UvTransform = Find("uvTransform"), Additive = Find("additive"), Tint = Find("tint");
    const GLint LampPlaces = Find("lampPlaces");
    const GLint LampBeams = Find("lampBeams"), LampColors = Find("lampColors");
    const GLint ReceivesShadows = Find("receivesShadows");
    const GLint ToDirection = Find("toDirection"), TexelSize = Find("texelSize");
};

/// The programs of `content/shaders`, each compiled when it is first needed.
class Programs {
public:
    /// Makes the program the current one.
    const Program& Use(Shader shader, unsigned features = 0);

private:
    std::map<std::pair<Shader, unsigned>, Program> compiled;
    const Program* current = nullptr;
};

// clang-format off
inline void Set(GLint uniform, float value)       { glUniform1f(uniform, value); }
inline void Set(GLint uniform, const Vec2& value) { glUniform2fv(uniform, 1, &value.x); }
inline void Set(GLint uniform, const Vec3& value) { glUniform3fv(uniform, 1, &value.x); }
inline void Set(GLint uniform, const Vec4& value) { glUniform4fv(uniform, 1, &value.x); }
inline void Set(GLint uniform, const Mat3& value) { glUniformMatrix3fv(uniform, 1, GL_FALSE, &value[0].x); }
inline void Set(GLint uniform, const Mat4& value) { glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x); }
// clang-format on

}  // namespace Ovyn::Gl
