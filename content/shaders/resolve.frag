// Puts the finished scene on the screen. With SMOOTH_EDGES it blurs along edges, never across them.
in vec2 place;

uniform sampler2D picture;
uniform vec2 texelSize;

out vec4 fragment;

vec4 At(vec2 offset) { return texture(picture, place * 0.5 + 0.5 + offset * texelSize); }

void main() {
#ifdef SMOOTH_EDGES
    // Pixels are shaded in blocks of 2 x 2. Each looks outwards, so that one read apiece shows the block the slope
    // of the 4 x 4 around it.
    vec2 outwards = mod(floor(gl_FragCoord.xy), 2.0) - 0.5;
    float brightness = dot(At(outwards).rgb, vec3(0.3, 0.55, 0.15));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.035), -2.0, 2.0) * 0.4;
    fragment = 0.5 * (At(along) + At(-along));
#else
    fragment = At(vec2(0.0));
#endif
}
