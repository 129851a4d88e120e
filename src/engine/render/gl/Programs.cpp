/*
 * Builds shader programs from source files and keeps one for each pair of shader and feature bits.
 * Programs::Use looks the pair up and constructs a Program on the first request, which reads,
 * compiles and links both stages in Link. The constructor then sets what stays fixed for a
 * program: its texture units and the binding of its View block. The cache also remembers the
 * current program, so glUseProgram calls made past it would leave that record wrong.
 */
#include "engine/render/gl/Programs.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"

namespace Ovyn::Gl {
namespace {

struct ShaderFiles {
    const char* Vertex;
    const char* Fragment;
};

// In the order of the enumerations.
constexpr ShaderFiles kFiles[] = {
    {"surface", "surface"}, {"shadow", "shadow"}, {"screen", "sky"}, {"flat", "flat"}, {"screen", "resolve"},
};
constexpr const char* kFeatureNames[] = {
    "LIT", "GLOSSY", "SHADOWED", "TEXTURED", "CUTOUT", "BLENDED", "DISTANCE_FIELD", "SMOOTH_EDGES", "LAMPS",
};

std::string ReadSource(std::string_view name, std::string_view extension) {
    const auto file = Assets::FindFile("shaders", name, extension);
    if (!file) throw std::runtime_error(fmt::format("The shader {}{} is missing.", name, extension));
    std::ostringstream text;
    text << std::ifstream(*file).rdbuf();
    return text.str();
}

std::string Preamble(unsigned features) {
    std::string text = "#version 300 es\n";
    // The place of a name is its bit number: features 9, which is kLit | kTextured, defines LIT
    // and TEXTURED.
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (features & (1u << bit)) text += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    // The line count starts again after the common part, so the compiler's remarks give lines of
    // the stage's own file.
    return text + ReadSource("common", ".glsl") + "#line 1\n";
}

/// Answers the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // Failure is not tested here: a stage that did not compile makes the link fail, and Link
    // reports these remarks.
    glCompileShader(shader);
    std::array<char, 2048> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on until the program ends
    return remarks.data();
}

GLuint Link(const ShaderFiles& files, unsigned features) {
    const std::string preamble = Preamble(features);
    const std::string vertex = preamble + ReadSource(files.Vertex, ".vert");
    const std::string fragment = preamble + ReadSource(files.Fragment, ".frag");

    const GLuint program = glCreateProgram();
    std::string remarks = Attach(program, GL_VERTEX_SHADER, vertex);
    remarks += Attach(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;

    std::array<char, 2048> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // A throw from here leaves the Program unconstructed, so its destructor will not delete the
    // name.
    glDeleteProgram(program);
    throw std::runtime_error(
        fmt::format("The shader {} does not compile: {}{}", files.Fragment, remarks, reason.data()));
}

}  // namespace

Program::Program(Shader shader, unsigned features) : name(Link(kFiles[static_cast<int>(shader)], features)) {
    // glUniform1i writes to the current program, so this comes first.
    Use();
    glUniform1i(Find("picture"), kPictureUnit);
    glUniform1i(Find("shadowMap"), kShadowMapUnit);
    const GLuint view = glGetUniformBlockIndex(name, "View");
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(name, view, kViewBinding);
}

const Program& Programs::Use(Shader shader, unsigned features) {
    // The map never moves its entries, so `current` and the references handed out stay valid as
    // more programs are added.
    const Program& program = compiled.try_emplace({shader, features}, shader, features).first->second;
    if (std::exchange(current, &program) != &program) program.Use();
    return program;
}

}  // namespace Ovyn::Gl
