// Puts the finished scene on the screen. With SMOOTH_EDGES it blurs along edges, never across them.
in vec2 place;

uniform sampler2D picture;
uniform vec2 texelSize;

out vec4 fragment;

vec4 At(vec2 offset) { return textureLod(picture, place * 0.5 + 0.5 + offset * texelSize, 0.0); }

void main() {
#ifdef SMOOTH_EDGES
    vec4 lowerLeft = At(vec2(-0.5, -0.5));
    vec4 lowerRight = At(vec2(0.5, -0.5));
    vec4 upperLeft = At(vec2(-0.5, 0.5));
    vec4 upperRight = At(vec2(0.5, 0.5));
    const vec4 kBrightness = vec4(0.3, 0.55, 0.15, 0.0);
    float rising = dot(upperRight - lowerLeft, kBrightness);
    float falling = dot(lowerRight - upperLeft, kBrightness);
    vec2 along = vec2(falling - rising, rising + falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -2.0, 2.0) * 0.33;
    fragment = 0.5 * (At(along) + At(-along));
#else
    fragment = At(vec2(0.0));
#endif
}
