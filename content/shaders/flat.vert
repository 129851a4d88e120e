layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 toClip;
uniform vec4 tint;

out vec4 vertexColor;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vertexColor = color * tint;
#ifdef TEXTURED
    texel = vec2(uv.x, 1.0 - uv.y);  // pictures are stored top row first
#endif
}
