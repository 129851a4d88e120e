layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 uvTransform;  // tiling, offset

out vec3 fromEye;
centroid out vec4 vertexColor;  // multisampled, a thin triangle would otherwise sparkle
#ifdef LIT
out vec3 vertexNormal;
#endif
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
    fromEye = (model * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(fromEye, 1.0);
    vertexColor = color;
#ifdef LIT
    vertexNormal = normalMatrix * normal;
#endif
#ifdef TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
    texel.y = 1.0 - texel.y;  // pictures are stored top row first
#endif
}
